/*
 * Checks how touches and keypad keys travel from the director's dispatchers to registered
 * delegates: who is offered a touch, who keeps receiving it, and what happens when the delegate
 * list changes in the middle of a dispatch. The test delegates append their calls to one log
 * shared through a pointer, so a single ordered list of strings shows both the order and the
 * recipients. A touch goes through began, moved, and then ended or cancelled, and only delegates
 * that claimed the began call get the later phases.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "support/EngineTest.h"

using namespace engine;
using Log = std::vector<std::string>;
using testing_support::near;

namespace {

// Notes every call as "<name>.<phase><id>" and claims the touches it is told to.
class Delegate : public TouchDelegate {
public:
    Delegate(Log* log, std::string name, bool claimsTouches = true)
        : claims(claimsTouches), m_log(log), m_name(std::move(name)) {}

    // The hook runs before the claim is returned, so a test can add or remove delegates while the
    // dispatcher is still offering the touch. `claims` is read after the hook, so a hook could
    // change the answer too.
    bool onTouchBegan(Touch* touch) override {
        note("began", touch);
        if (onBegan) onBegan(touch);
        return claims;
    }
    void onTouchMoved(Touch* touch) override {
        note("moved", touch);
        if (onMoved) onMoved(touch);
    }
    void onTouchEnded(Touch* touch) override { note("ended", touch); }
    void onTouchCancelled(Touch* touch) override { note("cancelled", touch); }

    // Public so that a test can change the answer between two touches, as when a button takes the
    // first touch and declines the next.
    bool claims;
    std::function<void(Touch*)> onBegan;
    std::function<void(Touch*)> onMoved;
    Vec2 lastLocation;

private:
    // Copies the location in every phase, so lastLocation holds the position of the latest event
    // this delegate received, in design points.
    void note(const char* phase, Touch* touch) {
        m_log->push_back(m_name + "." + phase + std::to_string(touch->getID()));
        lastLocation = touch->getLocation();
    }
    Log* m_log;
    std::string m_name;
};

class TouchDispatcherTest : public testing_support::EngineTest {
protected:
    TouchDispatcher* dispatcher() { return Director::getInstance()->getTouchDispatcher(); }
    Log m_log;
};

TEST_F(TouchDispatcherTest, OffersGoByAscendingPriorityAndLaterRegisteredFirstAmongEquals) {
    Delegate high(&m_log, "high", false), zeroOld(&m_log, "zeroOld", false),
        zeroNew(&m_log, "zeroNew", false), negative(&m_log, "negative", false);
    // The registration order differs from the expected one, so the log matches only if priorities
    // sort the offers: -1 first, then the two zeros with the newer ahead, then 5.
    dispatcher()->addTargetedDelegate(&high, 5, false);
    dispatcher()->addTargetedDelegate(&zeroOld, 0, false);
    dispatcher()->addTargetedDelegate(&zeroNew, 0, false);
    dispatcher()->addTargetedDelegate(&negative, -1, false);
    // A second entry for the same delegate would show up as a repeated negative.began1 in the log.
    dispatcher()->addTargetedDelegate(&negative, -100, false);  // already there: ignored
    dispatcher()->touchBeganAt(1, Vec2(10, 10));
    dispatcher()->touchMovedAt(1, Vec2(11, 10));  // nobody claimed it
    dispatcher()->touchEndedAt(1, Vec2(11, 10));
    EXPECT_EQ(m_log, (Log{"negative.began1", "zeroNew.began1", "zeroOld.began1", "high.began1"}));
}

TEST_F(TouchDispatcherTest, ClaimersGetTheRestOfTheTouchAndASwallowingClaimerEndsTheOffer) {
    struct Case {
        const char* name;
        bool firstClaims, firstSwallows;
        Log expected;
    };
    // Swallowing counts only together with a claim. In the last case first declines, so the offer
    // goes on to second, and first sees neither the move nor the end.
    const Case cases[] = {
        {"swallowing claimer", true, true, {"first.began1", "first.moved1", "first.ended1"}},
        {"sharing claimer",
         true,
         false,
         {"first.began1", "second.began1", "first.moved1", "second.moved1", "first.ended1", "second.ended1"}},
        {"a swallower that does not claim",
         false,
         true,
         {"first.began1", "second.began1", "second.moved1", "second.ended1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.clear();
        Delegate first(&m_log, "first", c.firstClaims), second(&m_log, "second");
        // second is registered first but has the higher number, so first is still asked before it.
        // second swallows in all three cases, which changes nothing because it is last in line.
        dispatcher()->addTargetedDelegate(&second, 1, true);
        dispatcher()->addTargetedDelegate(&first, 0, c.firstSwallows);
        dispatcher()->touchBeganAt(1, Vec2());
        dispatcher()->touchMovedAt(1, Vec2(1, 1));
        dispatcher()->touchEndedAt(1, Vec2(1, 1));
        dispatcher()->touchMovedAt(1, Vec2(2, 2));  // after the end: goes nowhere
        EXPECT_EQ(m_log, c.expected);
        // Both delegates are destroyed at the end of this iteration while the dispatcher lives on
        // to the next, so they must be taken out here.
        dispatcher()->removeAllDelegates();
    }
}

TEST_F(TouchDispatcherTest, SeveralTouchesAreRoutedEachToItsOwnClaimer) {
    Delegate left(&m_log, "left"), right(&m_log, "right");
    dispatcher()->addTargetedDelegate(&left, 0, true);
    dispatcher()->addTargetedDelegate(&right, 1, true);
    dispatcher()->touchBeganAt(1, Vec2(10, 10));  // left claims and swallows it
    // With left gone, touch 2 can be claimed by right. Touch 1 stays in the active count although
    // its only claimer has left, hence the 2 below.
    dispatcher()->removeDelegate(&left);
    dispatcher()->touchBeganAt(2, Vec2(900, 10));  // so the second goes to right
    dispatcher()->addTargetedDelegate(&left, 0, true);
    EXPECT_EQ(dispatcher()->activeTouchCount(), 2u);
    m_log.clear();
    dispatcher()->touchMovedAt(2, Vec2(901, 10));
    dispatcher()->touchCancelledAt(2, Vec2(901, 10));
    // No claimer is left to hear of this end, but it must still be processed to bring the active
    // count down to 0.
    dispatcher()->touchEndedAt(1, Vec2(10, 11));
    // left was removed and re-added: its claim on touch 1 went with the removal.
    EXPECT_EQ(m_log, (Log{"right.moved2", "right.cancelled2"}));
    EXPECT_EQ(dispatcher()->activeTouchCount(), 0u);
}

TEST_F(TouchDispatcherTest, ADelegateRemovedDuringDispatchGetsNothingMore) {
    Delegate first(&m_log, "first", false), second(&m_log, "second");
    Delegate third(&m_log, "third", false);
    dispatcher()->addTargetedDelegate(&third, 2, false);
    dispatcher()->addTargetedDelegate(&second, 1, false);
    dispatcher()->addTargetedDelegate(&first, 0, false);
    // first takes the next in line away; second removes itself on its first move.
    first.onBegan = [&](Touch*) { dispatcher()->removeDelegate(&third); };
    second.onMoved = [&](Touch*) { dispatcher()->removeDelegate(&second); };
    // third is taken away after first's turn and before its own, so this one offer reaches first
    // and second and stops short of third.
    dispatcher()->touchBeganAt(3, Vec2());
    dispatcher()->touchMovedAt(3, Vec2(1, 0));
    // second gave up its claim during the previous move, so neither this move nor the end finds a
    // recipient.
    dispatcher()->touchMovedAt(3, Vec2(2, 0));
    dispatcher()->touchEndedAt(3, Vec2(2, 0));
    EXPECT_EQ(m_log, (Log{"first.began3", "second.began3", "second.moved3"}));
}

TEST_F(TouchDispatcherTest, ADelegateAddedDuringDispatchTakesPartFromTheNextEvent) {
    Delegate first(&m_log, "first"), late(&m_log, "late");
    dispatcher()->addTargetedDelegate(&first, 1, false);
    // late's priority puts it behind first, at a place the running offer has not reached yet. It
    // must miss touch 1 all the same and be offered touch 2.
    first.onBegan = [&](Touch*) { dispatcher()->addTargetedDelegate(&late, 2, false); };
    dispatcher()->touchBeganAt(1, Vec2());
    dispatcher()->touchEndedAt(1, Vec2());
    // Clears the hook so that touch 2 does not try to register late a second time.
    first.onBegan = nullptr;
    dispatcher()->touchBeganAt(2, Vec2());
    EXPECT_EQ(m_log, (Log{"first.began1", "first.ended1", "first.began2", "late.began2"}));
}

TEST_F(TouchDispatcherTest, ABeginForATouchStillDownCancelsTheOldOneForItsClaimers) {
    Delegate button(&m_log, "button"), below(&m_log, "below");
    dispatcher()->addTargetedDelegate(&below, 1, true);
    dispatcher()->addTargetedDelegate(&button, 0, true);
    dispatcher()->touchBeganAt(1, Vec2(10, 10));  // button claims it; then its end is lost
    button.claims = false;
    // A began for an id that is still down first sends cancelled to button, the claimer of the old
    // touch, and then offers the new touch from the start. button declines this time, so below
    // gets it and its later phases.
    dispatcher()->touchBeganAt(1, Vec2(500, 10));  // the same id again, somewhere button declines
    dispatcher()->touchMovedAt(1, Vec2(501, 10));
    dispatcher()->touchEndedAt(1, Vec2(501, 10));
    EXPECT_EQ(m_log, (Log{"button.began1", "button.cancelled1", "button.began1", "below.began1",
                          "below.moved1", "below.ended1"}));
}

TEST_F(TouchDispatcherTest, ViewPixelsAreConvertedToDesignPointsAndKeepTheirPreviousLocation) {
    // A design height of 307 covers 614 view pixels, so lengths are halved on the way to design
    // points. The y axis is flipped as well: view y grows downwards and design y upwards, so pixel
    // (100, 614) on the bottom edge becomes point (50, 0).
    GLView::getShared()->setDesignResolutionSize(512, 307, ResolutionPolicy::NO_BORDER);  // half the frame
    Delegate d(&m_log, "d");
    Vec2 previous, delta;
    // Samples the touch inside the callback, when its previous location is that of the event
    // before. Going from (0, 307) to (50, 0) gives a delta of (50, -307).
    d.onMoved = [&](Touch* t) {
        previous = t->getPreviousLocation();
        delta = t->getDelta();
    };
    dispatcher()->addTargetedDelegate(&d, 0, true);
    dispatcher()->touchBegan(1, Vec2(0, 0));  // the top-left pixel
    EXPECT_TRUE(near(d.lastLocation, Vec2(0, 307)));
    dispatcher()->touchMoved(1, Vec2(100, 614));
    EXPECT_TRUE(near(d.lastLocation, Vec2(50, 0)));
    EXPECT_TRUE(near(previous, Vec2(0, 307)));
    EXPECT_TRUE(near(delta, Vec2(50, -307)));
    Touch* touch = dispatcher()->getActiveTouch(1);
    ASSERT_NE(touch, nullptr);
    EXPECT_TRUE(near(touch->getLocationInView(), Vec2(100, 614)));
    EXPECT_TRUE(near(touch->getPreviousLocationInView(), Vec2(0, 0)));
    // Design-point injection fills in the view position.
    dispatcher()->touchMovedAt(1, Vec2(256, 153.5f));
    // 153.5 is half of 307, so the flip leaves y in the middle, and doubling (256, 153.5) gives
    // pixel (512, 307).
    EXPECT_TRUE(near(touch->getLocationInView(), Vec2(512, 307)));
}

TEST_F(TouchDispatcherTest, WithDispatchOffTouchesAreTrackedButNotDeliveredAndClaimsEndWithThem) {
    Delegate d(&m_log, "d"), other(&m_log, "other");
    dispatcher()->addTargetedDelegate(&d, 0, true);
    dispatcher()->addTargetedDelegate(&other, 1, true);
    dispatcher()->touchBeganAt(1, Vec2());  // d claims it
    dispatcher()->setDispatchEvents(false);
    // Begins while delivery is off, so it counts as active but is offered to nobody and gets no
    // claimer.
    dispatcher()->touchBeganAt(2, Vec2());
    EXPECT_EQ(dispatcher()->activeTouchCount(), 2u);
    // d is not told of this end, yet its claim must go with it. A leftover claim would send d the
    // end of the next touch 1, which it declines.
    dispatcher()->touchEndedAt(1, Vec2());
    dispatcher()->touchEndedAt(2, Vec2());
    dispatcher()->setDispatchEvents(true);
    d.claims = false;
    dispatcher()->touchBeganAt(1, Vec2());  // a new touch 1 that d declines
    dispatcher()->touchEndedAt(1, Vec2());
    EXPECT_EQ(m_log, (Log{"d.began1", "d.began1", "other.began1", "other.ended1"}));
}

// Logs keypad calls in the same shared-log style as the touch delegate. The back key has a hook
// that runs after the entry is written, so a delegate that removes itself there is still in the
// log.
class Keys : public KeypadDelegate {
public:
    Keys(Log* log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void keyBackClicked() override {
        m_log->push_back(m_name + ".back");
        if (onBack) onBack();
    }
    void keyMenuClicked() override { m_log->push_back(m_name + ".menu"); }
    std::function<void()> onBack;

private:
    Log* m_log;
    std::string m_name;
};

TEST_F(TouchDispatcherTest, KeysReachEveryDelegateInOrderAndRemovalDuringDispatchIsSafe) {
    KeypadDispatcher* keypad = Director::getInstance()->getKeypadDispatcher();
    Keys a(&m_log, "a"), b(&m_log, "b"), c(&m_log, "c");
    keypad->addDelegate(&a);
    keypad->addDelegate(&b);
    keypad->addDelegate(&c);
    // Removes b before its turn and then a while a's own callback is running. The loop has to
    // survive both and still reach c.
    a.onBack = [&] {
        keypad->removeDelegate(&b);
        keypad->removeDelegate(&a);
    };
    // The result is true while delegates are there to take the key, and false once
    // removeAllDelegates() has emptied the list.
    EXPECT_TRUE(keypad->dispatchKeypad(KeyCode::BACK));
    EXPECT_TRUE(keypad->dispatchKeypad(KeyCode::MENU));
    EXPECT_EQ(m_log, (Log{"a.back", "c.back", "c.menu"}));
    keypad->removeAllDelegates();
    EXPECT_FALSE(keypad->dispatchKeypad(KeyCode::BACK));
}

}  // namespace
