/*
 * Checks the screen metrics that Screen derives from a device size, and the LayoutUtil helpers
 * that place and scale nodes. The ScreenTest cases compare Screen's numbers with a worked table.
 * LayoutUtilTest puts nodes into a parent of known size, calls one helper and compares the
 * resulting position, box or scale. The two meet in the fitScreen test, where the factors of the
 * current Screen end up as node scales.
 */
#include <gtest/gtest.h>

#include "FrameTest.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "frame/LayoutUtil.h"
#include "frame/Screen.h"

namespace {

TEST(ScreenTest, MetricsTable) {
    struct Case {
        float width, height;
        float designWidth, designHeight;
        float fitX, fitY;
        bool scalesHeight;
        float heightScale;
        float screenHeight;
    };
    const float TALL = 768.f / 614.f;  // 1.2508143
    // The design size keeps the screen's ratio and covers at least 1024 x 614. For 1280 x 720 the
    // height stays 614 and the width is 614 * 1280 / 720 = 1091.5556, so fitX is 1091.5556 / 1024
    // = 1.0659722. For 960 x 640 the width stays 1024 and the height is 1024 / 1.5 = 682.6667, so
    // fitY is 682.6667 / 614 = 1.1118350. Only the 4:3 rows scale the height.
    const Case cases[] = {
        {800, 600, 1024, 768, 1.f, TALL, true, TALL, 600},
        {1024, 768, 1024, 768, 1.f, TALL, true, TALL, 768},
        {2048, 1536, 1024, 768, 1.f, TALL, true, TALL, 768},  // reported with half its short side
        {1280, 720, 1091.5556f, 614, 1.0659722f, 1.f, false, 1.f, 720},
        {1920, 1080, 1091.5556f, 614, 1.0659722f, 1.f, false, 1.f, 1080},
        {960, 640, 1024, 682.6667f, 1.f, 1.1118350f, false, 1.f, 640},  // exactly 3:2
        {1024, 614, 1024, 614, 1.f, 1.f, false, 1.f, 614},
    };
    for (const Case& c : cases) {
        // Each row runs with its sides in both orders and expects the same numbers, since
        // Screen::init takes the longer side as the width.
        for (bool portraitOrder : {false, true}) {
            const Screen* screen =
                portraitOrder ? Screen::init(c.height, c.width) : Screen::init(c.width, c.height);
            const std::string label = std::to_string(int(c.width)) + "x" + std::to_string(int(c.height)) +
                                      (portraitOrder ? " given as portrait" : "");
            ASSERT_EQ(Screen::getCurrentScreen(), screen);
            EXPECT_FLOAT_EQ(screen->getScreenWidth(), c.width) << label;
            EXPECT_FLOAT_EQ(screen->getScreenHeight(), c.screenHeight) << label;
            EXPECT_NEAR(screen->getScaledDesignedWidth(), c.designWidth, 1e-3) << label;
            EXPECT_NEAR(screen->getScaledDesignedHeight(), c.designHeight, 1e-3) << label;
            EXPECT_NEAR(screen->getFitScreenScaleX(), c.fitX, 1e-5) << label;
            EXPECT_NEAR(screen->getFitScreenScaleY(), c.fitY, 1e-5) << label;
            EXPECT_EQ(screen->isNeedScaleHeight(), c.scalesHeight) << label;
            EXPECT_NEAR(screen->getHeightScale(), c.heightScale, 1e-5) << label;
            // The ratio follows the reported height, so the 2048 x 1536 row expects 2048 / 768 =
            // 2.6667.
            EXPECT_FLOAT_EQ(screen->getRatio(), c.width / c.screenHeight) << label;
        }
    }
    Screen::destroyCurrentScreen();
    EXPECT_EQ(Screen::getCurrentScreen(), nullptr);
}

// With false as the third argument the longer side is still passed first, yet screen size, design
// size and fit factors come out exchanged: 720 x 1280, 614 x 1091.5556, 1 and 1.0659722.
TEST(ScreenTest, APortraitScreenSwapsWhatItReports) {
    const Screen portrait(1280, 720, false);
    EXPECT_FLOAT_EQ(portrait.getScreenWidth(), 720);
    EXPECT_FLOAT_EQ(portrait.getScreenHeight(), 1280);
    EXPECT_NEAR(portrait.getScaledDesignedWidth(), 614, 1e-3);
    EXPECT_NEAR(portrait.getScaledDesignedHeight(), 1091.5556f, 1e-3);
    EXPECT_NEAR(portrait.getFitScreenScaleX(), 1.f, 1e-5);
    EXPECT_NEAR(portrait.getFitScreenScaleY(), 1.0659722f, 1e-5);
}

// Gives each layout test a 400 x 200 parent inside the scene. Nodes made by child() are added to
// that parent, which keeps their raw pointers valid through the test.
class LayoutUtilTest : public FrameTest {
protected:
    void TearDown() override {
        // The fit test leaves its last Screen current, so it is dropped here before the base
        // fixture is taken down.
        Screen::destroyCurrentScreen();
        FrameTest::TearDown();
    }
    engine::Node* child(float w, float h, engine::Vec2 anchor = engine::Vec2()) {
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(w, h));
        node->setAnchorPoint(anchor);
        m_parent->addChild(node);
        return node;
    }
    void SetUp() override {
        FrameTest::SetUp();
        m_parent = engine::Node::create();
        m_parent->setContentSize(engine::Size(400, 200));
        m_scene->addChild(m_parent);
    }
    engine::Node* m_parent = nullptr;
};

