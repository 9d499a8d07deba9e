/*
 * Checks that a pane laid over the scene holds back touches and the back key, is known to
 * NetworkUpdater while it is in the scene, and turns its spinner. The fixture first adds a
 * counting layer, and show puts the pane above it with a high z order, so an event that gets past
 * the pane appears in the counts. The ring of fading spots is tested apart from the pane, and its
 * tests step it by calling update themselves.
 */
#include <gtest/gtest.h>

#include "WidgetTest.h"
#include "data/LocalizationManager.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "frame/BlockLayer.h"
#include "frame/LayoutUtil.h"
#include "frame/widgets/WaitingCircle.h"
#include "frame/widgets/WaitingPane.h"
#include "net/NetworkUpdater.h"

using namespace engine;

namespace {

// A hub-like layer under the pane that logs what reaches it.
class Beneath : public Layer {
public:
    static Beneath* create() { return createWithInit<Beneath>(); }
    // The count goes up before Layer decides whether to claim the touch, so unclaimed touches are
    // counted too.
    bool onTouchBegan(Touch* touch) override {
        ++touches;
        return Layer::onTouchBegan(touch);
    }
    bool onKeyBackClicked() override {
        ++backs;
        return true;
    }
    int touches = 0;
    int backs = 0;
};

class WaitingPaneTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        m_beneath = Beneath::create();
        m_beneath->setPosition(512, 307);
        m_scene->addChild(m_beneath);
    }
    // As the network dispatcher shows it: on the running scene, left-bottom on left-bottom.
    WaitingPane* show() {
        WaitingPane* pane = WaitingPane::create();
        m_scene->addChild(pane, 99999);
        LayoutUtil::layoutParentLeftBottom(pane);
        return pane;
    }
    // NetworkUpdater is a singleton that outlives the test. Its pane pointer is cleared before the
    // scene goes, so that the next test does not begin with a pane of this one.
    void TearDown() override {
        NetworkUpdater::getInstance()->setWaitingPane(nullptr);
        WidgetTest::TearDown();
    }

    Beneath* m_beneath = nullptr;
};

TEST_F(WaitingPaneTest, ThePaneIsTheDispatchersWaitingPaneExactlyWhileItIsInTheScene) {
    WaitingPane* pane = WaitingPane::create();
    // Creating a pane does not register it. Entering the scene does, and leaving the scene clears
    // the pointer at once, before another frame has run.
    EXPECT_EQ(NetworkUpdater::getInstance()->getWaitingPane(), nullptr);
    m_scene->addChild(pane);
    EXPECT_EQ(NetworkUpdater::getInstance()->getWaitingPane(), pane);
    pane->removeFromParent();
    EXPECT_EQ(NetworkUpdater::getInstance()->getWaitingPane(), nullptr);
    frame();
    WaitingPane* next = show();
    EXPECT_EQ(NetworkUpdater::getInstance()->getWaitingPane(), next);
}

TEST_F(WaitingPaneTest, WhileUpNoTouchReachesTheLayersBeneathAndBackDoesNothing) {
    WaitingPane* pane = show();
    // Two opposite corners and the middle: the pane has to cover the whole 1024 x 614 area, not
    // just its visible panel.
    for (Vec2 p : {Vec2(1, 1), Vec2(512, 307), Vec2(1023, 613)})
        tap(p.x, p.y);
    backKey();
    EXPECT_EQ(m_beneath->touches, 0);
    EXPECT_EQ(m_beneath->backs, 0);
    pane->removeFromParent();
    frame();
    // The same tap and key now arrive once each, which shows that the zeros above were the pane's
    // doing and not those of a layer that gets no events.
    tap(512, 307);
    backKey();
    EXPECT_EQ(m_beneath->touches, 1);
    EXPECT_EQ(m_beneath->backs, 1);
}

TEST_F(WaitingPaneTest, TheSpinnerTurnsAQuarterEveryHalfSecondAndTheTextIsShown) {
    WaitingPane* pane = show();
    ASSERT_NE(pane->getSpinner(), nullptr);
    ASSERT_NE(pane->getTextLabel(), nullptr);
    EXPECT_EQ(pane->getTextLabel()->getString(),
              LocalizationManager::getInstance()->getLocalizedString("connecting_server"));
    EXPECT_FLOAT_EQ(pane->getTextLabel()->getScale(), 0.855f);
    EXPECT_FLOAT_EQ(pane->getBackFrame()->getScale(), 1.17f);
    EXPECT_EQ(pane->getPanel()->getContentSize(), Size(425, 170));
    frames(61);  // the first step of an action is at 0: a second of turning
    // Two quarter turns fit into the second, and the spinner turns in the negative direction: 2 x
    // -90 = -180.
    EXPECT_NEAR(pane->getSpinner()->getRotation(), -180.f, 1.f);
}

