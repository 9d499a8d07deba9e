// The battle's zombies with the null renderer: one director frame of 60 walking zombie views of
// mixed races in a world node (reported as a share of the 16.7 ms frame budget), one shot's hit
// test against the 60, and parsing every zombie outline file once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "battle/AreaDataBits.h"
#include "battle/AreaMapCache.h"
#include "battle/BaseMission.h"
#include "battle/ShotBullet.h"
#include "battle/ZombieAssembly.h"
#include "battle/ZombieDriver.h"
#include "battle/view/ZombieView.h"
#include "bench/support/FrameBudget.h"
#include "bench/support/ZombieStage.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/textures/SpriteFrameCache.h"
#include "frame/SignalDispatcher.h"

namespace {

using namespace engine;
using namespace bench;

// The walkers repeat and the mission is a quiet one, so this count should hold for the whole run;
// the `views` counter shows whether it did.
constexpr int ZOMBIES = 60;
// Start depths run from this value upwards: view 0 starts at 10, view 49 at 59, view 50 at 10
// again. None starts below it, so a view is turned back only after it has walked.
constexpr float TURN_BACK_DEPTH = 10.f;

// The battle scene's part: new views go into the world node, spread across it.
class WorldStandIn : public SignalTerminal {
public:
    // A payload of another type casts to null, and other signals are dropped, so whatever else
    // reaches TERM_GAME leaves the world unchanged.
    void onSignal(TERMINAL, SIGNAL signal, Ref* payload) override {
        auto* view = dynamic_cast<ZombieView*>(payload);
        if (signal != SIG_NEW_ZOMBIE || !view) return;
        world->addChild(view);
        // The row runs from x = 80 to 80 + 15 x 59 = 965, inside the 1024 wide frame; a 61st view
        // would start again at 80.
        view->setPosition(80.f + 15.f * static_cast<float>(placed++ % 60), 450.f);
    }
    // Not owned, and used unchecked in onSignal(), so it has to be set before the first
    // SIG_NEW_ZOMBIE arrives.
    Node* world = nullptr;
    int placed = 0;
};

// The stage of the frame and hit test benchmarks. It sets up process-wide singletons (director,
// view, dispatcher, caches), so only one may exist at a time, and its destructor has to leave them
// empty for the next benchmark.
class ZombieWorld {
public:
    ZombieWorld() {
        Director* director = Director::getInstance();
        director->reset();
        GLView::getShared()->reset();
        GLView::getShared()->setFrameSize(1024, 614);
        director->setOpenGLView(GLView::getShared());
        director->setRenderer(std::make_unique<NullRenderer>());
        // Game time moves only in frame(), by one frame budget a call, so the zombies walk the
        // same distance per frame however fast the machine is. The lambda holds `this`: the
        // director must not read the clock after the fixture is gone.
        director->setClock([this] { return m_now; });
        // The zombies' own work: no log lines, no sounds.
        setLogSink([](const char*, const std::string&) {});
        Player::setSoundEnabled(false);
        FileUtils::getInstance()->setSearchPaths({BC_RESOURCE_DIR});
        loadZombieAtlases({"Images/effect/1.plist", "Images/effect/2.plist", "Images/effect/3.plist",
                           "Images/plist/game.plist"});
        setEvenZombieHp();

        m_scene = Scene::create();
        m_world = Node::create();
        m_scene->addChild(m_world);
        director->runWithScene(m_scene);
        m_game = RefPtr<WorldStandIn>::adopt(new WorldStandIn());
        m_game->world = m_world;
        m_mission = RefPtr<BaseMission>::adopt(new QuietMission());
        SignalDispatcher::registerTerminal(TERM_GAME, m_game.get());
        GameData::setCurrentMission(m_mission.get());
        GameData::reset();
        SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_NOTIFY_GAME_START);
        // Races are taken in turn and depths follow from the index, so each run builds the same
        // crowd.
        for (int i = 0; i < ZOMBIES; ++i) {
            BaseZombie* zombie =
                BaseZombie::create(WALKERS[i % std::size(WALKERS)], ZA_NONE, ZT_NORMAL, ZAT_MELEE);
            ZombieView* view = ZombieView::createZombieView(zombie, false, true);
            view->setZDistance(TURN_BACK_DEPTH + static_cast<float>(i % 50));
            SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_NEW_ZOMBIE, view);
        }
        // Two untimed frames take the first-frame work out of the measurement. The `quads` counter
        // adds these 2 to its divisor, so the two numbers must change together.
        frame();
        frame();
    }

    ~ZombieWorld() {
        GameData::clean();
        SignalDispatcher::destroyInstance();
        m_game.reset();
        m_mission.reset();
        Director::getInstance()->reset();
        GLView::getShared()->reset();
        AreaMapCache::clean();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        AutoreleasePool::getInstance()->clear();
        setLogSink(nullptr);
    }

    // The clock moves before the loop runs, so the director sees one full frame budget pass. The
    // turn-back walk is part of the call and therefore of the measured time.
    void frame() {
        m_now += FRAME_BUDGET;
        Director::getInstance()->mainLoop();
        // Walking on for ever: a view that comes within depth 10 goes back to the horizon.
        for (Node* child : m_world->getChildren())
            if (auto* view = dynamic_cast<ZombieView*>(child); view && view->getZDistance() < TURN_BACK_DEPTH)
                view->setZDistance(60.f);
    }

    Node* world() const { return m_world; }

