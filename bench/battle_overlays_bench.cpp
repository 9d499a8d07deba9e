// The frame that builds the mission result of a won battle (its credits and their preference
// writes, the lifetime counters, the statistics event and the node tree) and the frame that
// builds the level-up reward (its credits, the unlocked gun's showcase), each with the frame the
// director then runs: the game launched through the native entry points on the desktop's
// preference store, the first mission's battle built as the hub starts it. Reported as shares of
// the 16.7 ms frame budget with the null renderer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "battle/BaseMission.h"
#include "battle/overlay/GameRewardLayer.h"
#include "battle/overlay/MissionComplete.h"
#include "battle/scene/GameScene.h"
#include "bench/support/FirstBattle.h"
#include "bench/support/FrameBudget.h"
#include "bench/support/GameLaunch.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "frame/SignalDispatcher.h"

namespace {

using namespace engine;
using namespace bench;

class BattleFixture {
public:
    BattleFixture() : m_launch(battleLaunch()) {
        quietReturningPlayer();
        const FirstBattle battle = startFirstBattle(m_launch);
        BaseMission* mission = battle.mission;
        m_scene = battle.scene;
        // Every zombie falls: the mission is won, and the result pays its reward.
        for (int i = 0; i < 1000 && mission && !mission->isMissionCompleted(); ++i)
            SignalDispatcher::send(TERM_ZOMBIE_DRIVER, TERM_MISSION, SIG_ZOMBIE_GONE);
        frame();
    }

    void frame() { m_launch.frame(); }

    GameScene* scene() const { return m_scene; }

private:
    GameLaunch m_launch;
    GameScene* m_scene = nullptr;
};

// Times `build` (which makes the overlay and adds it to the scene) and the next frame; the
// overlay is taken away untimed.
void runOverlayFrames(benchmark::State& state, const std::function<Node*(GameScene*)>& build) {
    BattleFixture battle;
    if (!battle.scene() || !GameData::getCurrentMission() ||
        !GameData::getCurrentMission()->isMissionCompleted()) {
        state.SkipWithError("the battle was not built or not won");
        return;
    }
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Node* overlay = build(battle.scene());
        battle.frame();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        if (!overlay) {
            state.SkipWithError("the overlay was not built");
            break;
        }
        overlay->removeFromParentAndCleanup(true);
        state.ResumeTiming();
    }
    setBudgetShare(state, seconds, "budget_%");
}

void BM_MissionResultFrame(benchmark::State& state) {
    runOverlayFrames(state, [](GameScene* scene) -> Node* {
        MissionComplete* result = MissionComplete::create(scene);
        if (result) scene->addChild(result, GameScene::Z_OVERLAY);
        return result;
    });
}
BENCHMARK(BM_MissionResultFrame)->Unit(benchmark::kMicrosecond);

void BM_LevelUpRewardFrame(benchmark::State& state) {
    runOverlayFrames(state, [](GameScene* scene) -> Node* {
        // Level 2 again each time: the reward of gun 2 and buff 3.
        Player::setLevel(2);
        GameRewardLayer* reward = GameRewardLayer::create();
        if (reward) scene->addChild(reward, GameScene::Z_OVERLAY);
        return reward;
    });
}
BENCHMARK(BM_LevelUpRewardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
