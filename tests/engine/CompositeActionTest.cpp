/*
 * Checks the arithmetic of actions built from other actions: where a node stands after frames that
 * cross boundaries, end parts early or cover several rounds, and what reversing and copying give.
 * start() spends the step at t = 0, so the times passed to later frames add up to the action's
 * elapsed time. Positions show how far the timed parts got, while note() and the round counters
 * show which instant parts have run and how often. The table-driven tests give each case a node of
 * its own and build its action when its turn comes.
 */
#include <functional>
#include <string>
#include <vector>

#include "ActionFixture.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"

using namespace engine;
using engine_probes::ActionTest;
using engine_probes::Log;
using testing_support::near;

namespace {

class CompositeActionTest : public ActionTest {
protected:
    CallFunc* note(const std::string& what) {
        return CallFunc::create([this, what] { m_calls.push_back(what); });
    }
    Log m_calls;
};

TEST_F(CompositeActionTest, ASequenceFrameThatCrossesABoundaryFinishesOneActionAndGoesOnIntoTheNext) {
    start(Sequence::create(
        {MoveBy::create(1.f, Vec2(100, 0)), note("middle"), MoveBy::create(1.f, Vec2(0, 100)), note("end")}));
    frame(0.6f);
    EXPECT_TRUE(near(m_node->getPosition(), Vec2(60, 0)));
    EXPECT_TRUE(m_calls.empty());
    frame(0.6f);  // 1.2 s: the first move is complete and the second has 0.2 s behind it
    EXPECT_TRUE(near(m_node->getPosition(), Vec2(100, 20)));
    EXPECT_EQ(m_calls, Log{"middle"});
    // At 1.8 s the second move has 0.8 s behind it. The last frame reaches 2.4 s, past the 2 s
    // total, and the move still stops at 100.
    frame(0.6f);
    EXPECT_TRUE(near(m_node->getPosition(), Vec2(100, 80)));
    frame(0.6f);
    EXPECT_TRUE(near(m_node->getPosition(), Vec2(100, 100)));
    EXPECT_EQ(m_calls, (Log{"middle", "end"}));
    EXPECT_EQ(m_node->numberOfRunningActions(), 0u);
}

TEST_F(CompositeActionTest, InstantActionsInASequenceRunWhenTheirMomentIsReached) {
    start(Sequence::create({note("first"), DelayTime::create(0.5f), note("second"), DelayTime::create(0.5f),
                            note("third"), note("fourth")}));
    EXPECT_EQ(m_calls, Log{"first"});  // at the first step
    // The two frames reach 0.49 s and 0.51 s, either side of the 0.5 s boundary, so the result
    // does not hang on an exact float comparison.
    frame(0.49f);
    EXPECT_EQ(m_calls, Log{"first"});
    frame(0.02f);
    EXPECT_EQ(m_calls, (Log{"first", "second"}));
    frame(2.f);  // one long frame runs everything left, in order
    EXPECT_EQ(m_calls, (Log{"first", "second", "third", "fourth"}));
    EXPECT_EQ(m_node->numberOfRunningActions(), 0u);
}

TEST_F(CompositeActionTest, NestedSequencesKeepTheirOwnBoundaries) {
    start(Sequence::create({Sequence::create({MoveBy::create(0.5f, Vec2(10, 0)), note("inner")}),
                            MoveBy::create(0.5f, Vec2(0, 10))}));
    // The inner sequence fills the first 0.5 s; the remaining 0.25 s is half of the outer move,
    // hence 5 of its 10.
    frame(0.75f);
    EXPECT_TRUE(near(m_node->getPosition(), Vec2(10, 5)));
    EXPECT_EQ(m_calls, Log{"inner"});
}

TEST_F(CompositeActionTest, ASpawnRunsItsActionsTogetherForTheLongestDuration) {
    start(Spawn::create({MoveBy::create(1.f, Vec2(100, 0)), FadeOut::create(0.5f), note("at once")}));
    EXPECT_EQ(m_calls, Log{"at once"});
    frame(0.3f);
    EXPECT_NEAR(m_node->getPositionX(), 30.f, 1e-3f);
    // The fade is 0.3 / 0.5 = 60% done, which leaves 255 * 0.4 = 102.
    EXPECT_EQ(m_node->getOpacity(), 102);
    frame(0.3f);  // the fade ends inside this frame
    EXPECT_NEAR(m_node->getPositionX(), 60.f, 1e-3f);
    EXPECT_EQ(m_node->getOpacity(), 0);
    m_node->setOpacity(90);  // a finished part no longer touches the node
    frame(0.3f);
    EXPECT_EQ(m_node->getOpacity(), 90);
    frame(0.3f);
    EXPECT_NEAR(m_node->getPositionX(), 100.f, 1e-3f);
    EXPECT_EQ(m_node->numberOfRunningActions(), 0u);
    EXPECT_EQ(m_calls, Log{"at once"});
}

TEST_F(CompositeActionTest, ARepeatCompletesSeveralRoundsInOneLongFrame) {
    int rounds = 0;
    start(Repeat::create(
        Sequence::create({MoveBy::create(0.1f, Vec2(10, 0)), CallFunc::create([&] { ++rounds; })}), 5));
    // 0.35 / 0.1 = 3.5 rounds of 10 units make 35. The next long frame brings 0.7 s against a
    // total of 0.5 s, and the excess must not start a sixth round.
    frame(0.35f);  // three rounds done, the fourth half-way
    EXPECT_EQ(rounds, 3);
    EXPECT_NEAR(m_node->getPositionX(), 35.f, 1e-3f);
    frame(0.35f);  // past the end: the remaining two, and no more
    EXPECT_EQ(rounds, 5);
    EXPECT_NEAR(m_node->getPositionX(), 50.f, 1e-3f);
    EXPECT_EQ(m_node->numberOfRunningActions(), 0u);
}

TEST_F(CompositeActionTest, ARepeatOfAnAbsoluteMoveStartsEachRoundFromItsEnd) {
    m_node->setPosition(0, 0);
    start(Repeat::create(MoveTo::create(1.f, Vec2(100, 0)), 2));
    frame(0.5f);
    EXPECT_NEAR(m_node->getPositionX(), 50.f, 1e-3f);
    // At 1.5 s in all, a second round that began at 0 again would stand at 50.
    frame(1.f);  // the second round goes from 100 to 100
    EXPECT_NEAR(m_node->getPositionX(), 100.f, 1e-3f);
}

TEST_F(CompositeActionTest, RepeatForeverCarriesTheOvershootIntoTheNextRound) {
    int rounds = 0;
    start(RepeatForever::create(
        Sequence::create({MoveBy::create(0.5f, Vec2(10, 0)), CallFunc::create([&] { ++rounds; })})));
    frame(0.3f);
    EXPECT_NEAR(m_node->getPositionX(), 6.f, 1e-3f);
    // Dropping the 0.1 s overshoot would leave the node at 10; carried over, it adds 0.1 / 0.5 *
    // 10 = 2.
    frame(0.3f);  // 0.6 s: one round, then 0.1 s into the next
    EXPECT_EQ(rounds, 1);
    EXPECT_NEAR(m_node->getPositionX(), 12.f, 1e-3f);
    // Five rounds of 0.5 s and 0.2 s of the sixth give 5 * 10 + 4 = 54.
    frames(7, 0.3f);  // 2.7 s
    EXPECT_EQ(rounds, 5);
    EXPECT_NEAR(m_node->getPositionX(), 54.f, 1e-2f);
    EXPECT_EQ(m_node->numberOfRunningActions(), 1u);
}

TEST_F(CompositeActionTest, RepeatForeverRestartsAtMostOncePerFrame) {
    int rounds = 0;
    start(RepeatForever::create(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++rounds; })})));
    frame(1.f);            // ten rounds' worth of time
    EXPECT_EQ(rounds, 2);  // the round that ended, and the restarted one that the overshoot completes
    // The rest of the time is not lost: every later frame restarts once more until it is used up.
    frames(8, 0.001f);
    // Two rounds from the long frame and one from each of the eight short ones make ten, using 1 s
    // of the 1.008 s played. The few milliseconds left are far short of another 0.1 s round, so
    // the next frame adds none.
    EXPECT_EQ(rounds, 10);
    frame(0.001f);
    EXPECT_EQ(rounds, 10);
}

