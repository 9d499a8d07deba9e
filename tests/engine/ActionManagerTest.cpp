/*
 * Runs actions on probe nodes in a live scene and checks how the action manager finds, pauses,
 * stops, steps and lets go of them. Tests either call runAction directly, so that they can act
 * before the first step, or use the fixture's start(), which also plays that step at t = 0.
 * Callbacks made by note() append to m_calls, while the nodes' own events go to the inherited
 * m_log. Much depends on order within a frame: actions step first, per-frame updates follow, and a
 * callback may stop or remove the very node whose actions are being stepped.
 */
#include <functional>
#include <string>
#include <vector>

#include "ActionFixture.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/scheduler/Scheduler.h"

using namespace engine;
using engine_probes::ActionTest;
using engine_probes::Log;
using engine_probes::ProbeNode;

namespace {

class ActionManagerTest : public ActionTest {
protected:
    // The callback holds the fixture by pointer and the text by copy, so the argument may be a
    // temporary but the action must not run once the test object is gone.
    CallFunc* note(const std::string& what) {
        return CallFunc::create([this, what] { m_calls.push_back(what); });
    }
    Log m_calls;
};

TEST_F(ActionManagerTest, ActionsAreFoundAndStoppedByTagOrAll) {
    Action* slide = m_node->runAction(MoveBy::create(1.f, Vec2(100, 0)));
    slide->setTag(1);
    Action* turn = m_node->runAction(RotateBy::create(1.f, 90.f));
    turn->setTag(2);
    Action* twin = m_node->runAction(RotateBy::create(1.f, 90.f));
    twin->setTag(2);
    EXPECT_EQ(m_node->numberOfRunningActions(), 3u);
    EXPECT_EQ(m_node->getActionByTag(1), slide);
    EXPECT_EQ(m_node->getActionByTag(2), turn);
    EXPECT_EQ(m_node->getActionByTag(3), nullptr);

    m_node->stopActionByTag(2);  // the first with the tag
    EXPECT_EQ(m_node->getActionByTag(2), twin);
    m_node->stopAction(slide);
    EXPECT_EQ(m_node->numberOfRunningActions(), 1u);
    // The zero-length frame is the first step and only sets the start. Half a second then takes
    // the surviving twin to 90 * 0.5 = 45 degrees; had turn kept running as well, the rotation
    // would be 90.
    frame(0.f);
    frame(0.5f);
    EXPECT_EQ(m_node->getPositionX(), 0.f);
    EXPECT_NEAR(m_node->getRotation(), 45.f, 1e-3f);
    m_node->stopAllActions();
    EXPECT_EQ(m_node->numberOfRunningActions(), 0u);
    EXPECT_EQ(m_node->getReferenceCount(), 1u);  // the manager let the node go
}

TEST_F(ActionManagerTest, PausedTargetsKeepTheirActionsWithoutSteppingThem) {
    start(MoveBy::create(1.f, Vec2(100, 0)));
    frame(0.25f);
    m_node->pauseSchedulerAndActions();
    // These four frames add up to 1 s, enough to finish the move if they counted. After the resume
    // one more 0.25 s gives 50, so the paused time is not made up either.
    frames(4, 0.25f);
    EXPECT_NEAR(m_node->getPositionX(), 25.f, 1e-3f);
    EXPECT_EQ(m_node->numberOfRunningActions(), 1u);
    m_node->resumeSchedulerAndActions();
    frame(0.25f);
    EXPECT_NEAR(m_node->getPositionX(), 50.f, 1e-3f);
}

TEST_F(ActionManagerTest, AnActionStoppedInTheFrameItWasRunNeverTouchesTheNode) {
    m_node->setPosition(5, 5);
    Action* move = m_node->runAction(MoveTo::create(0.5f, Vec2(100, 100)));
    m_node->stopAction(move);
    m_node->runAction(Place::create(Vec2(1, 1)))->setTag(4);
    m_node->stopActionByTag(4);
    frames(3);
    EXPECT_EQ(m_node->getPosition(), Vec2(5, 5));
}

// A node that stops every action of another node from its per-frame update, which runs after the
// actions in the same frame.
class Stopper : public Node {
public:
    // Stays null until a test's callback sets it, which lets the test choose the frame in which
    // the stop happens.
    Node* victim = nullptr;
    void update(float) override {
        if (victim) victim->stopAllActions();
    }
};

TEST_F(ActionManagerTest, AnActionRunFromInsideAnotherActionFirstStepsInTheNextFrame) {
    auto* stopper = new Stopper();
    stopper->autorelease();
    m_scene->addChild(stopper);
    stopper->scheduleUpdate();
    m_node->setPosition(5, 5);
    // Started during the action step of a frame and stopped later in that same frame.
    m_node->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([this, stopper] {
                                            m_node->runAction(Place::create(Vec2(1, 1)));
                                            m_node->runAction(Show::create());
                                            stopper->victim = m_node;
                                        })}));
    // Hidden beforehand so that a step of Show would be noticed, just as a step of Place would
    // move the node off (5, 5).
    m_node->setVisible(false);
    frames(4, 0.1f);
    EXPECT_EQ(m_node->getPosition(), Vec2(5, 5));
    EXPECT_FALSE(m_node->isVisible());
}

