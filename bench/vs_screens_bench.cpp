// The VS screens' heaviest moments on the hub, launched through the native entry points as the
// desktop runner does, measured against the 16.7 ms frame budget ("budget_percent"): the rank
// panel built over a 200-row weekly table, one frame of that table while it scrolls, and a
// 100-mail list built again after a delete.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/support/FrameBudget.h"
#include "bench/support/GameLaunch.h"
#include "data/SaveKeys.h"
#include "engine/base/AutoreleasePool.h"
#include "frame/GameConstants.h"
#include "frame/Preferences.h"
#include "frame/TimeUtils.h"
#include "menu/BackgroundLayer.h"
#include "vs/MailListLayer.h"
#include "vs/MailListView.h"
#include "vs/RankLayer2.h"
#include "vs/RankTableView.h"
#include "vs/RankWeeklyLayer.h"

namespace {

using namespace engine;
using namespace bench;
using Clock = std::chrono::steady_clock;

// A returning player past the hub's lessons, the boss count at one.
void writeProfile() {
    Preferences* p = Preferences::getInstance();
    for (const char* key :
         {SaveKeys::GUIDE_EQUIP, SaveKeys::GUIDE_MISSION, SaveKeys::GUIDE_AMMO, SaveKeys::GUIDE_BATTLE_INTRO,
          SaveKeys::DAILY_REWARD_ACHIEVED, SaveKeys::GUIDE_BATTLE})
        p->setBoolForKey(key, true);
    p->setIntForKey(SaveKeys::LAST_YEAR, 9999);
    p->setIntForKey(SaveKeys::BOSS_COUNT, 1);
}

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
    GameLaunch menu(profileLaunch(writeProfile));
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
    GameLaunch menu(profileLaunch(writeProfile));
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
    GameLaunch menu(profileLaunch(writeProfile));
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
