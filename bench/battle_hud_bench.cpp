// One battle frame with the whole head-up display while a finger holds the trigger of a machine
// gun firing at its top rate and a second finger pans: the game launched through the native
// entry points, the first mission's battle built as the hub starts it (the lessons learnt), the
// touches through the engine's touch dispatch. The HUD follows every shot (ammunition, heat) and
// the pan moves the world node each frame. Reported as a share of the 16.7 ms frame budget, with
// the null renderer and with the offscreen SDL renderer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/BaseMission.h"
#include "battle/MissionManager.h"
#include "battle/Shooter.h"
#include "battle/gun/GameGun.h"
#include "battle/scene/GameScene.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/sdl/SdlOffscreenRenderer.h"
#include "frame/SignalDispatcher.h"
#include "jni/NativeEntryPoints.h"
#include "platform/JavaBackend.h"
#include "platform/desktop/DesktopHost.h"

namespace {

using namespace engine;

constexpr double FRAME_BUDGET = 1.0 / 60.0;
constexpr int FIRE_TOUCH = 1;
constexpr int PAN_TOUCH = 2;
const Vec2 ON_THE_GUN(900.f, 100.f);
const Vec2 PAN_FROM(300.f, 300.f);

class HudFixture {
public:
    explicit HudFixture(std::unique_ptr<Renderer> renderer) {
        std::string pattern = (std::filesystem::temp_directory_path() / "bc-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_dataDir = pattern;
        FileUtils::getInstance()->setSearchPaths({BC_RESOURCE_DIR});
        FileUtils::getInstance()->setWritablePath(m_dataDir);
        // The desktop's Java side: a preference store in the data folder, so the profile keeps
        // what the battle writes (the lessons learnt among it).
        platform::DesktopHostConfig host;
        host.writablePath = m_dataDir;
        platform::setJavaBackend(std::make_shared<platform::DesktopHost>(host));
        Director* director = Director::getInstance();
        director->reset();
        GLView::getShared()->reset();
        director->setRenderer(std::move(renderer));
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

        // The machine gun in hand, with the first mission's battle.
        engine::RefPtr<GunData> machineGun(GunData::create(GUN_M249));
        machineGun->setBulletCount(GunData::MAX_RESERVE, true);
        GameData::setSelectedGun(machineGun.get(), 0);
        BaseMission* mission = MissionManager::getInstance().getMissionByIndex(0);
        GameData::setBattleGame(false);
        MissionManager::getInstance().setCurrentMissionIndex(0);
        GameData::setCurrentMission(mission);
        GameData::resetGunMissionBullet();
        director->replaceScene(GameScene::scene());
        for (int i = 0; i < 2000 && !SignalDispatcher::getTerminal(TERM_GAME); ++i)
            frame();
        m_scene = lookup();
        // The battle never ends: no more waves, no win, and the player is healed each frame.
        SignalDispatcher::unregisterTerminal(TERM_MISSION);
        frame();
        TouchDispatcher* touches = director->getTouchDispatcher();
        touches->touchBeganAt(FIRE_TOUCH, ON_THE_GUN);
        touches->touchBeganAt(PAN_TOUCH, PAN_FROM);
    }

    ~HudFixture() {
        Director* director = Director::getInstance();
        director->getTouchDispatcher()->touchEndedAt(FIRE_TOUCH, ON_THE_GUN);
        director->getTouchDispatcher()->touchEndedAt(PAN_TOUCH, PAN_FROM);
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
    bool m_panRight = false;
    long m_shotsFired = 0;
};

void runHudFrames(benchmark::State& state, std::unique_ptr<Renderer> renderer) {
    HudFixture battle(std::move(renderer));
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
    state.counters["budget_%"] = 100.0 * seconds / static_cast<double>(state.iterations()) / FRAME_BUDGET;
    state.counters["rounds_per_min"] = rate;
    // What the gun fired in the frames measured, to compare with its rate.
    state.counters["shots_per_s"] =
        static_cast<double>(battle.shotsFired()) / (static_cast<double>(state.iterations()) * FRAME_BUDGET);
    state.counters["still_firing"] = battle.firing() ? 1.0 : 0.0;
}

void BM_HudFrameFiringAndPanningNullRenderer(benchmark::State& state) {
    runHudFrames(state, std::make_unique<NullRenderer>());
}
BENCHMARK(BM_HudFrameFiringAndPanningNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_HudFrameFiringAndPanningOffscreen(benchmark::State& state) {
    runHudFrames(state, SdlOffscreenRenderer::create(1024, 614));
}
BENCHMARK(BM_HudFrameFiringAndPanningOffscreen)->Unit(benchmark::kMicrosecond);

}  // namespace
