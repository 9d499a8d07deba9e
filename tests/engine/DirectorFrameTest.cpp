/*
 * Runs whole frames through the Director and compares an ordered log with the expected sequence of
 * update, scene switch, draw, present, pool drain and updater call. Probe nodes, updaters and
 * tracked refs append to one string vector, so the order of its entries is the order of events. A
 * scene given to runWithScene or replaceScene takes over only while a later frame runs, which is
 * why fixtures and tests run a warm-up frame and clear the log before measuring. Further tests
 * cover the clock-derived delta time, the shutdown after end() and the mapping between view pixels
 * and design points.
 */
#include <memory>
#include <string>
#include <vector>

#include "Probes.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/AbstractUpdater.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ProbeNode : public Node {
public:
    explicit ProbeNode(std::vector<std::string>* log) : m_log(log) {}
    void update(float) override { m_log->push_back("update"); }

private:
    std::vector<std::string>* m_log;
};

class RecordingUpdater : public AbstractUpdater {
public:
    explicit RecordingUpdater(std::vector<std::string>* log) : m_log(log) {}
    void onEveryFrame(float dt) override {
        // The pool size is sampled at the moment of the call: zero shows that the drain of this
        // frame has already happened.
        m_log->push_back(AutoreleasePool::getInstance()->size() == 0 ? "updater(pool drained)" : "updater");
        m_lastDt = dt;
    }
    // Starts negative, a value no frame can deliver, so a call that never came cannot pass for a
    // real delta.
    float m_lastDt = -1.f;

private:
    std::vector<std::string>* m_log;
};

class DirectorFrameTest : public testing_support::EngineTest {};

TEST_F(DirectorFrameTest, UpdaterRunsAfterTheDrainAlsoWhilePaused) {
    std::vector<std::string> log;
    auto* probe = new ProbeNode(&log);
    // Gives up the creator's reference. The scene keeps the node alive from addChild on, and the
    // raw pointer is usable only as long as the scene holds it.
    probe->autorelease();
    Scene* scene = Scene::create();
    scene->addChild(probe);
    Director::getInstance()->runWithScene(scene);
    probe->scheduleUpdate();
    RecordingUpdater updater(&log);
    Director::getInstance()->registerUpdater(&updater);

    frame(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"updater(pool drained)"}));  // scene entered this frame
    log.clear();
    frame(0.25f);
    // The node is running now, so the scheduler reaches it, and it does so before the updater.
    EXPECT_EQ(log, (std::vector<std::string>{"update", "updater(pool drained)"}));
    EXPECT_FLOAT_EQ(updater.m_lastDt, 0.25f);

    log.clear();
    Director::getInstance()->pause();
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"updater(pool drained)"}));
}

}  // namespace

