/*
 * Checks how a bar with fixed caps turns a percentage into a width, and how the key given to
 * updateTweenAction picks one of two rules for it. The fixture puts a bar frame into the frame
 * cache, makeBar builds a 200-wide bar from it by name, and the tests pass percentages straight to
 * updateTweenAction without running an action.
 */
#include <gtest/gtest.h>

#include "WidgetTest.h"
#include "engine/textures/SpriteFrameCache.h"
#include "frame/widgets/TripleBar.h"

using namespace engine;

namespace {

// A 40 x 10 bar picture in an atlas at (60, 30), with 10-wide caps on both sides (a centre of 20).
class TripleBarTest : public WidgetTest {
protected:
    // The base SetUp empties the frame cache, so bar.png has to be added after it.
    void SetUp() override {
        WidgetTest::SetUp();
        m_atlas = solidTexture(128, 64, Color4B(0, 200, 0, 255));
        m_frame = SpriteFrame::create(m_atlas.get(), Rect(60, 30, 40, 10));
        SpriteFrameCache::getInstance()->addSpriteFrame(m_frame, "bar.png");
    }
    TripleBar* makeBar() { return TripleBar::createFromFrame("bar.png", Rect(10, 0, 20, 10), 200.f); }

    RefPtr<Texture2D> m_atlas;
    SpriteFrame* m_frame = nullptr;
};

TEST_F(TripleBarTest, TheCapsAreMovedIntoTheAtlasAndTheBarStartsFull) {
    TripleBar* bar = makeBar();
    ASSERT_NE(bar, nullptr);
    // The insets are given relative to the frame and stored in atlas coordinates: 60 + 10 = 70
    // across and 30 + 0 = 30 down. The minimum width is that of both caps, 40 - 20 = 20.
    EXPECT_EQ(bar->getCapInsets(), Rect(70, 30, 20, 10));
    EXPECT_EQ(bar->getContentSize(), Size(200, 10));
    EXPECT_FLOAT_EQ(bar->getPercent(), 100.f);
    EXPECT_FLOAT_EQ(bar->getMinimumWidth(), 20.f);
    EXPECT_EQ(TripleBar::createFromFrame("missing.png", Rect(10, 0, 20, 10), 200.f), nullptr);

    // From a picture of the pack: button_frame.png is 70 x 44.
    TripleBar* fromFile =
        TripleBar::create("button_frame.png", Rect(10, 4, 40, 10), Rect(10, 0, 20, 10), 150.f);
    ASSERT_NE(fromFile, nullptr);
    // The picture part starts at (10, 4) here, so the insets become 10 + 10 = 20 and 4 + 0 = 4.
    EXPECT_EQ(fromFile->getCapInsets(), Rect(20, 4, 20, 10));
    EXPECT_EQ(fromFile->getContentSize(), Size(150, 10));
    EXPECT_FLOAT_EQ(fromFile->getMinimumWidth(), 20.f);
}

TEST_F(TripleBarTest, FullPercentSetsTheWidthAndBelowTheCapsScalesTheMinimumWidthDown) {
    TripleBar* bar = makeBar();
    struct Case {
        float percent;
        float width;
        float scaleX;
    };
    // At 10 percent the width is 200 x 0.1 = 20, just the two caps. At 5 percent only 10 is
    // wanted, so the width stays 20 and scaleX becomes 10 / 20 = 0.5. A negative percentage is
    // drawn like 0, yet getPercent still returns it unchanged.
    for (const Case& c : {Case{100, 200, 1}, Case{50, 100, 1}, Case{10, 20, 1}, Case{5, 20, 0.5f},
                          Case{0, 20, 0}, Case{-10, 20, 0}}) {
        bar->updateTweenAction(c.percent, TripleBar::FULL_PERCENT_KEY);
        EXPECT_FLOAT_EQ(bar->getContentSize().width, c.width) << c.percent;
        EXPECT_FLOAT_EQ(bar->getScaleX(), c.scaleX) << c.percent;
        EXPECT_FLOAT_EQ(bar->getContentSize().height, 10.f);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.percent);
    }
}

TEST_F(TripleBarTest, AnyOtherKeyDrawsFromFivePercentAndHidesTheBarAtZero) {
    TripleBar* bar = makeBar();
    bar->setScaleX(0.7f);
    struct Case {
        float percent;
        float width;
        bool visible;
    };
    // The width runs from 5 to 100 percent of 200, so 50 percent gives 10 + 190 x 0.5 = 105. At 0
    // the bar is still 10 wide, which is why it has to be hidden.
    for (const Case& c : {Case{0, 10, false}, Case{50, 105, true}, Case{100, 200, true}}) {
        bar->updateTweenAction(c.percent, "progress");
        EXPECT_FLOAT_EQ(bar->getContentSize().width, c.width) << c.percent;
        EXPECT_EQ(bar->isVisible(), c.visible) << c.percent;
        EXPECT_FLOAT_EQ(bar->getScaleX(), 0.7f);  // untouched
    }
}

TEST_F(TripleBarTest, ScreenshotOfBarsAtFiftyAndFivePercent) {
    useOffscreen();
    TripleBar* half = makeBar();
    // With the anchor at the left-bottom corner the left end stays at x = 100, so the right edge
    // shows the width: 200 for this bar and 110 for the low one.
    half->setAnchorPoint(Vec2(0, 0));
    half->setPosition(100, 100);
    half->updateTweenAction(50, TripleBar::FULL_PERCENT_KEY);
    TripleBar* low = makeBar();
    low->setAnchorPoint(Vec2(0, 0));
    low->setPosition(100, 200);
    low->updateTweenAction(5, TripleBar::FULL_PERCENT_KEY);
    m_scene->addChild(half);
    m_scene->addChild(low);
    shot("triple_bar");
    EXPECT_TRUE(colorNear(at(195, 105), Color4B(0, 200, 0, 255)));
    EXPECT_TRUE(colorNear(at(205, 105), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(colorNear(at(108, 205), Color4B(0, 200, 0, 255)));  // 20 wide at half scale: 10
    EXPECT_TRUE(colorNear(at(112, 205), Color4B(0, 0, 0, 255)));
}

}  // namespace
