/*
 * Drives a scroll view with simulated fingers and frames, and checks its offset, its delegate
 * calls and the clip rectangles it applies. The fixture puts one vertical view in the scene; tests
 * press, move and release a finger, then call settle() to run frames until the glide, bounce or
 * easing has ended. Offsets run from -700, where the top of the content shows, to 0, where the
 * bottom shows, because the window is 300 high and the content 1000. A drag begins with a move
 * that passes a threshold and shifts nothing, so expected distances leave that first move out.
 */
#include <cmath>
#include <string>
#include <vector>

#include "UiTest.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using testing_support::near;

namespace {

// Reads the offset during the call, so a test can tell whether the content had already moved when
// the delegate was told.
class CountingDelegate : public ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView* view) override {
        ++m_calls;
        m_lastOffset = view->getContentOffset();
    }
    int m_calls = 0;
    Vec2 m_lastOffset;
};

// Logs what it is offered; claims and swallows every touch, like the layer router.
class Router : public TouchDelegate {
public:
    explicit Router(std::vector<std::string>* log) : m_log(log) {}
    bool onTouchBegan(Touch*) override {
        m_log->push_back("router began");
        return true;
    }
    void onTouchMoved(Touch*) override { m_log->push_back("router moved"); }
    void onTouchEnded(Touch*) override { m_log->push_back("router ended"); }

private:
    std::vector<std::string>* m_log;
};

// A vertical 200 x 300 window at (100, 100) onto content 1000 high, scrolled to the middle.
class ScrollViewTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        m_view = ScrollView::create(Size(200.f, 300.f));
        m_view->setPosition(Vec2(100.f, 100.f));
        m_view->setDirection(ScrollDirection::VERTICAL);
        m_view->setContainerSize(Size(200.f, 1000.f));
        // Halfway between the ends at 300 - 1000 = -700 and 0, which leaves 350 of travel either
        // way.
        m_view->setContentOffset(Vec2(0.f, -350.f));
        // Attached after the first offset is set, so placing the content is not counted.
        m_view->setDelegate(&m_delegate);
        scene()->addChild(m_view);
    }

    float offsetY() const { return m_view->getContentOffset().y; }

    // Runs frames until the content rests; the offsets seen after each frame.
    std::vector<float> settle(int maxFrames = 600) {
        // Stays empty if the view is already at rest. The frame limit, ten seconds at 60 frames a
        // second, keeps a view that never settles from hanging the test.
        std::vector<float> seen;
        for (int i = 0; i < maxFrames && m_view->isScrolling(); ++i) {
            frame();
            seen.push_back(offsetY());
        }
        return seen;
    }

    ScrollView* m_view = nullptr;
    CountingDelegate m_delegate;
    const Vec2 m_inside{200.f, 250.f};
};