TEST_F(ActionManagerTest, ActionsRunOnANodeInsideAnActionStartOnTheSameFrameAsOnAnyOtherNode) {
    Node* other = makeNode("other");
    std::vector<float> own, foreign;
    m_node->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&, other] {
                                            m_node->runAction(MoveBy::create(1.f, Vec2(100, 0)));
                                            other->runAction(MoveBy::create(1.f, Vec2(100, 0)));
                                        })}));
    // Frame 1 is the first step, frame 2 makes the call at 0.1 s, frame 3 is the first step of
    // both moves and frame 4 takes them to 10. If the other node were still reached in frame 2, it
    // would be 10 ahead from frame 3 on.
    for (int i = 0; i < 4; ++i) {
        frame(0.1f);
        own.push_back(m_node->getPositionX());
        foreign.push_back(other->getPositionX());
    }
    for (std::size_t i = 0; i < own.size(); ++i)
        EXPECT_NEAR(own[i], foreign[i], 1e-3f) << "frame " << i;
}

TEST_F(ActionManagerTest, ACallFuncMayRemoveAndSoReleaseTheNodeThatRunsIt) {
    Node* doomed = makeNode("doomed");
    doomed->runAction(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create([doomed] { doomed->removeFromParent(); }),
                          note("after")}));
    // A second action on the same node, still unfinished when the first one's callback removes the
    // node, so the manager has to drop it too.
    doomed->runAction(MoveBy::create(1.f, Vec2(10, 0)));
    frame();
    m_log.clear();
    frames(3, 0.1f);
    EXPECT_EQ(m_log, (Log{"doomed.exit", "doomed.cleanup", "doomed.deleted"}));
    EXPECT_TRUE(m_calls.empty());
}

