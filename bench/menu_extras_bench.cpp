// Two of the hub's extras, launched through the native entry points as the desktop runner does,
// from the hub_profile writer's profile, each frame measured against the 16.7 ms budget
// ("budget_percent"), drawn with the offscreen SDL renderer: the achievement list scrolled from its
// first row to its 34th and back, a new stretch of rows each frame, and the slot machine with its
// three reels spinning; each also with the null renderer, the game's own share of the frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/FrameBudget.h"
#include "bench/support/GameLaunch.h"
#include "bench/support/HubProfileLaunch.h"
#include "data/Player.h"
#include "engine/ui/TableView.h"
#include "menu/BackgroundLayer.h"
#include "menu/ProfileAchievementLayer.h"
#include "menu/ProfileLayer.h"
#include "menu/SlotLayer.h"

namespace {

using namespace engine;
using namespace bench;
using Clock = std::chrono::steady_clock;

// Every frame the list moves by 35 units (half a row), so rows leave and enter the view and their
// cells are filled again; from the top to the end and back.
void achievementListScrolling(benchmark::State& state, bool offscreen) {
    GameLaunch menu(hubProfileLaunch(offscreen));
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
    GameLaunch menu(hubProfileLaunch(offscreen));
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