namespace {

namespace probes = engine_probes;
using probes::Log;

// Lets a test write its updater as a lambda. The director is handed a plain pointer to a local
// object, so that object must stay alive while frames run.
class FunctionUpdater : public AbstractUpdater {
public:
    explicit FunctionUpdater(std::function<void(float)> f) : m_function(std::move(f)) {}
    void onEveryFrame(float dt) override { m_function(dt); }

private:
    std::function<void(float)> m_function;
};

class DirectorTest : public testing_support::EngineTest {
protected:
    Director* director() { return Director::getInstance(); }
    // As a fixture member it outlives the locals of a test body, whose destructors may still write
    // to it, as a TrackedRef does when it is deleted.
    Log m_log;
};

TEST_F(DirectorTest, AFrameUpdatesClearsSwitchesDrawsPresentsDrainsThenCallsTheUpdater) {
    director()->setRenderer(std::make_unique<probes::LoggingRenderer>(&m_log));
    RefPtr<Scene> scene(Scene::create());
    auto* node = probes::ProbeNode::create(&m_log, "node");
    scene->addChild(node);
    node->scheduleUpdate();
    director()->runWithScene(scene.get());
    director()->setNotificationNode(probes::ProbeNode::create(&m_log, "note"));
    FunctionUpdater updater([this](float) { m_log.push_back("updater"); });
    director()->registerUpdater(&updater);
    (new probes::TrackedRef(&m_log, "garbage"))->autorelease();
    // Drops whatever the setup logged, so the expectation below covers exactly one frame.
    m_log.clear();

    frame();
    // No "node.update" here: the scheduler has already run when the scene enters, between the
    // clear and the draw. The notification node is drawn after the scene, and the garbage dies
    // only after the present.
    EXPECT_EQ(m_log, (Log{"clear", "node.enter", "node.draw", "note.draw", "present", "garbage.deleted",
                          "updater"}));
    m_log.clear();
    frame();
    EXPECT_EQ(m_log, (Log{"node.update", "clear", "node.draw", "note.draw", "present", "updater"}));
}

TEST_F(DirectorTest, AnObjectAutoreleasedInTheUpdaterLivesUntilTheNextFramesDrain) {
    RefPtr<probes::TrackedRef> ticker =
        RefPtr<probes::TrackedRef>::adopt(new probes::TrackedRef(&m_log, "ticker"));
    // Its "ticker.update" entry marks the scheduler step of each frame, which shows in which frame
    // the deletion falls.
    director()->getScheduler()->scheduleUpdate(ticker.get(), 0, false);
    bool made = false;
    FunctionUpdater updater([&](float) {
        m_log.push_back("updater");
        // Made only once, after the first frame's drain. The object therefore survives into frame
        // two and is deleted between that frame's "ticker.update" and its "updater".
        if (!made) (new probes::TrackedRef(&m_log, "late"))->autorelease();
        made = true;
    });
    director()->registerUpdater(&updater);

    frames(2);
    EXPECT_EQ(m_log, (Log{"ticker.update", "updater", "ticker.update", "late.deleted", "updater"}));
}

TEST_F(DirectorTest, WhilePausedOnlyTheSchedulerStopsAndTheUpdaterGetsTheSameDeltaTime) {
    RefPtr<Scene> scene(Scene::create());
    auto* node = probes::ProbeNode::create(&m_log, "node");
    scene->addChild(node);
    node->scheduleUpdate();
    director()->runWithScene(scene.get());
    std::vector<float> deltas;
    FunctionUpdater updater([&](float dt) { deltas.push_back(dt); });
    director()->registerUpdater(&updater);
    // Enters the scene and supplies deltas[0], which is why the checks below start at index 1.
    frame();
    m_log.clear();

    director()->pause();
    frame(0.2f);
    frame(0.3f);
    EXPECT_EQ(m_log, (Log{"node.draw", "node.draw"}));
    director()->resume();
    frame(5.f);  // the time spent paused does not reach the scheduler
    frame(0.1f);
    // The frame after resume() does update the node, but with a delta of 0 although the clock
    // moved by 5 seconds. The frame after that gets its normal 0.1.
    EXPECT_EQ(m_log, (Log{"node.draw", "node.draw", "node.update", "node.draw", "node.update", "node.draw"}));
    ASSERT_EQ(deltas.size(), 5u);
    EXPECT_FLOAT_EQ(deltas[1], 0.2f);
    EXPECT_FLOAT_EQ(deltas[2], 0.3f);
    EXPECT_FLOAT_EQ(deltas[3], 0.f);
    EXPECT_FLOAT_EQ(deltas[4], 0.1f);
}

TEST_F(DirectorTest, TheDeltaTimeComesFromTheClockAndNeverGoesNegative) {
    frame(0.25f);
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), 0.25f);
    // Turns the clock back and calls mainLoop() directly, because frame() would move it forward
    // first.
    m_now -= 1.0;
    director()->mainLoop();
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), 0.f);
    // The earlier time has become the new base. Counted from the old one, the clock would go from
    // 0.25 to -0.25 and the delta would still be clamped to 0 instead of being 0.5.
    frame(0.5f);
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), 0.5f);
}

