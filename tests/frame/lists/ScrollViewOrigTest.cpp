/*
 * Drives a ScrollViewOrig with made-up touches and single frames, and reads the content offset
 * after them. A touch has to travel past a threshold before it drags; on release the last step
 * carries on as a fling, and content left past an end is brought back. Since flings and animations
 * advance by frames, the tests step them and compare exact offsets. Other tests cover which
 * touches the view claims, its container, the visibility of nodes and clipping. An offset of 0
 * puts the bottom of the content at the bottom of the view, and more negative offsets show higher
 * parts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Create.h"
#include "engine/nodes/LayerColor.h"
#include "engine/render/null/NullRenderer.h"
#include "frame/Layer.h"
#include "frame/lists/ScrollViewOrig.h"
#include "frame/widgets/ScissorNode.h"
#include "frame/widgets/WidgetTest.h"

using namespace engine;

namespace {

// Counts the scroll notifications.
class ScrollCounter : public ScrollViewOrigDelegate {
public:
    void scrollViewDidScroll(ScrollViewOrig*) override { ++scrolls; }
    void scrollViewDidZoom(ScrollViewOrig*) override { ++zooms; }
    int scrolls = 0;
    int zooms = 0;
};

// A layer under the list that logs the touches reaching it.
class Beneath : public Layer {
public:
    static Beneath* create() { return createWithInit<Beneath>(); }
    bool onTouchBegan(Touch* touch) override {
        // Counted before the base class decides about the touch, so a touch that gets past the
        // view is seen either way.
        ++touches;
        return Layer::onTouchBegan(touch);
    }
    int touches = 0;
};

// A vertical list, 300 x 200 at (100, 100), over content 300 x 1000 that starts at the top
// (offset y = 200 - 1000 = -800).
class ScrollViewOrigTest : public WidgetTest {
protected:
    static constexpr float TOP = -800.f;

    void SetUp() override {
        WidgetTest::SetUp();
        m_beneath = Beneath::create();
        m_beneath->setPosition(512, 307);
        m_scene->addChild(m_beneath);
        m_view = ScrollViewOrig::create(Size(300, 200));
        ASSERT_NE(m_view, nullptr);
        m_view->setAnchorPoint(Vec2(0, 0));
        m_view->setPosition(100, 100);
        m_view->setDirection(ScrollViewOrigDirection::VERTICAL);
        m_view->setContentSize(Size(300, 1000));
        // The content size is set first, since the offset of the top depends on it. The delegate
        // comes after both, so placing the content adds nothing to the counter.
        m_view->setContentOffset(Vec2(0, TOP));
        m_view->setDelegate(&m_counter);
        m_scene->addChild(m_view);
    }
    float offsetY() const { return m_view->getContentOffset().y; }
    // A finger down at (250, 200), moved by the given steps, then lifted where it is.
    void drag(std::initializer_list<float> steps, bool lift = true) {
        float y = 200.f;
        touchDown(1, 250, y);
        // Steps are relative to the last position and make one move each: {25, 40} moves the
        // finger to 225, then 265. With lift false the finger stays down, so the test can go on
        // with the same gesture.
        for (float step : steps) {
            y += step;
            touchMove(1, 250, y);
        }
        if (lift) touchUp(1, 250, y);
    }

    Beneath* m_beneath = nullptr;
    ScrollViewOrig* m_view = nullptr;
    ScrollCounter m_counter;
};

TEST_F(ScrollViewOrigTest, AViewHasItsOwnContainerAndItsChildrenGoIntoIt) {
    ScrollViewOrig* plain = ScrollViewOrig::create();
    EXPECT_EQ(plain->getViewSize(), Size(200, 200));
    EXPECT_EQ(plain->getContentSize(), Size(200, 200));
    EXPECT_EQ(plain->getDirection(), ScrollViewOrigDirection::BOTH);
    EXPECT_TRUE(plain->isBounceable());
    EXPECT_TRUE(plain->isClippingToBounds());
    Node* child = Node::create();
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_view->addChild(child, 3, 7);
    EXPECT_EQ(child->getParent(), m_view->getContainer());
    // The view resets a child's anchor to its lower left corner, whatever was set before.
    EXPECT_EQ(child->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(child->getZOrder(), 3);
    EXPECT_EQ(child->getTag(), 7);
    EXPECT_EQ(m_view->getContainerSize(), Size(300, 1000));
    EXPECT_EQ(m_view->getViewSize(), Size(300, 200));
    EXPECT_EQ(m_view->getContentSize(), Size(300, 200));  // the view's own size stays the window

    Node* other = Node::create();
    // The new container takes the place of the old one, so the view still has one child. A null
    // container is ignored.
    m_view->setContainer(other);
    EXPECT_EQ(m_view->getContainer(), other);
    EXPECT_EQ(m_view->getChildrenCount(), 1u);
    m_view->setContainer(nullptr);
    EXPECT_EQ(m_view->getContainer(), other);
}

TEST_F(ScrollViewOrigTest, ADragBelowTheThresholdNeitherMovesNorFlings) {
    // The finger ends 15 points from where it went down, still short of the threshold; the 25 used
    // by other tests is past it. The frames that follow show that the release left no fling
    // behind.
    drag({8, 7});  // 15 points
    EXPECT_FLOAT_EQ(offsetY(), TOP);
    frames(10);
    EXPECT_FLOAT_EQ(offsetY(), TOP);
    EXPECT_FALSE(m_view->isDragging());
}

TEST_F(ScrollViewOrigTest, TheMovePastTheThresholdOnlyStartsTheDragAndTheNextOneMoves) {
    // The 25 points that start the drag are not made up for later: the finger is now at 225, and
    // going to 235 moves the content by 10, not 35.
    drag({25}, false);
    EXPECT_FLOAT_EQ(offsetY(), TOP);
    EXPECT_TRUE(m_view->isTouchMoved());
    touchMove(1, 250, 235);  // 10 more
    EXPECT_FLOAT_EQ(offsetY(), TOP + 10);
    touchMove(1, 260, 230);  // sideways parts are dropped in a vertical view
    EXPECT_FLOAT_EQ(offsetY(), TOP + 5);
    EXPECT_FLOAT_EQ(m_view->getContentOffset().x, 0.f);
    touchCancel(1, 260, 230);
    EXPECT_FALSE(m_view->isDragging());
}

TEST_F(ScrollViewOrigTest, AReleasedDragFlingsWithItsLastStepDecayingByFivePercentAFrame) {
    // Starting in the middle leaves room on both sides, so neither end cuts the first steps.
    m_view->setContentOffset(Vec2(0, -500));
    drag({25, 40});
    const float start = offsetY();
    // The 25 starts the drag and the 40 moves the content: -500 + 40 = -460.
    EXPECT_FLOAT_EQ(start, -460.f);
    std::vector<float> steps;
    float last = start;
    for (int i = 0; i < 3; ++i) {
        frame();
        steps.push_back(offsetY() - last);
        last = offsetY();
    }
    EXPECT_NEAR(steps[0], 40.f, 1e-3);
    // 40 x 0.95 = 38, and 38 x 0.95 = 36.1 in the next frame.
    EXPECT_NEAR(steps[1], 38.f, 1e-3);
    EXPECT_NEAR(steps[2], 36.1f, 1e-3);
    // Left alone, the steps would add up to nearly 40 / 0.05 = 800 points, more than the 460 left
    // before offset 0, so the end of the content comes into play too.
    frames(120);  // the step falls under a point, then the content settles
    EXPECT_LE(offsetY(), 0.f);
    EXPECT_GE(offsetY(), TOP);
    const float rest = offsetY();
    frames(20);
    EXPECT_FLOAT_EQ(offsetY(), rest);
}

TEST_F(ScrollViewOrigTest, PulledPastTheStartItBouncesToTheInsetThenEasesBack) {
    touchDown(1, 250, 290);
    touchMove(1, 250, 265);
    // The move to 265 starts the drag; this one is 150 points and is followed in full, as a
    // bounceable view does not hold the content at its end during a drag.
    touchMove(1, 250, 115);  // the content follows the finger down past the top
    touchUp(1, 250, 115);
    EXPECT_FLOAT_EQ(offsetY(), TOP - 150);
    // The fling would go on by another 150 points, but 0.2 x 200 = 40 is as far past the end as it
    // may be.
    frame();  // the first fling step stops at 0.2 of the view height past the end
    EXPECT_FLOAT_EQ(offsetY(), TOP - 40);
    frames(12);  // 0.2 s
    EXPECT_FLOAT_EQ(offsetY(), TOP);
}

TEST_F(ScrollViewOrigTest, AViewThatIsNotBounceableStillFlingsBetweenItsEnds) {
    m_view->setBounceable(false);
    m_view->setContentOffset(Vec2(0, -500));
    drag({25, 40});
    frames(3);
    // The drag leaves the content at -460, and three fling steps bring it to -345.9, far from both
    // ends.
    EXPECT_NEAR(offsetY(), -460.f + 40.f + 38.f + 36.1f, 1e-2);
}

TEST_F(ScrollViewOrigTest, AViewThatIsNotBounceableStopsAtTheEnd) {
    m_view->setBounceable(false);
    // Pulls past the top by 60 points. The offset is held at the end during the drag itself, so
    // there is nothing to ease back later.
    drag({-25, -60});
    EXPECT_FLOAT_EQ(offsetY(), TOP);
    frames(20);
    EXPECT_FLOAT_EQ(offsetY(), TOP);
    // The limit holds for offsets set by code too: 50 is above the highest allowed offset, 0.
    m_view->setContentOffset(Vec2(0, 50));
    EXPECT_FLOAT_EQ(offsetY(), 0.f);
}

TEST_F(ScrollViewOrigTest, ContentShorterThanTheViewRestsWithItsTopAtTheTopAfterAnyDrag) {
    m_view->setContentSize(Size(300, 120));
    // The offset is positive here because the content is shorter than the view, so the usual range
    // from view height minus content height up to 0 is turned round.
    m_view->setContentOffset(Vec2(0, 80));  // 200 - 120: top on top
    for (float step : {60.f, -60.f}) {
        // The first step has the sign of the second, so that the threshold is passed in the
        // direction being tested.
        drag({step > 0 ? 25.f : -25.f, step});
        frames(40);
        EXPECT_FLOAT_EQ(offsetY(), 80.f) << step;
    }
}

TEST_F(ScrollViewOrigTest, ATouchOutsideTheViewGoesToTheLayersBeneath) {
    tap(50, 50);
    EXPECT_EQ(m_beneath->touches, 1);
    tap(200, 200);  // inside the view: claimed by it
    EXPECT_EQ(m_beneath->touches, 1);
    // A hidden view claims nothing, so a tap at the same point now reaches the layer.
    m_view->setVisible(false);
    tap(200, 200);
    EXPECT_EQ(m_beneath->touches, 2);
}

TEST_F(ScrollViewOrigTest, TurningTouchesOffEndsTheGesture) {
    drag({25}, false);
    EXPECT_EQ(m_view->getTrackedTouchCount(), 1u);
    m_view->setTouchEnabled(false);
    EXPECT_EQ(m_view->getTrackedTouchCount(), 0u);
    EXPECT_FALSE(m_view->isDragging());
    // The same finger moves on by 35 points; had the view kept the touch, the offset would have
    // changed.
    touchMove(1, 250, 260);
    EXPECT_FLOAT_EQ(offsetY(), TOP);
}

TEST_F(ScrollViewOrigTest, AnAnimatedOffsetGetsThereInAFractionOfASecondTellingTheDelegate) {
    m_counter.scrolls = 0;
    m_view->setContentOffset(Vec2(0, -400), true);
    // Nothing moves until a frame runs.
    EXPECT_FLOAT_EQ(offsetY(), TOP);
    frames(12);
    EXPECT_FLOAT_EQ(offsetY(), -400.f);
    // Several notifications show that the delegate hears of the steps on the way, not just of the
    // arrival.
    EXPECT_GE(m_counter.scrolls, 8);
}

TEST_F(ScrollViewOrigTest, PinchingWithBothScaleBoundsAtOneChangesNothing) {
    touchDown(1, 200, 150);
    // A second finger turns the drag into a pinch, so both touches are tracked but the view is no
    // longer dragging.
    touchDown(2, 300, 250);
    EXPECT_EQ(m_view->getTrackedTouchCount(), 2u);
    EXPECT_FALSE(m_view->isDragging());
    // The fingers go from about 141 to about 198 points apart, which would zoom by 1.4 if the
    // scale bounds allowed it.
    touchMove(2, 350, 280);
    EXPECT_FLOAT_EQ(m_view->getZoomScale(), 1.f);
    EXPECT_FLOAT_EQ(offsetY(), TOP);
    touchUp(2, 350, 280);
    touchUp(1, 200, 150);
    EXPECT_EQ(m_view->getTrackedTouchCount(), 0u);
}

TEST_F(ScrollViewOrigTest, VisibilityOfNodesFollowsTheOffset) {
    Node* first = Node::create();
    first->setContentSize(Size(300, 100));
    first->setPosition(0, 900);  // the top row
    Node* last = Node::create();
    last->setContentSize(Size(300, 100));
    m_view->addChild(first);
    m_view->addChild(last);
    // At offset -800 the window shows content heights 800 to 1000, which holds the row at 900; at
    // offset 0 it shows 0 to 200, which holds the row at 0.
    EXPECT_TRUE(m_view->isNodeVisible(first));
    EXPECT_FALSE(m_view->isNodeVisible(last));
    m_view->setContentOffset(Vec2(0, 0));
    EXPECT_FALSE(m_view->isNodeVisible(first));
    EXPECT_TRUE(m_view->isNodeVisible(last));
}

TEST_F(ScrollViewOrigTest, DrawingIsClippedToTheScaledViewInsideTheClipInForce) {
    ScissorNode* outer = ScissorNode::create();
    outer->setContentSize(Size(250, 1000));
    // Removing the view from its parent could drop the last reference to it, so one is held until
    // the new parent has taken it.
    m_view->retain();
    m_view->removeFromParent();
    Node* scaled = Node::create();
    scaled->setScale(0.5f);
    scaled->addChild(m_view);
    m_view->release();
    outer->addChild(scaled);
    m_scene->addChild(outer);
    // Clears the clips recorded so far, so the list starts with those of the next frame.
    renderer().resetCounters();
    frame();
    // The view at (50, 50) sized 150 x 100 on screen, cut by the outer clip at x = 250; then the
    // outer clip again, then none.
    const std::vector<Rect>& clips = renderer().getAppliedClips();
    // Stops the test here if there are too few clips, since the lines below index into the list.
    ASSERT_GE(clips.size(), 4u);
    EXPECT_TRUE(testing_support::near(clips[0], Rect(0, 0, 250, 1000)));
    EXPECT_TRUE(testing_support::near(clips[1], Rect(50, 50, 150, 100)));
    EXPECT_TRUE(testing_support::near(clips[2], Rect(0, 0, 250, 1000)));
    EXPECT_FALSE(renderer().isClipping());
}

TEST_F(ScrollViewOrigTest, ScreenshotOfAClippedScrollView) {
    useOffscreen();
    LayerColor* content = LayerColor::create(Color4B(0, 120, 255, 255), 300, 1000);
    m_view->addChild(content);
    LayerColor* band = LayerColor::create(Color4B(255, 255, 255, 255), 300, 20);
    band->setPosition(0, 950);  // near the top of the content, in sight at the start
    m_view->addChild(band);
    shot("scroll_view");
    // The band covers screen heights 250 to 270, so this point is on its lowest row.
    EXPECT_TRUE(colorNear(at(250, 250), Color4B(255, 255, 255, 255)));  // 100 + 950 - 800
    EXPECT_TRUE(colorNear(at(250, 150), Color4B(0, 120, 255, 255)));
    EXPECT_TRUE(colorNear(at(250, 305), Color4B(0, 0, 0, 255)));  // above the window
    // The content reaches down to y = -700 on screen, so blue here would mean that it is drawn
    // outside the window.
    EXPECT_TRUE(colorNear(at(250, 95), Color4B(0, 0, 0, 255)));   // below it
}

}  // namespace