TEST_F(LayoutUtilTest, ParentForms) {
    struct Case {
        void (*place)(engine::Node*, float, float);
        engine::Vec2 expected;  // for a 100 x 50 child with anchor (0, 0)
    };
    // The free space is 400 - 100 = 300 by 200 - 50 = 150. The right or top edge takes all of it,
    // the centre half and the left or bottom edge none, hence (150, 75) for the centre.
    const Case cases[] = {
        {LayoutUtil::layoutParentCenter, {150, 75}},     {LayoutUtil::layoutParentLeftBottom, {0, 0}},
        {LayoutUtil::layoutParentRightBottom, {300, 0}}, {LayoutUtil::layoutParentLeftTop, {0, 150}},
        {LayoutUtil::layoutParentRightTop, {300, 150}},  {LayoutUtil::layoutParentBottom, {150, 0}},
        {LayoutUtil::layoutParentTop, {150, 150}},       {LayoutUtil::layoutParentLeft, {0, 75}},
        {LayoutUtil::layoutParentRight, {300, 75}},
    };
    for (const Case& c : cases) {
        engine::Node* node = child(100, 50);
        c.place(node, 0, 0);
        EXPECT_TRUE(testing_support::near(node->getPosition(), c.expected));
    }
    // Anchors, scale and offsets: a centred anchor lands on the point itself; the scaled size counts.
    engine::Node* centred = child(100, 50, {0.5f, 0.5f});
    centred->setScale(2.f);
    // Scale 2 makes the box 200 x 100, and the centred anchor lies half of that inside the corner:
    // (400 - 100 - 10, 200 - 50 + 5) = (290, 155).
    LayoutUtil::layoutParentRightTop(centred, -10, 5);
    EXPECT_TRUE(testing_support::near(centred->getPosition(), {400 - 100 - 10, 200 - 50 + 5}));
}