// Two scenes, each with one probe child that logs its update, lifecycle and draws.
class SceneSwitchTest : public DirectorTest {
protected:
    void SetUp() override {
        DirectorTest::SetUp();
        m_old = Scene::create();
        m_oldNode = probes::ProbeNode::create(&m_log, "old");
        m_old->addChild(m_oldNode);
        m_oldNode->scheduleUpdate();
        m_new = Scene::create();
        m_new->addChild(probes::ProbeNode::create(&m_log, "new"));
        director()->runWithScene(m_old.get());
        // Lets the old scene enter, so that the tests start with it running and an empty log.
        frame();
        m_log.clear();
    }
    // Both scenes are held here, so the old one can still be inspected after the director has
    // switched away from it.
    RefPtr<Scene> m_old;
    RefPtr<Scene> m_new;
    probes::ProbeNode* m_oldNode = nullptr;
};

TEST_F(SceneSwitchTest, ReplaceBetweenFramesSwitchesAtTheNextDrawOldExitingBeforeNewEnters) {
    director()->replaceScene(m_new.get());
    // replaceScene() only notes the next scene; the running one stays active until a frame reaches
    // its draw step.
    EXPECT_EQ(director()->getRunningScene(), m_old.get());
    EXPECT_EQ(director()->getNextScene(), m_new.get());
    EXPECT_TRUE(m_oldNode->isRunning());

    frame();
    // The old scene still gets the update of this frame, since the scheduler runs before the
    // switch.
    EXPECT_EQ(m_log, (Log{"old.update", "old.exit", "old.cleanup", "new.enter", "new.draw"}));
    EXPECT_EQ(director()->getRunningScene(), m_new.get());
    EXPECT_EQ(director()->getNextScene(), nullptr);
    EXPECT_FALSE(m_old->isRunning());
    EXPECT_FALSE(director()->getScheduler()->isTargetPaused(m_oldNode));  // cleaned up, not just paused
    EXPECT_EQ(m_oldNode->getReferenceCount(), 1u);                        // only its scene holds it
}

// Asks for the switch from inside the scheduler step. It keeps a plain pointer, so the caller has
// to hold the next scene.
class SwitchingNode : public Node {
public:
    explicit SwitchingNode(Scene* next) : m_next(next) {}
    void update(float) override { Director::getInstance()->replaceScene(m_next); }

private:
    Scene* m_next;
};

TEST_F(SceneSwitchTest, ReplaceFromAnUpdateSwitchesAtTheDrawOfThatFrame) {
    auto* switcher = new SwitchingNode(m_new.get());
    switcher->autorelease();
    m_old->addChild(switcher);
    switcher->scheduleUpdate();

    frame();
    // The same log as for a replacement between frames: the old scene is not torn down in the
    // middle of its own update.
    EXPECT_EQ(m_log, (Log{"old.update", "old.exit", "old.cleanup", "new.enter", "new.draw"}));
}

TEST_F(SceneSwitchTest, ReplaceFromTheUpdaterSwitchesAtTheNextFramesDraw) {
    FunctionUpdater updater([this](float) {
        m_log.push_back("updater");
        director()->replaceScene(m_new.get());
    });
    director()->registerUpdater(&updater);
    frame();
    // Without this the second frame would log "updater" again and ask for another replacement.
    director()->registerUpdater(nullptr);
    frame();
    // The first frame had drawn the old scene before the updater ran, so the switch falls into the
    // second frame, after one more old update.
    EXPECT_EQ(m_log, (Log{"old.update", "old.draw", "updater", "old.update", "old.exit", "old.cleanup",
                          "new.enter", "new.draw"}));
}

