// The VS screens' heaviest moments on the hub, launched through the native entry points as the
// desktop runner does, measured against the 16.7 ms frame budget ("budget_percent"): the rank
// panel built over a 200-row weekly table, one frame of that table while it scrolls, and a
// 100-mail list built again after a delete.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/SaveKeys.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/render/null/NullRenderer.h"
#include "frame/GameConstants.h"
#include "frame/Preferences.h"
#include "frame/TimeUtils.h"
#include "jni/NativeEntryPoints.h"
#include "menu/BackgroundLayer.h"
#include "menu/UIScene.h"
#include "platform/JavaBackend.h"
#include "platform/desktop/DesktopHost.h"
#include "vs/MailListLayer.h"
#include "vs/MailListView.h"
#include "vs/RankLayer2.h"
#include "vs/RankTableView.h"
#include "vs/RankWeeklyLayer.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr double FRAME_BUDGET = 1.0 / 60.0;

void setBudgetShare(benchmark::State& state, Clock::duration spent) {
    const double seconds =
        std::chrono::duration<double>(spent).count() / static_cast<double>(state.iterations());
    state.counters["budget_percent"] = seconds / FRAME_BUDGET * 100.0;
}

class HubFixture {
public:
    HubFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bc-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_dataDir = pattern;
        FileUtils::getInstance()->setSearchPaths({BC_RESOURCE_DIR});
        FileUtils::getInstance()->setWritablePath(m_dataDir);
        platform::DesktopHostConfig config;
        config.writablePath = m_dataDir;
        m_previousJava = platform::setJavaBackend(std::make_shared<platform::DesktopHost>(config));
        Preferences* p = Preferences::getInstance();
        for (const char* key :
             {SaveKeys::GUIDE_EQUIP, SaveKeys::GUIDE_MISSION, SaveKeys::GUIDE_AMMO,
              SaveKeys::GUIDE_BATTLE_INTRO, SaveKeys::DAILY_REWARD_ACHIEVED, SaveKeys::GUIDE_BATTLE})
            p->setBoolForKey(key, true);
        p->setIntForKey(SaveKeys::LAST_YEAR, 9999);
        p->setIntForKey(SaveKeys::BOSS_COUNT, 1);
        Director* director = Director::getInstance();
        director->reset();
        GLView::getShared()->reset();
        director->setRenderer(std::make_unique<NullRenderer>());
        director->setClock([this] { return m_now; });
        Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeInit(nullptr, nullptr, 1024, 614);
        for (int i = 0; i < 90; ++i)
            frame();
    }
    ~HubFixture() {
        Director* director = Director::getInstance();
        director->end();
        director->mainLoop();
        delete Application::getInstance();
        director->reset();
        GLView::getShared()->reset();
        platform::setJavaBackend(m_previousJava);
        std::error_code ignored;
        std::filesystem::remove_all(m_dataDir, ignored);
    }
    void frame() {
        m_now += FRAME_BUDGET;
        Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeRender(nullptr, nullptr);
    }
    BackgroundLayer* hub() const {
        auto* scene = dynamic_cast<UIScene*>(Director::getInstance()->getRunningScene());
        return scene ? scene->getHub() : nullptr;
    }

private:
    double m_now = 0.0;
    std::string m_dataDir;
    std::shared_ptr<platform::JavaBackend> m_previousJava;
};

void fillRanks(int rows) {
    RankLayer2::s_playerRankInfos.clear();
    for (int i = 0; i < rows; ++i) {
        PlayerRankInfo row;
        row.owner = std::to_string(200000 + i);
        row.ownerName = "Player" + std::to_string(i);
        row.battleWin = rows - i;
        row.kill = 10 * i;
        RankLayer2::s_playerRankInfos.push_back(row);
    }
}