TEST_F(LayoutUtilTest, SiblingForms) {
    engine::Node* base = child(100, 50, {0.5f, 0.5f});
    base->setPosition(200, 100);  // its box: (150, 75)-(250, 125)
    struct Case {
        void (*place)(engine::Node*, engine::Node*, float, float);
        engine::Rect box;  // of a 20 x 10 node
    };
    // The node goes outside the base: left is 150 - 20 = 130, bottom is 75 - 10 = 65. The corner
    // forms sit beside the base and line up with its lower or upper edge, so a top one starts at
    // 125 - 10 = 115.
    const Case cases[] = {
        {LayoutUtil::layoutRightBottom, {250, 75, 20, 10}}, {LayoutUtil::layoutLeftBottom, {130, 75, 20, 10}},
        {LayoutUtil::layoutRightTop, {250, 115, 20, 10}},   {LayoutUtil::layoutLeftTop, {130, 115, 20, 10}},
        {LayoutUtil::layoutCenter, {190, 95, 20, 10}},      {LayoutUtil::layoutBottom, {190, 65, 20, 10}},
        {LayoutUtil::layoutTop, {190, 125, 20, 10}},        {LayoutUtil::layoutRight, {250, 95, 20, 10}},
        {LayoutUtil::layoutLeft, {130, 95, 20, 10}},
    };
    // The bounding box is compared, not the position, so both anchors must lead to the same place.
    for (engine::Vec2 anchor : {engine::Vec2(0, 0), engine::Vec2(1, 0.5f)}) {
        for (const Case& c : cases) {
            engine::Node* node = child(20, 10, anchor);
            c.place(node, base, 0, 0);
            EXPECT_TRUE(testing_support::near(node->boundingBox(), c.box));
        }
    }
    // A sibling or a node that positions by its corner is placed by its box just the same.
    engine::Node* corner = child(20, 10, {0.5f, 0.5f});
    corner->ignoreAnchorPointForPosition(true);
    LayoutUtil::layoutRight(corner, base, 3, 0);
    EXPECT_TRUE(testing_support::near(corner->boundingBox(), {253, 95, 20, 10}));
    engine::Node* next = child(10, 10);
    // The corner node's box spans x 253 to 273 and ends at y 105; centring a width of 10 on it
    // gives 263 - 5 = 258.
    LayoutUtil::layoutTop(next, corner, 0, 0);
    EXPECT_TRUE(testing_support::near(next->boundingBox(), {258, 105, 10, 10}));
}

// Follows three calls of fitScreen from a known scale. At 1280 x 720 the call without a flag
// replaces 3 by (1.0659722, 1), the flag true multiplies 2 to (2.1319444, 2), and false leaves the
// x scale at 2. On the 4:3 sizes the scales stay as they were.
TEST_F(LayoutUtilTest, FitScreenAppliesOnlyToFramesAtLeastThreeToTwo) {
    struct Case {
        float width, height;
        bool applies;
    };
    const Case cases[] = {{1280, 720, true}, {960, 640, true}, {1024, 768, false}, {800, 600, false}};
    for (const Case& c : cases) {
        // The GL view and the Screen are given the same size before any node is fitted, so the two
        // cannot disagree.
        engine::GLView::getShared()->setFrameSize(c.width, c.height);
        const Screen* screen = Screen::init(c.width, c.height);
        engine::Node* set = child(10, 10);
        set->setScale(3.f);
        LayoutUtil::fitScreen(set);
        engine::Node* multiplied = child(10, 10);
        multiplied->setScale(2.f);
        LayoutUtil::fitScreen(multiplied, true);
        engine::Node* unflagged = child(10, 10);
        unflagged->setScale(2.f);
        LayoutUtil::fitScreen(unflagged, false);
        const float x = c.applies ? screen->getFitScreenScaleX() : 1.f;
        const float y = c.applies ? screen->getFitScreenScaleY() : 1.f;
        EXPECT_FLOAT_EQ(set->getScaleX(), c.applies ? x : 3.f) << c.width;
        EXPECT_FLOAT_EQ(set->getScaleY(), c.applies ? y : 3.f) << c.width;
        EXPECT_FLOAT_EQ(multiplied->getScaleX(), 2.f * x) << c.width;
        EXPECT_FLOAT_EQ(multiplied->getScaleY(), 2.f * y) << c.width;
        EXPECT_FLOAT_EQ(unflagged->getScaleX(), 2.f) << c.width;
    }
}

}  // namespace
