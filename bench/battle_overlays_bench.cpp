// The frame that builds the mission result of a won battle (its credits and their preference
// writes, the lifetime counters, the statistics event and the node tree) and the frame that
// builds the level-up reward (its credits, the unlocked gun's showcase), each with the frame the
// director then runs: the game launched through the native entry points on the desktop's
// preference store, the first mission's battle built as the hub starts it. Reported as shares of
// the 16.7 ms frame budget with the null renderer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "battle/BaseMission.h"
#include "battle/MissionManager.h"
#include "battle/overlay/GameRewardLayer.h"
#include "battle/overlay/MissionComplete.h"
#include "battle/scene/GameScene.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/render/null/NullRenderer.h"
#include "frame/SignalDispatcher.h"
#include "jni/NativeEntryPoints.h"
#include "platform/JavaBackend.h"
#include "platform/desktop/DesktopHost.h"

namespace {

using namespace engine;

constexpr double FRAME_BUDGET = 1.0 / 60.0;

class BattleFixture {
public:
    BattleFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bc-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_dataDir = pattern;
        FileUtils::getInstance()->setSearchPaths({BC_RESOURCE_DIR});
        FileUtils::getInstance()->setWritablePath(m_dataDir);
        platform::DesktopHostConfig host;
        host.writablePath = m_dataDir;
        platform::setJavaBackend(std::make_shared<platform::DesktopHost>(host));
        Director* director = Director::getInstance();
        director->reset();
        GLView::getShared()->reset();
        director->setRenderer(std::make_unique<NullRenderer>());
        director->setClock([this] { return m_now; });
        Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeInit(nullptr, nullptr, 1024, 614);
        frame();
        setLogSink([](const char*, const std::string&) {});
        Player::setSoundEnabled(false);
        Player::setMusicEnabled(false);
        for (void (*learnt)() :
             {Player::finishGuideMission, Player::finishGuideGrenade, Player::finishGuideAid,
              Player::finishGuideOverheat, Player::finishGuideShotHead})
            learnt();
        BaseMission* mission = MissionManager::getInstance().getMissionByIndex(0);
        GameData::setBattleGame(false);
        MissionManager::getInstance().setCurrentMissionIndex(0);
        GameData::setCurrentMission(mission);
        GameData::resetGunMissionBullet();
        director->replaceScene(GameScene::scene());
        for (int i = 0; i < 2000 && !SignalDispatcher::getTerminal(TERM_GAME); ++i)
            frame();
        m_scene = lookup();
        // Every zombie falls: the mission is won, and the result pays its reward.
        for (int i = 0; i < 1000 && mission && !mission->isMissionCompleted(); ++i)
            SignalDispatcher::send(TERM_ZOMBIE_DRIVER, TERM_MISSION, SIG_ZOMBIE_GONE);
        frame();
    }

    ~BattleFixture() {
        Director* director = Director::getInstance();
        director->end();
        director->mainLoop();
        delete Application::getInstance();
        director->reset();
        GLView::getShared()->reset();
        setLogSink(nullptr);
        platform::setJavaBackend(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(m_dataDir, ignored);
    }

    void frame() {
        m_now += FRAME_BUDGET;
        Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeRender(nullptr, nullptr);
    }

    GameScene* scene() const { return m_scene; }

private:
    static GameScene* lookup() {
        Scene* running = Director::getInstance()->getRunningScene();
        if (!running) return nullptr;
        for (Node* child : running->getChildren())
            if (auto* scene = dynamic_cast<GameScene*>(child)) return scene;
        return nullptr;
    }

    double m_now = 0.0;
    std::string m_dataDir;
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
    state.counters["budget_%"] = 100.0 * seconds / static_cast<double>(state.iterations()) / FRAME_BUDGET;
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