// The same, with the removing call buried in every kind of composite: nothing after it runs.
TEST_F(ActionManagerTest, NothingOfAStoppedCompositeRunsAfterTheCallThatStoppedIt) {
    struct Case {
        const char* name;
        // Builds the composite around the two callbacks. In each case stop comes before after, so
        // a call of after is a step taken too late.
        std::function<Action*(FiniteTimeAction* stop, FiniteTimeAction* after)> make;
    };
    const Case cases[] = {
        {"Sequence",
         [](auto* stop, auto* after) {
             return Sequence::create({stop, after});
         }},
        {"Repeat of a sequence",
         [](auto* stop, auto* after) {
             return Repeat::create(Sequence::create({stop, after}), 3);
         }},
        {"RepeatForever of a sequence",
         [](auto* stop, auto* after) {
             return RepeatForever::create(Sequence::create({stop, after}));
         }},
        {"Spawn",
         [](auto* stop, auto* after) {
             // Both parts are due at the same first step here, so the spawn has to notice the stop
             // between one part and the next.
             return Spawn::create({stop, after});
         }},
        {"Sequence in a spawn",
         [](auto* stop, auto* after) {
             return Spawn::create({Sequence::create({stop, after}), DelayTime::create(1.f)});
         }},
        {"Sequence in a sequence",
         [](auto* stop, auto* after) {
             return Sequence::create({Sequence::create({stop, after}), DelayTime::create(1.f)});
         }},
        {"Eased sequence",
         [](auto* stop, auto* after) {
             // The first step at t = 0 stays within the delay; the next 0.5 s frame passes the
             // whole 0.1 s sequence, so both callbacks fall due in one eased update.
             return EaseIn::create(Sequence::create({DelayTime::create(0.1f), stop, after}), 2.f);
         }},
    };
    for (const Case& c : cases) {
        for (bool removeNode : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (removeNode ? ", node removed" : ", actions stopped"));
            Node* node = makeNode("n");
            frame();
            m_calls.clear();
            auto* stop = CallFunc::create([node, removeNode, this] {
                m_calls.push_back("stop");
                if (removeNode)
                    node->removeFromParent();
                else
                    node->stopAllActions();
            });
            node->runAction(c.make(stop, note("after")));
            // Elapsed time goes 0, 0.5, 1 s, which covers the delays in the table. A repeat that
            // began another round would show as a second "stop".
            frames(3, 0.5f);
            EXPECT_EQ(m_calls, Log{"stop"});
        }
    }
}

TEST_F(ActionManagerTest, CallFuncFormsPassTheNodeAndDataAndKeepTheirTargetAlive) {
    class Receiver : public Ref {
    public:
        std::vector<std::string>* calls = nullptr;
        void plain() { calls->push_back("plain"); }
        void withNode(Node* n) { calls->push_back("node " + std::to_string(n->getTag())); }
        void withData(Node*, void* data) {
            calls->push_back("data " + std::to_string(*static_cast<int*>(data)));
        }
    };
    // Not autoreleased: the test keeps the reference from new, so the count can still be read
    // after the actions are gone, and gives it up with release() below.
    auto* receiver = new Receiver();
    receiver->calls = &m_calls;
    // The actions are given only its address, and the callbacks read it when their step runs, so
    // it has to outlive the sequence.
    int payload = 42;
    m_node->setTag(9);
    start(Sequence::create(
        {CallFunc::create(receiver, callfunc_selector(Receiver::plain)),
         CallFuncN::create(receiver, callfuncN_selector(Receiver::withNode)),
         CallFuncND::create(receiver, callfuncND_selector(Receiver::withData), &payload),
         CallFuncN::create([this](Node* n) { m_calls.push_back("lambda " + std::to_string(n->getTag())); }),
         CallFuncND::create([this](Node*, void* d) { m_calls.push_back(d ? "lambda data" : "none"); },
                            &payload)}));
    frame();
    EXPECT_EQ(receiver->getReferenceCount(), 1u);  // the actions are gone, and their references with them
    receiver->release();
    EXPECT_EQ(m_calls, (Log{"plain", "node 9", "data 42", "lambda 9", "lambda data"}));
}

TEST_F(ActionManagerTest, ANodeKeepsItsFinishedActionsNoLongerThanTheFrame) {
    start(MoveBy::create(0.1f, Vec2(1, 0)));
    // The frame is longer than the 0.1 s move, so the action ends inside it; the checks follow
    // with no further frame to tidy up.
    frame(0.2f);
    EXPECT_EQ(m_node->numberOfRunningActions(), 0u);
    EXPECT_FALSE(Director::getInstance()->getActionManager()->isTargetPaused(m_node));
    EXPECT_EQ(m_node->getReferenceCount(), 1u);
}

}  // namespace