TEST_F(DirectorTest, EndPurgesOnTheNextFrameAndThenTheLoopDoesNothing) {
    RefPtr<Scene> scene(Scene::create());
    scene->addChild(probes::ProbeNode::create(&m_log, "node"));
    director()->runWithScene(scene.get());
    auto* ticker = new probes::TrackedRef(&m_log, "ticker");
    director()->getScheduler()->scheduleUpdate(ticker, 0, false);
    // With no other owner left, "ticker.deleted" in the log proves that the purge made the
    // scheduler let go of its targets.
    ticker->release();  // the scheduler's reference is the only one
    TouchDelegate delegate;
    director()->getTouchDispatcher()->addTargetedDelegate(&delegate, 0, true);
    int updaterCalls = 0;
    FunctionUpdater updater([&](float) { ++updaterCalls; });
    director()->registerUpdater(&updater);
    frame();
    m_log.clear();
    updaterCalls = 0;

    director()->end();
    EXPECT_TRUE(director()->isPurgeRequested());
    const unsigned long framesBefore = director()->getFrameCount();
    frame();
    // The request is used up by the purge, while hasEnded() stays set and turns later frames into
    // no-ops.
    EXPECT_FALSE(director()->isPurgeRequested());
    EXPECT_TRUE(director()->hasEnded());
    EXPECT_EQ(m_log, (Log{"node.exit", "node.cleanup", "ticker.deleted"}));
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_FALSE(director()->getTouchDispatcher()->hasDelegate(&delegate));

    frames(3);
    // The counter was zeroed before end(), so this covers the purging frame as well as the three
    // after it.
    EXPECT_EQ(updaterCalls, 0);
    EXPECT_EQ(director()->getFrameCount(), framesBefore);
    // Still the three entries of the purge: nothing was updated, drawn or deleted afterwards.
    EXPECT_EQ(m_log.size(), 3u);
}

TEST_F(DirectorTest, WinSizeIsTheFrameUntilADesignResolutionIsSet) {
    GLView* view = GLView::getShared();
    EXPECT_EQ(director()->getWinSize(), Size(1024, 614));
    view->setDesignResolutionSize(960, 640, ResolutionPolicy::NO_BORDER);
    // The whole design area is reported, even though this policy cuts part of it off;
    // getVisibleSize() gives the part on screen.
    EXPECT_EQ(director()->getWinSize(), Size(960, 640));
    // A scene made now covers the design area.
    EXPECT_EQ(Scene::create()->getContentSize(), Size(960, 640));
}

TEST_F(DirectorTest, NoBorderFillsTheFrameAndViewPixelsMapToDesignPoints) {
    GLView* view = GLView::getShared();
    view->setDesignResolutionSize(960, 640, ResolutionPolicy::NO_BORDER);
    // The ratios are 1024/960 = 1.067 and 614/640 = 0.959. With the larger one the height shows
    // only 614/1.067 = 575.625 of 640 points, so 32.1875 are cut off at the bottom and at the top.
    const float scale = 1024.f / 960.f;  // the wider of the two ratios: the frame is filled
    EXPECT_FLOAT_EQ(view->getScaleX(), scale);
    EXPECT_FLOAT_EQ(view->getScaleY(), scale);
    const Size visible = director()->getVisibleSize();
    EXPECT_FLOAT_EQ(visible.width, 960.f);
    EXPECT_NEAR(visible.height, 614.f / scale, 1e-3f);
    const Vec2 origin = director()->getVisibleOrigin();
    EXPECT_NEAR(origin.y, (640.f - visible.height) / 2.f, 1e-3f);

    struct Case {
        Vec2 view;
        Vec2 design;
    };
    // View y grows downwards and design y upwards, so the top of the screen maps to 32.1875 +
    // 575.625 = 607.8125.
    const Case cases[] = {
        {{0, 0}, {0, origin.y + visible.height}},  // top-left of the screen
        {{1024, 614}, {960, origin.y}},            // bottom-right
        {{512, 307}, {480, 320}},                  // the centres meet
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(testing_support::near(director()->convertToGL(c.view), c.design))
            << c.view.x << "," << c.view.y;
        // The same pairs are checked backwards, so the two conversions must be inverses of each
        // other.
        EXPECT_TRUE(testing_support::near(view->convertDesignToView(c.design), c.view));
    }
}

}  // namespace
