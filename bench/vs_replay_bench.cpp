// The VS battle's two terminals with the null renderer, each reported as a share of the 16.7 ms
// frame budget: the replayer's per-frame step with 60 zombies in its window and a dense report
// (a time stamp, a shot and a hit every frame, a head shot every tenth), and the recorder's frame
// (its update, a shot and a hit).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/AreaMapCache.h"
#include "battle/BaseMission.h"
#include "battle/ShotBullet.h"
#include "battle/ZombieAssembly.h"
#include "battle/view/ZombieView.h"
#include "bench/support/FrameBudget.h"
#include "bench/support/ZombieStage.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/TimeOfDay.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/textures/SpriteFrameCache.h"
#include "frame/GZipStream.h"
#include "frame/SignalDispatcher.h"
#include "vs/BasicReport.h"
#include "vs/ReplayLayer.h"
#include "vs/ReportDriver.h"
#include "vs/ReportManager.h"
#include "vs/ReportStamp.h"

namespace {

using namespace engine;
using namespace bench;

// Both benchmarks run inside a VsWorld, which sets up the engine's singletons on a simulated clock
// and takes them down again. For the replayer, Replay writes a dense report file, builds the layer
// and driver on it and sends in the zombies; for the recorder, signals go through SignalDispatcher
// to a BasicReport. Each loop steps the clock, calls update() by hand and times that part itself.
// The budget counter therefore covers the measured step, while the benchmark's own time column
// covers the whole loop body.
constexpr int ZOMBIES = 60;
constexpr int64_t FRAME_US = 16667;
constexpr int64_t START_US = 1718452800LL * 1000000;

// The engine on a running scene, the pack's zombie and battle atlases, a quiet current mission
// and a wall clock that moves a frame at a time.
class VsWorld {
public:
    VsWorld() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bc-vs-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_dataDir = pattern;
        Director* director = Director::getInstance();
        director->reset();
        GLView::getShared()->reset();
        GLView::getShared()->setFrameSize(1024, 614);
        director->setOpenGLView(GLView::getShared());
        director->setRenderer(std::make_unique<NullRenderer>());
        // The director's clock and the time of day come from one counter, so they can't drift
        // apart. The director's starts at 0 and reads 0.016667 after one frame.
        director->setClock([this] { return static_cast<double>(m_clockUs - START_US) / 1e6; });
        setTimeOfDaySource([this] { return m_clockUs; });
        setLogSink([](const char*, const std::string&) {});
        Player::setSoundEnabled(false);
        FileUtils::getInstance()->setSearchPaths({BC_RESOURCE_DIR});
        FileUtils::getInstance()->setWritablePath(m_dataDir);
        // The atlases are loaded before any zombie is created, since zombies take their frames
        // from the shared cache.
        loadZombieAtlases({"Images/effect/1.plist", "Images/effect/2.plist", "Images/effect/3.plist",
                           "Images/plist/game.plist", "Images/game_gun/05.plist"});
        setEvenZombieHp();

        m_scene = Scene::create();
        director->runWithScene(m_scene);
        m_mission = RefPtr<BaseMission>::adopt(new QuietMission());
        GameData::setCurrentMission(m_mission.get());
        frame();
    }
    // Shared pointers into this object go first: GameData lets go of the mission before m_mission
    // releases it, and the clock sources, whose lambdas read m_clockUs, are replaced before the
    // members die.
    ~VsWorld() {
        GameData::setCurrentMission(nullptr);
        GameData::clean();
        SignalDispatcher::destroyInstance();
        m_mission.reset();
        Director::getInstance()->reset();
        GLView::getShared()->reset();
        AreaMapCache::clean();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        AutoreleasePool::getInstance()->clear();
        setTimeOfDaySource(nullptr);
        setLogSink(nullptr);
        // The path is empty when no folder could be made, and then there is nothing to remove.
        if (!m_dataDir.empty()) std::filesystem::remove_all(m_dataDir);
    }

