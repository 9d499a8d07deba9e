// One frame of a battle as the player sees it: the game launched through the native entry points,
// the first mission started as the hub starts it, built by GameScene::scene() behind its loading
// screen, then 60 zombies of the mission on the road and the gun firing. With the null renderer
// (the game's and the engine's work, reported as a share of the 16.7 ms frame budget) and with the
// offscreen SDL renderer (drawing 1024 x 614 pixels as well); and the largest entry of the loading
// list, loaded once.
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/BaseMission.h"
#include "battle/MissionManager.h"
#include "battle/ZombieDriver.h"
#include "battle/gun/GameGun.h"
#include "battle/scene/GameScene.h"
#include "battle/view/ZombieView.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/sdl/SdlOffscreenRenderer.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "frame/SignalDispatcher.h"
#include "jni/NativeEntryPoints.h"
#include "platform/JavaBackend.h"
#include "platform/desktop/DesktopHost.h"

namespace {

using namespace engine;

constexpr std::size_t ZOMBIES = 60;
constexpr double FRAME_BUDGET = 1.0 / 60.0;
constexpr float TURN_BACK_DEPTH = 10.f;

class BattleFixture {
public:
    explicit BattleFixture(std::unique_ptr<Renderer> renderer) {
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
        // The battle's work only: no log lines, no sounds.
        setLogSink([](const char*, const std::string&) {});
        Player::setSoundEnabled(false);
        Player::setMusicEnabled(false);
        // A returning player: no lesson stops the zombies.
        for (void (*learnt)() :
             {Player::finishGuideMission, Player::finishGuideGrenade, Player::finishGuideAid,
              Player::finishGuideOverheat, Player::finishGuideShotHead})
            learnt();

        // What the hub's Battle button does.
        BaseMission* mission = MissionManager::getInstance().getMissionByIndex(0);
        GameData::setBattleGame(false);
        MissionManager::getInstance().setCurrentMissionIndex(0);
        GameData::setCurrentMission(mission);
        GameData::resetGunMissionBullet();
        director->replaceScene(GameScene::scene());
        for (int i = 0; i < 2000 && !SignalDispatcher::getTerminal(TERM_GAME); ++i)
            frame();
        m_scene = GameSceneLookup();
        // The mission spawns no more: the road keeps the 60 of the benchmark.
        SignalDispatcher::unregisterTerminal(TERM_MISSION);
        if (GameData::getSelectedGun(0))
            GameData::getSelectedGun(0)->setBulletCount(GunData::MAX_RESERVE, false);
        topUp();
        if (m_scene && m_scene->getCurrentGun()) m_scene->getCurrentGun()->openFire();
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

    // One battle frame, then the road is refilled: views close to the player go back to the
    // horizon (they never attack) and the fallen are replaced.
    void step() {
        frame();
        for (ZombieView* view : live())
            if (view->getZDistance() < TURN_BACK_DEPTH && !view->isDead()) view->setZDistance(60.f);
        topUp();
    }

    GameScene* scene() const { return m_scene; }
    std::size_t liveCount() const {
        ZombieDriver* driver = GameData::getZombieDriver();
        return driver ? driver->getLiveCount() : 0;
    }

private:
    static GameScene* GameSceneLookup() {
        Scene* running = Director::getInstance()->getRunningScene();
        if (!running) return nullptr;
        for (Node* child : running->getChildren())
            if (auto* scene = dynamic_cast<GameScene*>(child)) return scene;
        return nullptr;
    }

    std::vector<ZombieView*> live() const {
        std::vector<ZombieView*> views;
        if (!m_scene || !m_scene->getWorldNode()) return views;
        for (Node* child : m_scene->getWorldNode()->getChildren())
            if (auto* view = dynamic_cast<ZombieView*>(child)) views.push_back(view);
        return views;
    }

    void topUp() {
        BaseMission* mission = GameData::getCurrentMission();
        if (!mission || mission->getZombiePrototypes().empty()) return;
        const auto& prototypes = mission->getZombiePrototypes();
        while (liveCount() < ZOMBIES) {
            BaseZombie* prototype = prototypes[m_nextPrototype++ % prototypes.size()].get();
            ZombieView* view = ZombieView::createZombieView(prototype->copy(), false, true);
            view->setZDistance(TURN_BACK_DEPTH + static_cast<float>(m_nextPrototype % 50));
            SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_NEW_ZOMBIE, view);
        }
    }

    double m_now = 0.0;
    std::string m_dataDir;
    GameScene* m_scene = nullptr;
    std::size_t m_nextPrototype = 0;
};

void runBattleFrames(benchmark::State& state, std::unique_ptr<Renderer> renderer) {
    BattleFixture battle(std::move(renderer));
    if (!battle.scene()) {
        state.SkipWithError("the battle was not built");
        return;
    }
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        battle.step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["budget_%"] = 100.0 * seconds / static_cast<double>(state.iterations()) / FRAME_BUDGET;
    state.counters["zombies"] = static_cast<double>(battle.liveCount());
    if (GunData* gun = GameData::getSelectedGun(0))
        state.counters["shots_per_s"] = static_cast<double>(gun->getMissionBulletUsedCount()) /
                                        (static_cast<double>(state.iterations()) * FRAME_BUDGET);
}

void BM_BattleFrameNullRenderer(benchmark::State& state) {
    runBattleFrames(state, std::make_unique<NullRenderer>());
}
BENCHMARK(BM_BattleFrameNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameOffscreen(benchmark::State& state) {
    runBattleFrames(state, SdlOffscreenRenderer::create(1024, 614));
}
BENCHMARK(BM_BattleFrameOffscreen)->Unit(benchmark::kMicrosecond);

// The largest picture behind any entry of the first mission's loading list, loaded and dropped.
void BM_LargestLoadingEntry(benchmark::State& state) {
    BattleFixture battle(std::make_unique<NullRenderer>());
    std::vector<std::string> names;
    ZombieView::preloadResourceList(names);
    GameScene::preloadResourceList(names);
    std::string largest;
    long largestSize = -1;
    for (const std::string& name : names) {
        const std::string picture =
            name.find(".plist") != std::string::npos ? name.substr(0, name.find(".plist")) + ".png" : name;
        struct stat info {};
        const std::string path = FileUtils::getInstance()->fullPathForFilename(picture);
        if (::stat(path.c_str(), &info) == 0 && info.st_size > largestSize) {
            largestSize = static_cast<long>(info.st_size);
            largest = picture;
        }
    }
    TextureCache* textures = TextureCache::getInstance();
    for (auto _ : state) {
        textures->removeTextureForKey(largest);
        benchmark::DoNotOptimize(textures->addImage(largest));
    }
    state.SetLabel(largest);
    state.counters["bytes"] = static_cast<double>(largestSize);
}
BENCHMARK(BM_LargestLoadingEntry)->Unit(benchmark::kMillisecond);

}  // namespace
