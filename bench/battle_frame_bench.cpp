// One frame of a battle as the player sees it: the game launched through the native entry points,
// the first mission started as the hub starts it, built by GameScene::scene() behind its loading
// screen, then 60 zombies of the mission on the road and the gun firing. With the null renderer
// (the game's and the engine's work, reported as a share of the 16.7 ms frame budget) and with the
// offscreen SDL renderer (drawing 1024 x 614 pixels as well), each also with the first lesson
// step up; and the largest entry of the loading list, loaded once.
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <chrono>
#include <string>
#include <vector>

#include "battle/BaseMission.h"
#include "battle/ZombieDriver.h"
#include "battle/gun/GameGun.h"
#include "battle/scene/GameScene.h"
#include "battle/view/ZombieView.h"
#include "bench/support/FirstBattle.h"
#include "bench/support/FrameBudget.h"
#include "bench/support/GameLaunch.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/TextureCache.h"
#include "frame/SignalDispatcher.h"
#include "menu/guide/GuideGame01Aim.h"

namespace {

using namespace engine;
using namespace bench;

constexpr std::size_t ZOMBIES = 60;
constexpr float TURN_BACK_DEPTH = 10.f;

class BattleFixture {
public:
    explicit BattleFixture(bool offscreen) : m_launch(battleLaunch(offscreen)) {
        // No log lines, no sounds; a returning player: no lesson stops the zombies.
        quietReturningPlayer();
        m_scene = startFirstBattle(m_launch).scene;
        // The mission spawns no more: the road keeps the 60 of the benchmark.
        SignalDispatcher::unregisterTerminal(TERM_MISSION);
        if (GameData::getSelectedGun(0))
            GameData::getSelectedGun(0)->setBulletCount(GunData::MAX_RESERVE, false);
        topUp();
        if (m_scene && m_scene->getCurrentGun()) m_scene->getCurrentGun()->openFire();
        frame();
    }

    void frame() { m_launch.frame(); }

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

    GameLaunch m_launch;
    GameScene* m_scene = nullptr;
    std::size_t m_nextPrototype = 0;
};

// With `aimStep` the lesson's first step is up over the battle (hand, pulsing marker, its text
// typing: a new one replaces it, outside the timing, once the text is complete).
void runBattleFrames(benchmark::State& state, bool offscreen, bool aimStep = false) {
    BattleFixture battle(offscreen);
    if (!battle.scene()) {
        state.SkipWithError("the battle was not built");
        return;
    }
    GuideGameBaseLayer* step = nullptr;
    double seconds = 0.0;
    for (auto _ : state) {
        if (aimStep && (!step || !step->isTyping())) {
            state.PauseTiming();
            if (step) step->removeFromParent();
            step = GuideGame01Aim::create();
            step->setAnchorPoint(Vec2(0.f, 0.f));
            step->setPosition(0.f, 0.f);
            battle.scene()->addChild(step, GameScene::Z_GUIDE);
            step->showGuide();
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        battle.step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    setBudgetShare(state, seconds, "budget_%");
    state.counters["zombies"] = static_cast<double>(battle.liveCount());
    if (GunData* gun = GameData::getSelectedGun(0))
        state.counters["shots_per_s"] = static_cast<double>(gun->getMissionBulletUsedCount()) /
                                        (static_cast<double>(state.iterations()) * FRAME_BUDGET);
}

void BM_BattleFrameNullRenderer(benchmark::State& state) {
    runBattleFrames(state, false);
}
BENCHMARK(BM_BattleFrameNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameOffscreen(benchmark::State& state) {
    runBattleFrames(state, true);
}
BENCHMARK(BM_BattleFrameOffscreen)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameWithAimStepNullRenderer(benchmark::State& state) {
    runBattleFrames(state, false, true);
}
BENCHMARK(BM_BattleFrameWithAimStepNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameWithAimStepOffscreen(benchmark::State& state) {
    runBattleFrames(state, true, true);
}
BENCHMARK(BM_BattleFrameWithAimStepOffscreen)->Unit(benchmark::kMicrosecond);

// The largest picture behind any entry of the first mission's loading list, loaded and dropped.
void BM_LargestLoadingEntry(benchmark::State& state) {
    BattleFixture battle(false);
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