    // The wall clock a frame on, then the director's frame.
    void frame() {
        m_clockUs += FRAME_US;
        Director::getInstance()->mainLoop();
    }
    // Moves the clock without running a frame, so a benchmark can time an update on its own.
    void tick() { m_clockUs += FRAME_US; }
    Scene* scene() const { return m_scene; }
    std::string downloadPath() const {
        return FileUtils::getInstance()->getWritablePath() + ReportManager::DOWNLOAD_FILE;
    }

private:
    std::string m_dataDir;
    int64_t m_clockUs = START_US;
    // The scene is held by the director, so this pointer is good until the director's reset.
    Scene* m_scene = nullptr;
    RefPtr<BaseMission> m_mission;
};

// 360 s of an opponent who fires every frame and hits one of the 60 zombies with each shot.
void writeDenseReport(const std::string& path) {
    auto report = RefPtr<BasicReport>::adopt(new BasicReport());
    SingleReport& header = report->getHeader();
    header.version = SingleReport::REPORT_VERSION;
    header.battleTime = 360;
    header.guns[0] = {5, 2, 30, 999};
    header.guns[1] = {0, 0, 0, 0};
    // 21,600 frames with three stamps each make 64,800 stamps.
    for (int frame = 0; frame < 360 * 60; ++frame) {
        // Frame 60 falls at 1000 ms, and the last one, 21,599, at 359,990 ms, just inside the 360
        // s battle time.
        const int64_t ms = frame * FRAME_US / 1000;
        const int x = 400 + frame % 300, y = 100 + frame % 90;
        // Ids run from 1 to 60 and start over: frame 59 hits zombie 60, frame 60 zombie 1. They
        // must match the order indices Replay gives its zombies.
        const int zombie = 1 + frame % ZOMBIES;
        report->addStamp(ReportStamp::make(ms, EVT_TIME, x, y, 0), ms, false);
        report->addStamp(ReportStamp::make(ms, EVT_SHOOT, x, y, 0), ms, true);
        // As 60 is a multiple of ten, the head shots fall on zombies 1, 11, 21, 31, 41 and 51
        // alone.
        report->addStamp(ReportStamp::make(ms, frame % 10 == 0 ? EVT_HEADSHOT : EVT_HIT, x, y, zombie), ms,
                         true);
    }
    std::vector<uint8_t> bytes;
    report->genBinary(bytes);
    auto stream = GZipStream::open(path, GZM_WRITE, BBO_BIG_ENDIAN);
    if (stream) {
        stream->writeBytes(bytes.data(), static_cast<unsigned>(bytes.size()));
        stream->close();
    }
}

// The replay window at the scene's right top and its replayer on the dense report, with 60
// mission zombies copied into the window, after the game start.
class Replay {
public:
    explicit Replay(VsWorld& world) : m_world(world) {
        // The report is written before the driver is made, so the file is in place when the replay
        // starts.
        writeDenseReport(world.downloadPath());
        m_layer = ReplayLayer::create();
        world.scene()->addChild(m_layer);
        m_layer->setPosition(1024.f - ReplayLayer::WINDOW_WIDTH, 614.f - ReplayLayer::WINDOW_HEIGHT);
        m_driver = RefPtr<ReportDriver>::adopt(new ReportDriver(m_layer));
        m_layer->createBattleUI();
        // The start signal comes before the zombies, which are then announced as they would be
        // during a running battle.
        m_driver->onSignal(TERM_SYSTEM, SIG_NOTIFY_GAME_START, nullptr);
        for (int i = 0; i < ZOMBIES; ++i) {
            // The nine walking races are dealt out in turn, so the first six appear seven times
            // and the last three six times.
            BaseZombie* zombie =
                BaseZombie::create(WALKERS[i % std::size(WALKERS)], ZA_NONE, ZT_NORMAL, ZAT_MELEE);
            // Order indices start at 1 to match the zombie ids in the dense report.
            zombie->setOrderIndex(i + 1);
            m_driver->onSignal(TERM_ZOMBIE_DRIVER, SIG_NEW_ZOMBIE, zombie);
        }
    }
    ~Replay() {
        // The driver was built on the layer, so it is released before the layer leaves the scene.
        m_driver.reset();
        m_layer->removeFromParentAndCleanup(true);
    }
    ReportDriver* driver() const { return m_driver.get(); }

private:
    VsWorld& m_world;
    ReplayLayer* m_layer = nullptr;
    RefPtr<ReportDriver> m_driver;
};

