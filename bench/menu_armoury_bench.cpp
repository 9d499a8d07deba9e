// The armoury and the loadout, on the hub launched through the native entry points as the desktop
// runner does, against the 16.7 ms frame budget ("budget_percent"): building the weapon panel
// (sixteen showcases, the list's cells, the stat bars) and the loadout screen (gun boxes, buffs,
// slots, armour), each what the frame that opens it pays; and a frame of the weapon panel while
// its gun list scrolls (the cells coming into sight are made with their showcases).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/FrameBudget.h"
#include "bench/support/GameLaunch.h"
#include "data/SaveKeys.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "frame/Preferences.h"
#include "menu/BackgroundLayer.h"
#include "menu/EquipLayer.h"
#include "menu/WeaponLayer.h"

namespace {

using namespace engine;
using namespace bench;
using Clock = std::chrono::steady_clock;

// A returning player who owns every gun, with buffs in stock and two loadout guns.
void writeProfile() {
    Preferences* p = Preferences::getInstance();
    for (const char* key :
         {SaveKeys::GUIDE_EQUIP, SaveKeys::GUIDE_MISSION, SaveKeys::GUIDE_AMMO, SaveKeys::GUIDE_BATTLE_INTRO,
          SaveKeys::DAILY_REWARD_ACHIEVED, SaveKeys::SECOND_GUN_UNLOCKED})
        p->setBoolForKey(key, true);
    p->setIntForKey(SaveKeys::LAST_YEAR, 9999);
    p->setIntForKey(SaveKeys::LEVEL, 10);
    char key[64];
    for (int id = 1; id <= 16; ++id) {
        std::snprintf(key, sizeof key, SaveKeys::GUN_UNLOCKED_N, id);
        p->setBoolForKey(key, true);
        std::snprintf(key, sizeof key, SaveKeys::GUN_LEVEL_N, id);
        p->setIntForKey(key, id % 4);
    }
    for (int buff = 0; buff < 8; ++buff) {
        std::snprintf(key, sizeof key, SaveKeys::BUFF_N, buff);
        p->setIntForKey(key, 3);
    }
    p->setIntForKey("prefs_key_selected_gun_index_1", 7);
}

template <class Panel>
void buildPanel(benchmark::State& state) {
    GameLaunch menu(profileLaunch(writeProfile));
    if (!menu.hub()) {
        state.SkipWithError("the hub is not up");
        return;
    }
    Clock::duration spent{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        RefPtr<Panel> panel(Panel::create());
        spent += Clock::now() - start;
        if (!panel) {
            state.SkipWithError("the panel cannot be built");
            return;
        }
        panel.reset();
        AutoreleasePool::getInstance()->clear();
    }
    setBudgetShare(state, spent);
}

void BM_BuildWeaponPanel(benchmark::State& state) {
    buildPanel<WeaponLayer>(state);
}
BENCHMARK(BM_BuildWeaponPanel)->Unit(benchmark::kMillisecond);

void BM_BuildLoadout(benchmark::State& state) {
    buildPanel<EquipLayer>(state);
}
BENCHMARK(BM_BuildLoadout)->Unit(benchmark::kMillisecond);

// The list dragged along by 40 units a frame, back and forth over its whole length.
void BM_WeaponListScrollFrame(benchmark::State& state) {
    GameLaunch menu(profileLaunch(writeProfile));
    BackgroundLayer* hub = menu.hub();
    if (!hub) {
        state.SkipWithError("the hub is not up");
        return;
    }
    hub->switchToWeapon(0);
    for (int i = 0; i < 40; ++i)
        menu.frame();
    WeaponLayer* weapon = hub->getWeaponLayer();
    if (!weapon) {
        state.SkipWithError("the weapon panel is not up");
        return;
    }
    TableView* list = weapon->getGunList();
    const float end = list->minContainerOffset().x;
    float x = 0.f, step = -40.f;
    Clock::duration spent{};
    for (auto _ : state) {
        x += step;
        if (x < end || x > 0.f) {
            step = -step;
            x += 2.f * step;
        }
        const Clock::time_point start = Clock::now();
        list->setContentOffset(Vec2(x, 0.f));
        menu.frame();
        spent += Clock::now() - start;
    }
    setBudgetShare(state, spent);
}
BENCHMARK(BM_WeaponListScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