// The rank panel made and added to the hub: its tab frame, the weekly screen with its banner and
// the rows in sight of a 200-row list.
void BM_RankPanelBuild200(benchmark::State& state) {
    HubFixture menu;
    BackgroundLayer* hub = menu.hub();
    if (!hub) {
        state.SkipWithError("the hub is not up");
        return;
    }
    fillRanks(200);
    Clock::duration spent{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        RankLayer2* panel = RankLayer2::create();
        hub->addChild(panel, 21);
        spent += Clock::now() - start;
        panel->removeFromParentAndCleanup(true);
        AutoreleasePool::getInstance()->clear();
    }
    setBudgetShare(state, spent);
    RankLayer2::s_playerRankInfos.clear();
}
BENCHMARK(BM_RankPanelBuild200)->Unit(benchmark::kMicrosecond);

// One frame of the hub while the 200-row weekly table scrolls by a row's height a frame, from top
// to bottom and back (rows leave and enter sight every frame, the thumb follows).
void BM_RankTableScrollFrame(benchmark::State& state) {
    HubFixture menu;
    BackgroundLayer* hub = menu.hub();
    if (!hub) {
        state.SkipWithError("the hub is not up");
        return;
    }
    fillRanks(200);
    RankLayer2* panel = RankLayer2::create();
    hub->addChild(panel, 21);
    RankTableView* table = panel->getWeeklyLayer()->getTable();
    const float top = table->minContainerOffset().y;
    const float bottom = table->maxContainerOffset().y;
    float y = top;
    float step = RankListLayer::ROW_HEIGHT;
    Clock::duration spent{};
    for (auto _ : state) {
        y += step;
        if (y > bottom || y < top) {
            step = -step;
            y += 2 * step;
        }
        const Clock::time_point start = Clock::now();
        table->setContentOffset(engine::Vec2(0.f, y), false);
        menu.frame();
        spent += Clock::now() - start;
    }
    setBudgetShare(state, spent);
    panel->removeFromParentAndCleanup(true);
    RankLayer2::s_playerRankInfos.clear();
}
BENCHMARK(BM_RankTableScrollFrame)->Unit(benchmark::kMicrosecond);

// A 100-mail list built again as a delete builds it: the view made, its 100 rows with their
// buttons, the table and its cells in sight.
void BM_MailListRebuild100(benchmark::State& state) {
    HubFixture menu;
    BackgroundLayer* hub = menu.hub();
    if (!hub) {
        state.SkipWithError("the hub is not up");
        return;
    }
    for (int i = 0; i < 101; ++i) {
        MailInfo mail;
        mail.mid = 1000 + i;
        mail.sender = std::to_string(200000 + i);
        mail.senderName = "Sender" + std::to_string(i);
        mail.content = "A mail of a few words, number " + std::to_string(i);
        mail.read = i % 3 == 0;
        MailListLayer::s_myMailInfos.push_back(mail);
    }
    // Fetched just now: the screen builds its list from the cache.
    GameConstants::lastGetMailsTime = TimeUtils::getDeviceTime();
    MailListLayer* list = MailListLayer::create();
    list->setParam(MailListLayer::TAB_MY_MAILS);
    hub->addChild(list, 5);
    Clock::duration spent{};
    for (auto _ : state) {
        // A delete leaves 100 of the 101; the mail comes back after the measure.
        const MailInfo removed = MailListLayer::s_myMailInfos.front();
        MailListLayer::s_myMailInfos.erase(MailListLayer::s_myMailInfos.begin());
        const Clock::time_point start = Clock::now();
        list->createListViews();
        spent += Clock::now() - start;
        MailListLayer::s_myMailInfos.push_back(removed);
        AutoreleasePool::getInstance()->clear();
    }
    if (!list->getListView() || list->getListView()->getRowCount() != 100)
        state.SkipWithError("the list does not show 100 mails");
    setBudgetShare(state, spent);
    list->removeFromParentAndCleanup(true);
    MailListLayer::s_myMailInfos.clear();
}
BENCHMARK(BM_MailListRebuild100)->Unit(benchmark::kMicrosecond);

}  // namespace
