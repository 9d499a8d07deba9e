/*
 * Drives the director's Scheduler frame by frame and checks which callbacks run, in what order and
 * with what time step. Target logs each call, stores its dt and then runs an optional hook,
 * through which tests change the schedule from inside a callback. Lifetime is part of what is
 * checked: the scheduler holds its targets, while frame() drains the pool that owns freshly made
 * ones. Deletions are logged too, so an expected log also fixes when a target dies.
 */
#include <functional>
#include <string>
#include <vector>

#include "Probes.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "support/EngineTest.h"

using namespace engine;
namespace probes = engine_probes;
using probes::Log;

namespace {

// A plain Ref (not a node) with selectors that log, and an optional hook run inside them.
class Target : public Ref {
public:
    Target(Log* log, std::string name) : m_log(log), m_name(std::move(name)) {}
    // The pool's reference goes with the next frame. After that a target lives only as long as the
    // scheduler or a RefPtr holds it.
    static Target* make(Log* log, const std::string& name) {
        auto* target = new Target(log, name);
        target->autorelease();
        return target;
    }

    void update(float dt) override { note("update", dt); }
    void tick(float dt) { note("tick", dt); }
    void tock(float dt) { note("tock", dt); }

    // Runs after the call has been logged and its dt stored, for update, tick and tock alike.
    std::function<void()> hook;
    std::vector<float> deltas;

private:
    void note(const char* what, float dt) {
        m_log->push_back(m_name + "." + what);
        deltas.push_back(dt);
        if (hook) hook();
        // Touches a member after the hook: the target must still be alive here.
        m_name += "";
    }
    ~Target() override { m_log->push_back(m_name + ".deleted"); }