// An action and then its reverse bring the node back to where it started.
TEST_F(CompositeActionTest, AnActionFollowedByItsReverseEndsWhereItBegan) {
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*()> make;
    };
    const Case cases[] = {
        {"MoveBy", [] { return MoveBy::create(1.f, Vec2(30, -40)); }},
        {"ScaleBy", [] { return ScaleBy::create(1.f, 4.f, 0.5f); }},
        {"RotateBy", [] { return RotateBy::create(1.f, 75.f); }},
        {"Sequence",
         [] {
             return Sequence::create({MoveBy::create(0.5f, Vec2(10, 0)), RotateBy::create(0.5f, 30.f),
                                      ScaleBy::create(0.5f, 2.f)});
         }},
        {"Spawn",
         [] {
             return Spawn::create({MoveBy::create(1.f, Vec2(0, 25)), RotateBy::create(0.5f, -45.f)});
         }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.25f, Vec2(5, 5)), 3); }},
        {"EaseIn", [] { return EaseIn::create(MoveBy::create(1.f, Vec2(60, 0)), 2.f); }},
        {"EaseOut", [] { return EaseOut::create(RotateBy::create(1.f, 60.f), 3.f); }},
        {"EaseInOut", [] { return EaseInOut::create(ScaleBy::create(1.f, 3.f), 2.f); }},
        {"DelayTime", [] { return DelayTime::create(0.5f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = makeNode(c.name);
        // Starting values other than 0 and 1 catch a reverse that merely resets the node. The
        // ScaleBy case, for instance, takes the scales from 1.5 to 6 and 0.75 and must bring both
        // back to 1.5.
        node->setPosition(5, 6);
        node->setRotation(10.f);
        node->setScale(1.5f);
        FiniteTimeAction* action = c.make();
        // Taken before the action has run, so the reverse cannot draw on values recorded at a
        // start.
        FiniteTimeAction* back = action->reverse();
        ASSERT_NE(back, nullptr);
        EXPECT_FLOAT_EQ(back->getDuration(), action->getDuration());
        start(Sequence::create({action, back}), node);
        // Seven frames make 3.5 s; the longest case, the 1.5 s sequence with its reverse, needs 3
        // s.
        frames(7, 0.5f);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
        EXPECT_TRUE(near(node->getPosition(), Vec2(5, 6)));
        EXPECT_NEAR(node->getRotation(), 10.f, 1e-3f);
        EXPECT_NEAR(node->getScaleX(), 1.5f, 1e-3f);
        EXPECT_NEAR(node->getScaleY(), 1.5f, 1e-3f);
    }
}

TEST_F(CompositeActionTest, ReversesSwapFadesAndVisibilityAndAbsoluteActionsHaveNone) {
    RefPtr<ActionInterval> fadeIn(FadeIn::create(1.f));
    EXPECT_NE(dynamic_cast<FadeOut*>(fadeIn->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<FadeIn*>(FadeOut::create(1.f)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Hide*>(Show::create()->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<Show*>(Hide::create()->reverse()), nullptr);
    // The curve is swapped along with the move: run backwards, a slow start becomes a slow end.
    EXPECT_NE(dynamic_cast<EaseOut*>(EaseIn::create(MoveBy::create(1.f, Vec2(1, 0)), 2.f)->reverse()),
              nullptr);

    // An absolute action knows its target but not where the node stood before, so it answers null.
    // Sequence::create skips null entries, so such a result put into a sequence would drop out
    // silently.
    EXPECT_EQ(MoveTo::create(1.f, Vec2())->reverse(), nullptr);
    EXPECT_EQ(ScaleTo::create(1.f, 2.f)->reverse(), nullptr);
    EXPECT_EQ(RotateTo::create(1.f, 2.f)->reverse(), nullptr);
    EXPECT_EQ(FadeTo::create(1.f, 2)->reverse(), nullptr);
    EXPECT_EQ(TintTo::create(1.f, 1, 2, 3)->reverse(), nullptr);
    EXPECT_EQ(Place::create(Vec2())->reverse(), nullptr);
    // One part without a reverse leaves the whole composite without one, rather than with a
    // reverse that lacks a step; the wrappers below pass the null on in the same way.
    EXPECT_EQ(Sequence::create({MoveBy::create(1.f, Vec2()), MoveTo::create(1.f, Vec2())})->reverse(),
              nullptr);
    EXPECT_EQ(EaseIn::create(MoveTo::create(1.f, Vec2()), 2.f)->reverse(), nullptr);
    EXPECT_EQ(RepeatForever::create(MoveTo::create(1.f, Vec2()))->reverse(), nullptr);
}

TEST_F(CompositeActionTest, ACopyRunsOnItsOwnWhileTheOriginalRuns) {
    Node* other = makeNode("other");
    auto* original = Sequence::create({MoveBy::create(1.f, Vec2(100, 0)), note("done")});
    start(original);
    frame(0.5f);
    // Copied half-way through the original, yet the copy starts from its own beginning: 0.5 s
    // later it stands at 50 while the original has finished at 100.
    Action* copy = original->copy();
    EXPECT_NE(copy, original);
    // start() plays a zero-length frame, so the original stays at 0.5 s while the copy takes its
    // first step.
    start(copy, other);
    frame(0.5f);
    EXPECT_NEAR(m_node->getPositionX(), 100.f, 1e-3f);
    EXPECT_NEAR(other->getPositionX(), 50.f, 1e-3f);
    EXPECT_EQ(m_calls, Log{"done"});
    frame(0.5f);
    EXPECT_NEAR(other->getPositionX(), 100.f, 1e-3f);
    EXPECT_EQ(m_calls, (Log{"done", "done"}));
}

TEST_F(CompositeActionTest, CopiesOfEveryKindKeepTheirSettings) {
    struct Case {
        const char* name;
        std::function<Action*()> make;
        // Where a new node should stand once the copy is done. In the Repeat case two rounds of 2
        // give 4, so a copy that lost its count would miss it.
        Vec2 end;
    };
    const Case cases[] = {
        {"MoveTo", [] { return MoveTo::create(1.f, Vec2(3, 4)); }, Vec2(3, 4)},
        {"Place", [] { return Place::create(Vec2(-1, 2)); }, Vec2(-1, 2)},
        {"Spawn",
         [] {
             return Spawn::create({MoveBy::create(1.f, Vec2(1, 1)), FadeOut::create(0.5f)});
         },
         Vec2(1, 1)},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.5f, Vec2(2, 0)), 2); }, Vec2(4, 0)},
        {"EaseInOut", [] { return EaseInOut::create(MoveBy::create(1.f, Vec2(0, 9)), 3.f); }, Vec2(0, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = makeNode(c.name);
        start(c.make()->copy(), node);
        frames(3, 0.5f);
        EXPECT_TRUE(near(node->getPosition(), c.end));
    }
}

TEST_F(CompositeActionTest, CompositesOfNothingCannotBeMade) {
    EXPECT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{}), nullptr);
    // The null is skipped, which leaves a spawn with no parts, and that is refused like an empty
    // list.
    EXPECT_EQ(Spawn::create({nullptr}), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(Repeat::create(DelayTime::create(1.f), 0), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2.f), nullptr);
    // Null entries are skipped.
    Sequence* skipping = Sequence::create({nullptr, DelayTime::create(1.f), nullptr});
    ASSERT_NE(skipping, nullptr);
    EXPECT_FLOAT_EQ(skipping->getDuration(), 1.f);
}

}  // namespace