TEST_F(ScrollViewTest, AFingerMustPassTheThresholdBeforeTheContentFollows) {
    struct Case {
        const char* name;
        std::vector<Vec2> moves;  // finger positions relative to where it went down
        Vec2 contentMoved;
        bool isDrag;
    };
    // Expected movement is measured from the move that passed the threshold, not from where the
    // finger went down. In the third row the finger passes at 25, goes to 45 and returns to 40, so
    // the content ends 40 - 25 = 15 up. A sideways move still counts as a drag on a vertical view,
    // though nothing shifts.
    const Case cases[] = {
        {"wobble inside the threshold", {{0.f, 6.f}, {0.f, -4.f}, {9.f, 0.f}}, {0.f, 0.f}, false},
        {"the move that passes it moves nothing", {{0.f, 25.f}}, {0.f, 0.f}, true},
        {"later moves are followed", {{0.f, 25.f}, {0.f, 45.f}, {0.f, 40.f}}, {0.f, 15.f}, true},
        {"sideways on a vertical view", {{25.f, 0.f}, {60.f, 0.f}}, {0.f, 0.f}, true},
        {"only the vertical part of a slant", {{0.f, -25.f}, {30.f, -55.f}}, {0.f, -30.f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows share one view, so each starts again from the middle.
        m_view->setContentOffset(Vec2(0.f, -350.f));
        const Vec2 before = m_view->getContentOffset();
        down(m_inside);
        for (const Vec2& to : c.moves) {
            frame();
            move(m_inside + to);
        }
        EXPECT_TRUE(near(m_view->getContentOffset() - before, c.contentMoved));
        EXPECT_EQ(m_view->isTouchMoved(), c.isDrag);
        frames(10);  // hold still, so the release does not glide
        up(m_inside + c.moves.back());
        settle();
        // Checked again after the release: neither a late glide nor a bounce may add to the
        // distance.
        EXPECT_TRUE(near(m_view->getContentOffset() - before, c.contentMoved));
    }
}

TEST_F(ScrollViewTest, DraggingMovesTheContainerAndTellsTheDelegate) {
    down(m_inside);
    // Uses up the threshold, so the four moves of 30 below are followed in full: -350 + 120 =
    // -230.
    move(m_inside + Vec2(0.f, 20.f));
    const int callsBefore = m_delegate.m_calls;
    for (int i = 1; i <= 4; ++i) {
        frame();
        move(m_inside + Vec2(0.f, 20.f + 30.f * static_cast<float>(i)));
    }
    EXPECT_FLOAT_EQ(offsetY(), -350.f + 120.f);
    EXPECT_EQ(m_view->getContainer()->getPosition(), m_view->getContentOffset());
    // One call per move; the frames run in between must not report anything while the finger
    // rests.
    EXPECT_EQ(m_delegate.m_calls - callsBefore, 4);
    EXPECT_FLOAT_EQ(m_delegate.m_lastOffset.y, -230.f);
}

TEST_F(ScrollViewTest, AReleasedDragGlidesOnSlowingDownAndStops) {
    // Near the top end, so an upward drag has some 600 points of room and the glide can die out
    // before it meets the end at 0.
    m_view->setContentOffset(Vec2(0.f, -650.f));
    drag(m_inside, m_inside + Vec2(0.f, 100.f), 5);
    const float released = offsetY();
    const std::vector<float> glide = settle();

    // Guards the reads of glide[0] and glide[1] below, and makes sure there are enough steps to
    // compare.
    ASSERT_GT(glide.size(), 5u);
    EXPECT_GT(glide.back(), released + 50.f);
    float lastStep = glide[1] - glide[0];
    for (std::size_t i = 2; i < glide.size(); ++i) {
        const float step = glide[i] - glide[i - 1];
        EXPECT_GE(step, 0.f) << "frame " << i;
        // No step may be longer than the one before it; the small margin absorbs float rounding.
        EXPECT_LE(step, lastStep + 1e-3f) << "frame " << i;
        lastStep = step;
    }
    EXPECT_FALSE(m_view->isScrolling());
    // Ending within the bounds shows that friction stopped the glide, with no bounce involved.
    EXPECT_LE(glide.back(), m_view->maxContainerOffset().y);
}

TEST_F(ScrollViewTest, ContentPulledPastAnEndComesBack) {
    struct Case {
        const char* name;
        float startOffset;
        float pull;
        float end;
    };
    // Held past an end (the content follows the finger all the way), then let go.
    const Case held[] = {
        {"past the bottom end", 0.f, 150.f, 0.f},
        {"past the top end", -700.f, -150.f, -700.f},
    };
    for (const Case& c : held) {
        SCOPED_TRACE(c.name);
        m_view->setContentOffset(Vec2(0.f, c.startOffset));
        // The last argument leaves the finger down, so the offset can be checked while the content
        // is held past its end.
        drag(m_inside, m_inside + Vec2(0.f, c.pull), 10, false);
        frames(10);
        // With a pull of 150 from 0, the first 15 pass the threshold and the other 135 are
        // followed one to one, with no resistance past the end. The other row reaches -700 - 135 =
        // -835.
        EXPECT_FLOAT_EQ(offsetY(), c.startOffset + c.pull * 0.9f);  // the first tenth passed the threshold
        up(m_inside + Vec2(0.f, c.pull));
        const std::vector<float> back = settle();
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(back.empty());
        for (std::size_t i = 1; i < back.size(); ++i)
            EXPECT_LE(std::fabs(back[i] - c.end), std::fabs(back[i - 1] - c.end));
        // One frame is a sixtieth of a second; three frames of slack cover the start and end of
        // the animation.
        EXPECT_LE(back.size() / 60.f, ScrollView::ANIMATION_DURATION + 3.f / 60.f);
        EXPECT_NEAR(offsetY(), c.end, 1e-3f);
    }

    // Flicked at an end: the glide runs past it by at most the inset, then eases back.
    const float inset = ScrollView::BOUNCE_INSET_RATIO * 300.f;
    m_view->setContentOffset(Vec2(0.f, -200.f));
    // Four steps of 50, the first spent on the threshold, bring the content to -200 + 150 = -50.
    // It is let go inside the bounds, so whatever runs past 0 comes from the glide and not from
    // the finger.
    drag(m_inside, m_inside + Vec2(0.f, 200.f), 4);
    ASSERT_LT(offsetY(), 0.f);  // still inside when let go
    const std::vector<float> glide = settle();
    float furthest = 0.f;
    for (float offset : glide)
        furthest = std::max(furthest, offset);
    // Proves that the glide did cross the end; without this, a view that simply stopped at 0 would
    // satisfy the limit below.
    EXPECT_GT(furthest, 1.f);
    EXPECT_LE(furthest, inset + 1e-3f);
    EXPECT_NEAR(offsetY(), 0.f, 1e-3f);
    EXPECT_FALSE(m_view->isScrolling());
}

TEST_F(ScrollViewTest, AViewThatDoesNotBounceStopsAtItsEnds) {
    m_view->setBounceable(false);
    m_view->setContentOffset(Vec2(0.f, -100.f));
    // The finger asks for -100 + 150 = 50, but without bounce the content is held at 0 even during
    // the drag.
    drag(m_inside, m_inside + Vec2(0.f, 200.f), 4, false);
    EXPECT_FLOAT_EQ(offsetY(), 0.f);
    up(m_inside + Vec2(0.f, 200.f));
    for (float offset : settle())
        EXPECT_FLOAT_EQ(offset, 0.f);

    // The limit applies to offsets set from code as well as to dragging: -900 becomes -700.
    m_view->setContentOffset(Vec2(0.f, -900.f));
    EXPECT_FLOAT_EQ(offsetY(), -700.f);
}

TEST_F(ScrollViewTest, OnlyAFingerThatBeginsInsideTheVisibleWindowIsTaken) {
    struct Case {
        const char* name;
        Vec2 at;
        bool hidden;
        bool touchEnabled;
        bool taken;
    };
    // The window covers 100 to 300 across and 100 to 400 up, so (300, 400) is its far corner and
    // still counts as inside, while x = 99 misses by one point.
    const Case cases[] = {
        {"inside", {150.f, 150.f}, false, true, true},
        {"on the window's edge", {300.f, 400.f}, false, true, true},
        {"outside", {99.f, 150.f}, false, true, false},
        {"in a hidden parent", {150.f, 150.f}, true, true, false},
        {"touch disabled", {150.f, 150.f}, false, false, false},
    };
    Node* parent = Node::create();
    scene()->addChild(parent);
    // Moves the view under a parent that can be hidden, without the cleanup that a final removal
    // would do.
    m_view->removeFromParentAndCleanup(false);
    parent->addChild(m_view);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        parent->setVisible(!c.hidden);
        m_view->setTouchEnabled(c.touchEnabled);
        down(c.at);
        // isDragging() already holds when the finger lands, before any move; isTouchMoved() is the
        // one that waits for the threshold.
        EXPECT_EQ(m_view->isDragging(), c.taken);
        up(c.at);
    }

    // A second finger is not taken while the first is down.
    m_view->setTouchEnabled(true);
    parent->setVisible(true);
    down(m_inside, 1);
    down(m_inside, 2);
    // Enough to pass the threshold, so the next move would shift the content by 20 if the second
    // finger were followed.
    move(m_inside + Vec2(0.f, 80.f), 2);
    move(m_inside + Vec2(0.f, 100.f), 2);
    EXPECT_FLOAT_EQ(offsetY(), -350.f);
}

TEST_F(ScrollViewTest, SeesEachTouchBeforeAnEarlierRouterWithoutTakingIt) {
    std::vector<std::string> log;
    Router router(&log);
    // The view leaves first so that the router can register ahead of it.
    m_view->removeFromParentAndCleanup(false);
    touches().addTargetedDelegate(&router, 0, true);
    scene()->addChild(m_view);  // registers after the router, as views entering later do

    down(m_inside);
    EXPECT_TRUE(m_view->isDragging());  // offered first: the router swallows what it gets
    move(m_inside + Vec2(0.f, 30.f));
    up(m_inside + Vec2(0.f, 30.f));
    // The router must still get the whole touch, although the view saw it first and followed it.
    EXPECT_EQ(log, (std::vector<std::string>{"router began", "router moved", "router ended"}));

    // Gone from the scene, the view takes nothing more.
    m_view->removeFromParentAndCleanup(false);
    down(m_inside);
    EXPECT_FALSE(m_view->isDragging());
    up(m_inside);
    // The router lives on the stack, so it has to be unregistered before the test returns.
    touches().removeDelegate(&router);
}

TEST_F(ScrollViewTest, DrawingIsClippedToTheWindowNestedClipsIntersect) {
    // The inner view reaches past the outer window on the right and the top.
    ScrollView* inner = ScrollView::create(Size(200.f, 100.f));
    inner->setPosition(Vec2(150.f, 250.f));
    // At offset 0 the container's origin lies on the window's corner, so the inner view starts at
    // (100 + 150, 100 + 250) = (250, 350).
    m_view->setContentOffset(Vec2(0.f, 0.f));
    m_view->getContainer()->addChild(inner);
    // A scaled parent scales the window too.
    Node* scaled = Node::create();
    scaled->setScale(2.f);
    scaled->setPosition(Vec2(10.f, 20.f));
    scene()->addChild(scaled);
    ScrollView* small = ScrollView::create(Size(50.f, 40.f));
    small->setPosition(Vec2(5.f, 5.f));
    scaled->addChild(small);

    frame();
    // Clips in the order they are applied. The inner view would reach (450, 450) but is cut at the
    // outer corner (300, 400), leaving 50 x 50. When it is done the outer clip must come back, or
    // later content of the outer view would be cut too. The scaled view starts at 10 + 2 * 5 = 20
    // and 20 + 2 * 5 = 30, with its size doubled.
    const std::vector<Rect> expected = {
        Rect(100.f, 100.f, 200.f, 300.f),  // outer
        Rect(250.f, 350.f, 50.f, 50.f),    // inner within outer
        Rect(100.f, 100.f, 200.f, 300.f),  // back to outer
        Rect(),                            // clipping off
        Rect(20.f, 30.f, 100.f, 80.f),     // the scaled view
        Rect(),
    };
    const std::vector<Rect>& applied = renderer().getAppliedClips();
    ASSERT_EQ(applied.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(near(applied[i], expected[i])) << "clip " << i;
    EXPECT_FALSE(renderer().isClipping());

    m_view->setClippingToBounds(false);
    inner->setClippingToBounds(false);
    small->setClippingToBounds(false);
    frame();
    // Empty after a frame that did clip, so the list has to cover the latest frame alone.
    EXPECT_TRUE(renderer().getAppliedClips().empty());
}

TEST_F(ScrollViewTest, AnAnimatedOffsetEasesThereAndReportsEveryStep) {
    m_view->setContentOffset(Vec2(0.f, -400.f), true);
    // The call starts the easing but must not move the content before the next frame.
    EXPECT_FLOAT_EQ(offsetY(), -350.f);
    const int callsBefore = m_delegate.m_calls;
    const std::vector<float> steps = settle();
    ASSERT_FALSE(steps.empty());
    EXPECT_LE(steps.size() / 60.f, ScrollView::ANIMATION_DURATION + 3.f / 60.f);
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_LE(steps[i], steps[i - 1]);
    EXPECT_FLOAT_EQ(steps.back(), -400.f);
    // Allows one frame without a report, so this asks for a call on nearly every frame and not
    // just at the end.
    EXPECT_GE(m_delegate.m_calls - callsBefore, static_cast<int>(steps.size()) - 1);
    EXPECT_FLOAT_EQ(m_delegate.m_lastOffset.y, -400.f);

    // A new touch stops the easing where it is.
    m_view->setContentOffset(Vec2(0.f, -600.f), true);
    // Only a few frames, so the easing is still under way when the finger lands.
    frames(3);
    down(m_inside);
    const float stopped = offsetY();
    frames(20);
    EXPECT_FLOAT_EQ(offsetY(), stopped);
    EXPECT_GT(stopped, -600.f);
    up(m_inside);
}

TEST_F(ScrollViewTest, OffsetBoundsKeepShortContentAtTheTopLeft) {
    struct Case {
        Size content;
        Vec2 min;
        Vec2 max;
    };
    // Where content is larger than the window, the lower bound is window minus content: 300 - 1000
    // = -700, or 200 - 500 = -300 across. Where it is shorter, both bounds meet: at 300 - 100 =
    // 200 vertically, which puts it at the top, and at 0 across, which puts it at the left.
    const Case cases[] = {
        {{200.f, 1000.f}, {0.f, -700.f}, {0.f, 0.f}},
        {{200.f, 100.f}, {0.f, 200.f}, {0.f, 200.f}},
        {{500.f, 100.f}, {-300.f, 200.f}, {0.f, 200.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.content.width << " x " << c.content.height);
        m_view->setContainerSize(c.content);
        EXPECT_TRUE(near(m_view->minContainerOffset(), c.min));
        EXPECT_TRUE(near(m_view->maxContainerOffset(), c.max));
    }
    // Short content dragged anywhere settles back at the top.
    m_view->setDirection(ScrollDirection::BOTH);
    m_view->setContainerSize(Size(100.f, 100.f));
    m_view->setContentOffset(Vec2(0.f, 0.f));
    drag(m_inside, m_inside + Vec2(-60.f, -90.f), 6);
    settle();
    // 100 x 100 content is short both ways, so a single resting place remains: x = 0 and y = 300 -
    // 100 = 200.
    EXPECT_TRUE(near(m_view->getContentOffset(), Vec2(0.f, 200.f)));
}

}  // namespace