    Log* m_log;
    std::string m_name;
};

class SchedulerTest : public testing_support::EngineTest {
protected:
    Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
    Log m_log;
};

TEST_F(SchedulerTest, UpdatesRunByPriorityThenInSchedulingOrderForAnyRef) {
    Target* late = Target::make(&m_log, "late");
    Target* first = Target::make(&m_log, "first");
    Target* zeroA = Target::make(&m_log, "zeroA");
    Target* zeroB = Target::make(&m_log, "zeroB");
    scheduler()->scheduleUpdate(late, 5, false);
    scheduler()->scheduleUpdate(zeroA, 0, false);
    scheduler()->scheduleUpdate(first, -3, false);
    scheduler()->scheduleUpdate(zeroB, 0, false);
    frame(0.25f);
    // Lower priorities run first: -3, then the two zeros in the order they were scheduled, then 5.
    // The order in which the targets were created plays no part.
    EXPECT_EQ(m_log, (Log{"first.update", "zeroA.update", "zeroB.update", "late.update"}));
    EXPECT_FLOAT_EQ(first->deltas.at(0), 0.25f);

    // A new priority moves the target.
    scheduler()->scheduleUpdate(late, -10, false);
    m_log.clear();
    frame();
    EXPECT_EQ(m_log, (Log{"late.update", "first.update", "zeroA.update", "zeroB.update"}));
}

TEST_F(SchedulerTest, TheSchedulerHoldsItsTargetsUntilTheyAreUnscheduled) {
    Target* target = Target::make(&m_log, "t");
    scheduler()->scheduleUpdate(target, 0, false);
    scheduler()->schedule(schedule_selector(Target::tick), target, 0.f, false);
    frame();
    EXPECT_EQ(target->getReferenceCount(), 1u);  // the pool's reference is gone; the scheduler's stays
    scheduler()->unscheduleUpdate(target);
    // Two schedules and still one reference: the scheduler holds a target once, however many
    // entries it has, and lets go with the last of them.
    EXPECT_EQ(target->getReferenceCount(), 1u);
    m_log.clear();
    scheduler()->unschedule(schedule_selector(Target::tick), target);
    EXPECT_EQ(m_log, Log{"t.deleted"});
}

// Frame lengths against timer settings: when the timer fires and what time it is given.
TEST_F(SchedulerTest, TimersFireByIntervalRepeatAndDelayAtMostOncePerFrame) {
    // repeat counts the firings after the first, and delay takes the place of the first interval.
    // firstDelta is the time passed to the first callback, meaning all that has gathered by then.
    struct Case {
        const char* what;
        float interval;
        unsigned int repeat;
        float delay;
        float frameLength;
        int frameCount;
        std::vector<int> firingFrames;  // 1-based
        float firstDelta;
    };
    // With delay 0.5 and interval 0.2, frames of 0.1 fire at frame 5 and then every second frame:
    // 7 and 9. A delay of 0.25 is first reached in frame 3, which therefore reports 0.3. An
    // interval of 0.01 fits five times into a frame of 0.05 but fires once, with the whole 0.05.
    const Case cases[] = {
        {"every frame", 0.f, REPEAT_FOREVER, 0.f, 0.1f, 3, {1, 2, 3}, 0.1f},
        {"interval of three frames", 0.3f, REPEAT_FOREVER, 0.f, 0.1f, 7, {3, 6}, 0.3f},
        {"interval shorter than a frame: no catch-up",
         0.01f,
         REPEAT_FOREVER,
         0.f,
         0.05f,
         4,
         {1, 2, 3, 4},
         0.05f},
        {"two repeats after the first", 0.1f, 2, 0.f, 0.1f, 6, {1, 2, 3}, 0.1f},
        {"delay then interval", 0.2f, REPEAT_FOREVER, 0.5f, 0.1f, 9, {5, 7, 9}, 0.5f},
        {"once after a delay", 0.f, 0, 0.25f, 0.1f, 6, {3}, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A timer with limited repeats runs out during the loop and the scheduler drops the
        // target, yet its deltas are read afterwards.
        RefPtr<Target> target(Target::make(&m_log, "t"));
        std::vector<int> fired;
        int frameNumber = 0;
        // Captures the frame counter by reference. The loop raises it before each frame, so the
        // hook records 1-based numbers.
        target->hook = [&] { fired.push_back(frameNumber); };
        scheduler()->schedule(schedule_selector(Target::tick), target.get(), c.interval, c.repeat, c.delay,
                              false);
        for (frameNumber = 1; frameNumber <= c.frameCount; ++frameNumber)
            frame(c.frameLength);
        EXPECT_EQ(fired, c.firingFrames);
        ASSERT_FALSE(target->deltas.empty());
        // The delta is a sum of float frame times, so it is compared with a tolerance.
        EXPECT_NEAR(target->deltas[0], c.firstDelta, 1e-4f);
        // Endless timers would otherwise fire in the next case, with a hook that refers to this
        // round's locals.
        scheduler()->unscheduleAllForTarget(target.get());
    }
}

TEST_F(SchedulerTest, ASelectorMayUnscheduleItselfAndOthersInsideItsCallback) {
    Target* self = Target::make(&m_log, "self");
    Target* other = Target::make(&m_log, "other");
    scheduler()->schedule(schedule_selector(Target::tick), self, 0.f, false);
    scheduler()->schedule(schedule_selector(Target::tock), self, 0.f, false);
    scheduler()->schedule(schedule_selector(Target::tick), other, 0.f, false);
    // Removes the running timer, a later one of the same target, and another target, all while the
    // scheduler is going through its timers.
    self->hook = [&] {
        scheduler()->unschedule(schedule_selector(Target::tick), self);
        scheduler()->unschedule(schedule_selector(Target::tock), self);
        scheduler()->unscheduleAllForTarget(other);
    };
    frame();
    // A second frame shows that nothing removed comes back.
    frame();
    // The first callback took the other two away before their turn; both targets then went.
    EXPECT_EQ(m_log, (Log{"self.tick", "self.deleted", "other.deleted"}));
}

TEST_F(SchedulerTest, ATargetWhoseOnlyOwnerIsTheSchedulerOutlivesItsOwnCallback) {
    auto* target = new Target(&m_log, "t");
    scheduler()->scheduleUpdate(target, 0, false);
    // The target was never auto-released, so from here the scheduler's reference is the only one.
    target->release();
    // Drops that last reference from inside update(). The scheduler has to hold the target until
    // the callback returns, because Target::note() writes to a member after the hook.
    target->hook = [&] { scheduler()->unscheduleAllForTarget(target); };
    frame();  // ASan reports the member write after the hook if the target died inside it
    EXPECT_EQ(m_log, (Log{"t.update", "t.deleted"}));
}

// A node that leaves its parent from its own callbacks and then still uses itself.
class Leaver : public probes::ProbeNode {
public:
    using ProbeNode::ProbeNode;
    void update(float dt) override {
        ProbeNode::update(dt);
        // Removal cleans the node up and unschedules it, giving up the references of both the tree
        // and the scheduler. The setPosition() after it works only if the caller still holds the
        // node.
        removeFromParent();
        setPosition(1, 1);
    }
};

TEST_F(SchedulerTest, ANodeMayRemoveItselfFromItsOwnUpdate) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    auto* leaver = new Leaver(&m_log, "leaver");
    leaver->setLogDraws(false);
    leaver->autorelease();
    scene->addChild(leaver);
    leaver->scheduleUpdate();
    // No update may reach the leaver in this frame, since its first update removes it. The frame
    // also takes the pool's reference, so the removal in the next one deletes the node.
    frame();
    m_log.clear();
    frame();
    EXPECT_EQ(m_log, (Log{"leaver.update", "leaver.exit", "leaver.cleanup", "leaver.deleted"}));
}

TEST_F(SchedulerTest, WhatIsScheduledDuringAFrameFirstRunsInTheNext) {
    Target* host = Target::make(&m_log, "host");
    Target* newcomer = Target::make(&m_log, "newcomer");
    bool done = false;
    host->hook = [&] {
        // The hook runs again for later updates and for tock; without this guard it would schedule
        // everything anew each time.
        if (done) return;
        done = true;
        // At -100 the newcomer sorts ahead of the host, whose update is already running, so its
        // first turn has to wait for the next frame.
        scheduler()->scheduleUpdate(newcomer, -100, false);
        scheduler()->schedule(schedule_selector(Target::tock), newcomer, 0.f, false);
        scheduler()->schedule(schedule_selector(Target::tock), host, 0.f, false);
    };
    scheduler()->scheduleUpdate(host, 0, false);
    frame();
    EXPECT_EQ(m_log, Log{"host.update"});
    m_log.clear();
    frame();
    // Updates run before timers. The host's tock comes first although the newcomer's was scheduled
    // before it, so timers do not simply follow the order of the schedule calls.
    EXPECT_EQ(m_log, (Log{"newcomer.update", "host.update", "host.tock", "newcomer.tock"}));
}

TEST_F(SchedulerTest, AReschedulingCallbackStartsAFreshTimer) {
    Target* target = Target::make(&m_log, "t");
    // A repeat count of 0 makes this a one-shot timer.
    scheduler()->schedule(schedule_selector(Target::tick), target, 0.f, 0, 0.f, false);
    int calls = 0;
    target->hook = [&] {
        // The one-shot is finishing as it schedules the same selector again. Clearing away the
        // finished timer must not take the new one with it.
        if (++calls < 3) scheduler()->schedule(schedule_selector(Target::tick), target, 0.f, 0, 0.f, false);
    };
    // Three frames make one call each; the third call schedules nothing, so the last two frames
    // are idle.
    frames(5);
    EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, AKeyedFunctionTimerCanBeReplacedAndUnscheduled) {
    Target* target = Target::make(&m_log, "t");
    scheduler()->schedule([&](float) { m_log.push_back("first"); }, target, "job", 0.f, REPEAT_FOREVER, 0.f,
                          false);
    // The same key on the same target replaces the earlier function, so "first" never reaches the
    // log.
    scheduler()->schedule([&](float) { m_log.push_back("second"); }, target, "job", 0.f, REPEAT_FOREVER, 0.f,
                          false);
    EXPECT_TRUE(scheduler()->isScheduled("job", target));
    frame();
    // The frame above took the pool's reference, so removing the target's only timer deletes it
    // here.
    scheduler()->unschedule("job", target);
    EXPECT_FALSE(scheduler()->isScheduled("job", target));
    frame();
    EXPECT_EQ(m_log, (Log{"second", "t.deleted"}));
}

TEST_F(SchedulerTest, APausedTargetGetsNothingAndItsTimersDoNotAdvance) {
    Target* target = Target::make(&m_log, "t");
    scheduler()->scheduleUpdate(target, 0, false);
    scheduler()->schedule(schedule_selector(Target::tick), target, 0.3f, false);
    frame(0.2f);
    scheduler()->pauseTarget(target);
    EXPECT_TRUE(scheduler()->isTargetPaused(target));
    frames(5, 0.2f);
    scheduler()->resumeTarget(target);
    // The timer kept the 0.2 from before the pause, and this frame brings it to 0.4, past the
    // interval of 0.3. Had the pause reset it, 0.2 would not be enough for the tick. The five
    // paused frames log nothing.
    frame(0.2f);
    EXPECT_EQ(m_log, (Log{"t.update", "t.update", "t.tick"}));
}

TEST_F(SchedulerTest, TheTimeScaleMultipliesEveryDeltaTime) {
    Target* target = Target::make(&m_log, "t");
    scheduler()->scheduleUpdate(target, 0, false);
    scheduler()->setTimeScale(0.5f);
    frame(0.4f);
    // A frame of 0.4 at scale 0.5 reaches the target as 0.2.
    EXPECT_FLOAT_EQ(target->deltas.at(0), 0.2f);
}

}  // namespace