void BM_ReplayerFrameWith60WindowZombies(benchmark::State& state) {
    VsWorld world;
    auto replay = std::make_unique<Replay>(world);
    double seconds = 0.0;
    std::size_t events = 0;
    for (auto _ : state) {
        // A paused driver has no more steps to measure, so a new replay takes its place. The old
        // one is destroyed first, so two never share the scene. This work stays out of seconds.
        if (replay->driver()->isPaused()) {
            replay.reset();
            replay = std::make_unique<Replay>(world);
        }
        world.tick();
        // The position is read after a possible rebuild. Read earlier, it could be larger than the
        // new driver's, and the unsigned difference would wrap.
        const std::size_t before = replay->driver()->getNextEvent();
        const auto start = std::chrono::steady_clock::now();
        replay->driver()->update(static_cast<float>(FRAME_BUDGET));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        events += replay->driver()->getNextEvent() - before;
        // The effects the events started run their course in the director's frame.
        Director::getInstance()->mainLoop();
    }
    // For example, 0.5 s over 1000 iterations is 0.5 ms each, or 3 percent of the budget.
    setBudgetShare(state, seconds, "budget_%");
    state.counters["events/frame"] = static_cast<double>(events) / static_cast<double>(state.iterations());
    state.counters["window_zombies"] = static_cast<double>(replay->driver()->getReplayZombies().size());
}
BENCHMARK(BM_ReplayerFrameWith60WindowZombies)->Unit(benchmark::kMicrosecond);

void BM_RecorderFrame(benchmark::State& state) {
    VsWorld world;
    Node* worldNode = Node::create();
    worldNode->setPosition(-700.f, -300.f);
    auto recorder = RefPtr<BasicReport>::adopt(new BasicReport(worldNode));
    // Registering the recorder under TERM_REPORT lets the signals below reach it by the same route
    // the game's signals take.
    SignalDispatcher::registerTerminal(TERM_REPORT, recorder.get());
    SignalDispatcher::send(TERM_SYSTEM, TERM_REPORT, SIG_NOTIFY_GAME_START);
    // One bullet serves all iterations, so creating it is not part of the measured time.
    RefPtr<ShotBullet> shot(ShotBullet::create());
    shot->setHitZombieId(7);
    shot->setHitArea(HA_BODY);
    double seconds = 0.0;
    for (auto _ : state) {
        world.tick();
        const auto start = std::chrono::steady_clock::now();
        // The loop never runs the director's frame, so update() is called here directly.
        recorder->update(static_cast<float>(FRAME_BUDGET));
        SignalDispatcher::send(TERM_SYSTEM, TERM_REPORT, SIG_BULLET, shot.get());
        SignalDispatcher::send(TERM_SYSTEM, TERM_REPORT, SIG_BULLET_HIT, shot.get());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    setBudgetShare(state, seconds, "budget_%");
    // The recorder keeps its stamps through the whole run, so the total is divided by the
    // iterations.
    state.counters["stamps/frame"] =
        static_cast<double>(recorder->getStamps().size()) / static_cast<double>(state.iterations());
    // The dispatcher and the scheduler both let go of the recorder here, before its last reference
    // and then the world are destroyed.
    SignalDispatcher::unregisterTerminal(TERM_REPORT);
    Director::getInstance()->getScheduler()->unscheduleUpdate(recorder.get());
}
BENCHMARK(BM_RecorderFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
