// Two of the hub's extras, launched through the native entry points as the desktop runner does,
// from the hub_profile writer's profile, each frame measured against the 16.7 ms budget
// ("budget_percent"), drawn with the offscreen SDL renderer: the achievement list scrolled from its
// first row to its 34th and back, a new stretch of rows each frame, and the slot machine with its
// three reels spinning; each also with the null renderer, the game's own share of the frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/Player.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/sdl/SdlOffscreenRenderer.h"
#include "engine/ui/TableView.h"
#include "frame/Utils.h"
#include "jni/NativeEntryPoints.h"
#include "menu/BackgroundLayer.h"
#include "menu/ProfileAchievementLayer.h"
#include "menu/ProfileLayer.h"
#include "menu/SlotLayer.h"
#include "menu/UIScene.h"
#include "platform/JavaBackend.h"
#include "platform/desktop/DesktopHost.h"
#include "tools/hubprofile/HubProfile.h"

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
    explicit HubFixture(bool offscreen) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string pattern = (std::filesystem::temp_directory_path() / "bc-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_dataDir = pattern;
        std::string error;
        hubprofile::HubProfile::write(m_dataDir, hubprofile::HubProfile::today(), error);
        FileUtils::getInstance()->setSearchPaths({BC_RESOURCE_DIR});
        FileUtils::getInstance()->setWritablePath(m_dataDir);
        platform::DesktopHostConfig config;
        config.writablePath = m_dataDir;
        m_previousJava = platform::setJavaBackend(std::make_shared<platform::DesktopHost>(config));
        Director* director = Director::getInstance();
        director->reset();
        GLView::getShared()->reset();
        if (offscreen)
            director->setRenderer(SdlOffscreenRenderer::create(1024, 614));
        else
            director->setRenderer(std::make_unique<NullRenderer>());
        director->setClock([this] { return m_now; });
        Utils::seedRandom(7);
        Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeInit(nullptr, nullptr, 1024, 614);
        // The cover's preloading and the hub's entry; the login bonus it offers is closed.
        for (int i = 0; i < 90; ++i)
            frame();
        if (BackgroundLayer* layer = hub()) layer->hideLoginBonus();
        for (int i = 0; i < 30; ++i)
            frame();
    }
    ~HubFixture() {
        Director* director = Director::getInstance();
        director->end();
        director->mainLoop();
        delete Application::getInstance();
        director->reset();
        director->setRenderer(nullptr);
        GLView::getShared()->reset();
        platform::setJavaBackend(m_previousJava);
        std::error_code ignored;
        std::filesystem::remove_all(m_dataDir, ignored);
    }
    void frame() {
        m_now += FRAME_BUDGET;
        Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeRender(nullptr, nullptr);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            frame();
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

// Every frame the list moves by 35 units (half a row), so rows leave and enter the view and their
// cells are filled again; from the top to the end and back.
void achievementListScrolling(benchmark::State& state, bool offscreen) {
    HubFixture menu(offscreen);
    BackgroundLayer* layer = menu.hub();
    if (!layer) {
        state.SkipWithError("no hub");
        return;
    }
    layer->switchToProfile(true);
    menu.frames(30);
    ProfileLayer* profile = layer->getProfileLayer();
    ProfileAchievementLayer* list = profile ? profile->getAchievementPage() : nullptr;
    if (!list) {
        state.SkipWithError("no achievement list");
        return;
    }
    TableView* table = list->getTable();
    const float top = table->minContainerOffset().y;
    float offset = top;
    float step = 35.f;
    Clock::duration spent{};
    for (auto _ : state) {
        offset += step;
        if (offset >= 0.f || offset <= top) step = -step;
        const Clock::time_point start = Clock::now();
        table->setContentOffset(Vec2(0.f, offset));
        menu.frame();
        spent += Clock::now() - start;
    }
    setBudgetShare(state, spent);
}
void BM_AchievementListScrolling(benchmark::State& state) {
    achievementListScrolling(state, true);
}
BENCHMARK(BM_AchievementListScrolling)->Unit(benchmark::kMicrosecond);
// The same without drawing: the table's cells, the page's updates and the visit.
void BM_AchievementListScrollingNullRenderer(benchmark::State& state) {
    achievementListScrolling(state, false);
}
BENCHMARK(BM_AchievementListScrollingNullRenderer)->Unit(benchmark::kMicrosecond);

// A frame of the slot machine with its three reels moving (spun again whenever they have stopped).
void slotMachineThreeReels(benchmark::State& state, bool offscreen) {
    HubFixture menu(offscreen);
    BackgroundLayer* layer = menu.hub();
    if (!layer) {
        state.SkipWithError("no hub");
        return;
    }
    layer->switchToSlot();
    menu.frames(30);
    SlotLayer* slots = layer->getSlotLayer();
    if (!slots) {
        state.SkipWithError("no slot machine");
        return;
    }
    // Diamonds for every paid spin to come.
    Player::setCoin(999999);
    Clock::duration spent{};
    for (auto _ : state) {
        for (int reel = 0; reel < SlotLayer::REEL_COUNT; ++reel)
            if (!slots->getReel(reel).running) slots->spinCallback(slots->getReel(reel).button);
        const Clock::time_point start = Clock::now();
        menu.frame();
        spent += Clock::now() - start;
    }
    setBudgetShare(state, spent);
}
void BM_SlotMachineThreeReels(benchmark::State& state) {
    slotMachineThreeReels(state, true);
}
BENCHMARK(BM_SlotMachineThreeReels)->Unit(benchmark::kMicrosecond);
void BM_SlotMachineThreeReelsNullRenderer(benchmark::State& state) {
    slotMachineThreeReels(state, false);
}
BENCHMARK(BM_SlotMachineThreeReelsNullRenderer)->Unit(benchmark::kMicrosecond);

}  // namespace
