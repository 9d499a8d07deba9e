// One battle frame with the whole head-up display while a finger holds the trigger of a machine
// gun firing at its top rate and a second finger pans: the game launched through the native
// entry points, the first mission's battle built as the hub starts it (the lessons learnt), the
// touches through the engine's touch dispatch. The HUD follows every shot (ammunition, heat) and
// the pan moves the world node each frame. Reported as a share of the 16.7 ms frame budget, with
// the null renderer and with the offscreen SDL renderer.
#include <benchmark/benchmark.h>

#include <chrono>

#include "battle/Shooter.h"
#include "battle/gun/GameGun.h"
#include "battle/scene/GameScene.h"
#include "bench/support/FirstBattle.h"
#include "bench/support/FrameBudget.h"
#include "bench/support/GameLaunch.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "frame/SignalDispatcher.h"

namespace {

using namespace engine;
using namespace bench;

constexpr int FIRE_TOUCH = 1;
constexpr int PAN_TOUCH = 2;
const Vec2 ON_THE_GUN(900.f, 100.f);
const Vec2 PAN_FROM(300.f, 300.f);

class HudFixture {
public:
    explicit HudFixture(bool offscreen) : m_launch(battleLaunch(offscreen)) {
        quietReturningPlayer();

        // The machine gun in hand, with the first mission's battle.
        engine::RefPtr<GunData> machineGun(GunData::create(GUN_M249));
        machineGun->setBulletCount(GunData::MAX_RESERVE, true);
        GameData::setSelectedGun(machineGun.get(), 0);
        m_scene = startFirstBattle(m_launch).scene;
        // The battle never ends: no more waves, no win, and the player is healed each frame.
        SignalDispatcher::unregisterTerminal(TERM_MISSION);
        frame();
        TouchDispatcher* touches = Director::getInstance()->getTouchDispatcher();
        touches->touchBeganAt(FIRE_TOUCH, ON_THE_GUN);
        touches->touchBeganAt(PAN_TOUCH, PAN_FROM);
    }

    ~HudFixture() {
        Director* director = Director::getInstance();
        director->getTouchDispatcher()->touchEndedAt(FIRE_TOUCH, ON_THE_GUN);
        director->getTouchDispatcher()->touchEndedAt(PAN_TOUCH, PAN_FROM);
    }

    void frame() { m_launch.frame(); }

    // One frame with the second finger moved; the gun is kept cool and loaded, so it never stops
    // to reload or cool down.
    void step() {
        m_panRight = !m_panRight;
        Director::getInstance()->getTouchDispatcher()->touchMovedAt(
            PAN_TOUCH, PAN_FROM + Vec2(m_panRight ? 12.f : 0.f, m_panRight ? 4.f : 0.f));
        frame();
        if (Shooter* shooter = GameData::getShooter()) shooter->setHp(shooter->getTotalHp());
        if (GameGun* gun = m_scene ? m_scene->getCurrentGun() : nullptr) {
            GunData* record = gun->getGunData();
            if (record->getBulletInMagazineCount() < 2)
                record->setBulletInMagazineCount(record->getMagazineSize());
            record->setBulletCount(GunData::MAX_RESERVE, false);
            m_shotsFired += record->getMissionBulletUsedCount();
            record->resetMissionBulletUsedCount();
        }
    }

    GameScene* scene() const { return m_scene; }
    // The rounds fired in the steps so far.
    long shotsFired() const { return m_shotsFired; }
    bool firing() const {
        return m_scene && m_scene->getCurrentGun() && m_scene->getCurrentGun()->isFiring();
    }

private:
    GameLaunch m_launch;
    GameScene* m_scene = nullptr;
    bool m_panRight = false;
    long m_shotsFired = 0;
};

void runHudFrames(benchmark::State& state, bool offscreen) {
    HudFixture battle(offscreen);
    if (!battle.scene() || !battle.firing()) {
        state.SkipWithError("the battle was not built or its gun does not fire");
        return;
    }
    const float rate = battle.scene()->getCurrentGun()->getFiringRate();
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        battle.step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    setBudgetShare(state, seconds, "budget_%");
    state.counters["rounds_per_min"] = rate;
    // What the gun fired in the frames measured, to compare with its rate.
    state.counters["shots_per_s"] =
        static_cast<double>(battle.shotsFired()) / (static_cast<double>(state.iterations()) * FRAME_BUDGET);
    state.counters["still_firing"] = battle.firing() ? 1.0 : 0.0;
}

void BM_HudFrameFiringAndPanningNullRenderer(benchmark::State& state) {
    runHudFrames(state, false);
}
BENCHMARK(BM_HudFrameFiringAndPanningNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_HudFrameFiringAndPanningOffscreen(benchmark::State& state) {
    runHudFrames(state, true);
}
BENCHMARK(BM_HudFrameFiringAndPanningOffscreen)->Unit(benchmark::kMicrosecond);

}  // namespace