private:
    double m_now = 0.0;
    // Plain pointers: the running scene keeps the world node alive, and the director keeps the
    // scene until its reset.
    Scene* m_scene = nullptr;
    Node* m_world = nullptr;
    RefPtr<WorldStandIn> m_game;
    RefPtr<BaseMission> m_mission;
};

// The stage is built before the loop and not timed. The seconds are summed by hand because the
// budget share needs them as a plain number.
void BM_WorldFrameOf60Zombies(benchmark::State& state) {
    ZombieWorld world;
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        world.frame();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    setBudgetShare(state, seconds, "budget_%");
    int views = 0;
    for (Node* child : world.world()->getChildren())
        views += dynamic_cast<ZombieView*>(child) ? 1 : 0;
    state.counters["views"] = views;
    // The draw count runs on from the renderer's creation, so it is divided by all frames run:
    // 1,000 iterations make 1,002 frames.
    state.counters["quads"] =
        static_cast<double>(
            static_cast<NullRenderer*>(Director::getInstance()->getRenderer())->getDrawCount()) /
        static_cast<double>(state.iterations() + 2);
}
BENCHMARK(BM_WorldFrameOf60Zombies)->Unit(benchmark::kMicrosecond);

// No frame runs in the loop, so the zombies stand still and each shot meets the same layout.
// Making the shot and clearing the pool are inside the measured time.
void BM_HitTestAgainst60(benchmark::State& state) {
    ZombieWorld world;
    // A point on no zombie: the walk goes through all 60 before it gives up.
    const Vec2 miss(1010.f, 600.f);
    for (auto _ : state) {
        ShotBullet* shot = ShotBullet::create();
        shot->setPoint(miss);
        shot->setBaseDmg(1.f);
        SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_BULLET, shot);
        // No director loop drains the pool here; without this the shots would pile up over the
        // iterations.
        AutoreleasePool::getInstance()->clear();
    }
}
BENCHMARK(BM_HitTestAgainst60)->Unit(benchmark::kMicrosecond);

void BM_ParseEveryZombieOutlineFile(benchmark::State& state) {
    FileUtils::getInstance()->setSearchPaths({BC_RESOURCE_DIR});
    std::vector<std::string> files;
    // Races with a plist number of 0 are left out. The paths are put together before the loop, so
    // only the loading is timed.
    for (int race = 0; race < ZR_COUNT; ++race)
        if (ZOMBIE_PLIST_NUMBER[race] > 0)
            files.push_back(std::string("Images/zombies/") + ZOMBIE_NAMES[race] + "/" + ZOMBIE_NAMES[race] +
                            ".map");
    for (auto _ : state) {
        // Each pass starts from an empty cache, so the files are parsed again instead of being
        // found from the pass before.
        AreaMapCache::clean();
        for (const std::string& file : files)
            AreaMapCache::loadFile(file);
        benchmark::DoNotOptimize(AreaMapCache::size());
    }
    // The last pass leaves its outlines loaded; they are dropped so that a later benchmark starts
    // without them.
    AreaMapCache::clean();
}
BENCHMARK(BM_ParseEveryZombieOutlineFile)->Unit(benchmark::kMicrosecond);

}  // namespace