TEST_F(WaitingPaneTest, ScreenshotOfTheWaitingPane) {
    useOffscreen();
    WaitingPane* pane = show();
    shot("waiting_pane");
    // The spinner (Images/ui/ui_loading.png, #e0a030) near its centre, right of the hub.
    const Vec2 spinner = pane->getSpinner()->convertToWorldSpace(Vec2(75, 50));
    // The point is given in the spinner's own coordinates and converted to design points, which is
    // what at expects, so the check follows the node wherever the layout puts it.
    EXPECT_TRUE(colorNear(at(spinner.x, spinner.y), Color4B(0xe0, 0xa0, 0x30, 255), 6));
    // The panel (center_bg.png, #33404d) low on its left side.
    const Vec2 panel = pane->getPanel()->convertToWorldSpace(Vec2(40, 10));
    EXPECT_TRUE(colorNear(at(panel.x, panel.y), Color4B(0x33, 0x40, 0x4d, 255), 6));
}

TEST_F(WaitingPaneTest, TheCirclesSpotsSitRoundItsCentreAndThePatternMovesOneSpotAStep) {
    WaitingCircle* circle = WaitingCircle::create();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->getChildrenCount(), 8u);
    const Vec2 centre(30, 30);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(testing_support::near(circle->getSpot(i)->getPosition(),
                                          centre + WaitingCircle::SPOT_OFFSETS[i]));
    // The offset of spot 1 is (-18, 18), and (30, 30) plus that gives (12, 48). This pins one spot
    // to fixed numbers, while the loop above only compares with the table itself.
    EXPECT_TRUE(testing_support::near(circle->getSpot(1)->getPosition(), Vec2(12, 48)));

    // After the first update spot i shows entry i of the pattern: 1 for spot 0, 0.6 for spot 3 and
    // 0.2 for spot 7. The next update moves the opaque spot from 0 to 7.
    circle->update();
    EXPECT_EQ(circle->getSpot(0)->getOpacity(), 255);
    EXPECT_EQ(circle->getSpot(3)->getOpacity(), static_cast<uint8_t>(0.6f * 255.f));
    EXPECT_EQ(circle->getSpot(7)->getOpacity(), static_cast<uint8_t>(0.2f * 255.f));
    circle->update();
    EXPECT_EQ(circle->getSpot(7)->getOpacity(), 255);  // spot i shows SPOT_ALPHA[(i + 1) mod 8]
    // The cast drops the fraction: 0.9 x 255 is about 229.5 and gives 229.
    EXPECT_EQ(circle->getSpot(0)->getOpacity(), static_cast<uint8_t>(0.9f * 255.f));
    // With the two updates above this makes eight, one for each spot, so the index has wrapped
    // round to 0.
    for (int i = 0; i < 6; ++i)
        circle->update();
    EXPECT_EQ(circle->getIndex(), 0);
    circle->addChildItems();  // the spots are there already
    EXPECT_EQ(circle->getChildrenCount(), 8u);
}

TEST_F(WaitingPaneTest, ScreenshotOfTheWaitingCircle) {
    useOffscreen();
    WaitingCircle* circle = WaitingCircle::create();
    circle->setPosition(100, 100);
    circle->setScale(2.f);
    m_scene->addChild(circle);
    // One step by hand puts the pattern on the spots before the shot. Spot 0 sits at (30, 55) in
    // the circle, which scale 2 and position 100 turn into (160, 210); spot 7 at 0.2 x 255 = 51
    // shows as dark grey over black.
    circle->update();
    shot("waiting_circle");
    EXPECT_TRUE(colorNear(at(100 + 2 * 30, 100 + 2 * 55), Color4B(255, 255, 255, 255)));  // spot 0, opaque
    EXPECT_TRUE(colorNear(at(100 + 2 * 48, 100 + 2 * 48), Color4B(51, 51, 51, 255), 4));  // spot 7 at 0.2
    EXPECT_TRUE(colorNear(at(100 + 2 * 30, 100 + 2 * 30), Color4B(0, 0, 0, 255)));        // the middle
}

}  // namespace
