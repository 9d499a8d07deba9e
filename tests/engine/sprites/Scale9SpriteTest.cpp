/*
 * Checks how a nine-part sprite splits a picture into fixed corners and stretched middles. Tests
 * create a sprite from a file or an atlas frame, set a preferred size, and compare the quads that
 * a recording NullRenderer received during one visit. Expected parts are listed from the bottom
 * row to the top and left to right, the order in which the sprite has to emit them. Node
 * rectangles have y upwards and texel rectangles y downwards, so the bottom row of parts takes the
 * last texel rows.
 */
#include <string>
#include <vector>

#include "support/MediaTest.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/textures/SpriteFrameCache.h"

using namespace engine;
using testing_support::near;

namespace {

// One expected part: its rectangle in the node's space and its texel rectangle.
struct Part {
    Rect node;
    // In texels of the whole texture, not relative to the sprite frame.
    Rect texels;
};

class Scale9SpriteTest : public media_test::MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        // 30 x 20 texels; the centre part (10, 5, 10, 8) leaves caps 10 left, 10 right, 5 on top, 7 below.
        ASSERT_TRUE(
            media_test::writePng(m_dir.file("panel.png"), 30, 20, media_test::solid(30, 20, 200, 100, 50)));
        // getQuads() is what the tests read, so recording has to be on before the first draw.
        m_renderer.setRecordQuads(true);
    }

    const std::vector<Quad>& draw(Node* node) {
        // Drops the quads of the previous draw. The returned reference therefore shows the latest
        // visit only, and a test has to finish with one result before it draws again.
        m_renderer.clear(Color4F());
        node->visit(m_renderer, AffineTransform::IDENTITY);
        return m_renderer.getQuads();
    }

    // Draws the sprite with its bottom-left corner at the world origin and compares its parts.
    void expectParts(Scale9Sprite* sprite, const std::vector<Part>& parts) {
        // With the anchor and position at zero, node coordinates equal world coordinates, and the
        // expected rectangles need no offset. A sprite that a test had placed elsewhere is moved
        // by this.
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(0, 0);
        const auto& quads = draw(sprite);
        // The loop indexes both lists, so the counts have to agree first. A failure here leaves
        // this helper only; the calling test goes on.
        ASSERT_EQ(quads.size(), parts.size());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Rect& r = parts[i].node;
            // Corners come as bottom-left, bottom-right, top-left, top-right; a mirrored part
            // would fail even though it covers the same area.
            EXPECT_TRUE(near(quads[i].corners[0], Vec2(r.getMinX(), r.getMinY()))) << "part " << i;
            EXPECT_TRUE(near(quads[i].corners[1], Vec2(r.getMaxX(), r.getMinY()))) << "part " << i;
            EXPECT_TRUE(near(quads[i].corners[2], Vec2(r.getMinX(), r.getMaxY()))) << "part " << i;
            EXPECT_TRUE(near(quads[i].corners[3], Vec2(r.getMaxX(), r.getMaxY()))) << "part " << i;
            EXPECT_TRUE(near(quads[i].texRect, parts[i].texels)) << "part " << i;
            EXPECT_EQ(quads[i].texture, sprite->getTexture());
        }
    }

    NullRenderer m_renderer;
};

TEST_F(Scale9SpriteTest, CornersKeepTheirSizeWhileEdgesAndCentreStretch) {
    Scale9Sprite* panel = Scale9Sprite::create("panel.png", Rect(0, 0, 30, 20), Rect(10, 5, 10, 8));
    ASSERT_NE(panel, nullptr);
    // The original size stays that of the source rectangle; the preferred size below changes only
    // the content size.
    EXPECT_EQ(panel->getOriginalSize(), Size(30, 20));
    EXPECT_EQ(panel->getContentSize(), Size(30, 20));
    panel->setPreferredSize(Size(100, 50));
    EXPECT_EQ(panel->getContentSize(), Size(100, 50));
    // The caps take 10 + 10 of the width and 7 + 5 of the height, which leaves 100 - 20 = 80 and
    // 50 - 12 = 38 for the middle. The bottom cap is 20 - 5 - 8 = 7 texels.
    expectParts(panel, {
                           // bottom row: the picture's last 7 texel rows
                           {Rect(0, 0, 10, 7), Rect(0, 13, 10, 7)},
                           {Rect(10, 0, 80, 7), Rect(10, 13, 10, 7)},
                           {Rect(90, 0, 10, 7), Rect(20, 13, 10, 7)},
                           // middle row
                           {Rect(0, 7, 10, 38), Rect(0, 5, 10, 8)},
                           {Rect(10, 7, 80, 38), Rect(10, 5, 10, 8)},
                           {Rect(90, 7, 10, 38), Rect(20, 5, 10, 8)},
                           // top row: the first 5 texel rows
                           {Rect(0, 45, 10, 5), Rect(0, 0, 10, 5)},
                           {Rect(10, 45, 80, 5), Rect(10, 0, 10, 5)},
                           {Rect(90, 45, 10, 5), Rect(20, 0, 10, 5)},
                       });
}

TEST_F(Scale9SpriteTest, AFrameIsCutWithCapsInAtlasCoordinates) {
    FileUtils::getInstance()->addSearchPath(media_test::fixturePath(""));
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("atlas/atlas.plist"));
    // "green.png" is (4, 0, 8, 4) in the atlas; the game moves a frame-relative cap (2, 1, 4, 2) by
    // the frame's origin before it asks.
    Scale9Sprite* bar = Scale9Sprite::createWithSpriteFrameName("green.png", Rect(6, 1, 4, 2));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getOriginalSize(), Size(8, 4));
    bar->setPreferredSize(Size(20, 10));
    // Caps are the distances from the frame's edges to the cap rectangle: left 6 - 4 = 2, right 12
    // - 10 = 2, top 1, bottom 4 - 3 = 1. The middle then spans 20 - 4 = 16 by 10 - 2 = 8.
    expectParts(bar, {
                         {Rect(0, 0, 2, 1), Rect(4, 3, 2, 1)},
                         {Rect(2, 0, 16, 1), Rect(6, 3, 4, 1)},
                         {Rect(18, 0, 2, 1), Rect(10, 3, 2, 1)},
                         {Rect(0, 1, 2, 8), Rect(4, 1, 2, 2)},
                         {Rect(2, 1, 16, 8), Rect(6, 1, 4, 2)},
                         {Rect(18, 1, 2, 8), Rect(10, 1, 2, 2)},
                         {Rect(0, 9, 2, 1), Rect(4, 0, 2, 1)},
                         {Rect(2, 9, 16, 1), Rect(6, 0, 4, 1)},
                         {Rect(18, 9, 2, 1), Rect(10, 0, 2, 1)},
                     });
}

TEST_F(Scale9SpriteTest, ASizeBelowTheCapsShrinksTheCapsAndDropsTheMiddle) {
    Scale9Sprite* panel = Scale9Sprite::create("panel.png", Rect(0, 0, 30, 20), Rect(10, 5, 10, 8));
    // Width 10 < 10 + 10: each side cap gets 5. Height 6 < 7 + 5: bottom 3.5, top 2.5.
    panel->setPreferredSize(Size(10, 6));
    // Caps share the size in proportion: 6 x 7 / 12 = 3.5 and 6 x 5 / 12 = 2.5. Each corner still
    // shows all of its texels, squeezed rather than cut off, and the five parts of the middle row
    // and column are left out.
    expectParts(panel, {
                           {Rect(0, 0, 5, 3.5f), Rect(0, 13, 10, 7)},
                           {Rect(5, 0, 5, 3.5f), Rect(20, 13, 10, 7)},
                           {Rect(0, 3.5f, 5, 2.5f), Rect(0, 0, 10, 5)},
                           {Rect(5, 3.5f, 5, 2.5f), Rect(20, 0, 10, 5)},
                       });
    // The sprite has already been drawn at another size, so this also shows that a new size
    // replaces the old parts.
    panel->setPreferredSize(Size(0, 0));
    EXPECT_TRUE(draw(panel).empty());
    panel->setPreferredSize(Size(-5, 40));  // a negative size draws nothing, not mirrored parts
    EXPECT_TRUE(draw(panel).empty());
}

TEST_F(Scale9SpriteTest, ColourOpacityAndLookReachEveryPart) {
    // An empty source rectangle stands for the whole picture.
    Scale9Sprite* panel = Scale9Sprite::create("panel.png", Rect(), Rect(10, 5, 10, 8));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->carriesColorAndOpacity());
    panel->setColor(Color3B(1, 2, 3));
    panel->setOpacity(128);
    panel->setLook(Look::GRAYSCALE);
    const auto& quads = draw(panel);
    // Makes sure that the loop below looks at all nine parts; over an empty list it would pass
    // without checking anything.
    ASSERT_EQ(quads.size(), 9u);
    for (const Quad& quad : quads) {
        EXPECT_EQ(quad.color, Color4B(1, 2, 3, 128));
        EXPECT_EQ(quad.look, Look::GRAYSCALE);
        EXPECT_EQ(quad.blend, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    }
}

TEST_F(Scale9SpriteTest, AnEmptyOrStrayCapRectangleMeansTheMiddleThird) {
    // A height of 18 rather than 20 gives whole thirds: 30 / 3 = 10 and 18 / 3 = 6.
    Scale9Sprite* empty = Scale9Sprite::create("panel.png", Rect(0, 0, 30, 18), Rect());
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(near(empty->getCapInsets(), Rect(10, 6, 10, 6)));
    // An empty rectangle is a normal request and stays silent. This is checked before the stray
    // one below, which does log.
    EXPECT_TRUE(logLines().empty());

    // Starts at x 40, beyond the source width of 30, so nothing of it is left after clipping.
    Scale9Sprite* stray = Scale9Sprite::create("panel.png", Rect(0, 0, 30, 18), Rect(40, 40, 5, 5));
    ASSERT_NE(stray, nullptr);
    EXPECT_TRUE(near(stray->getCapInsets(), Rect(10, 6, 10, 6)));
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("outside"), std::string::npos);

    // A cap reaching past the source rectangle is clipped to it.
    Scale9Sprite* wide = Scale9Sprite::create("panel.png", Rect(0, 0, 30, 20), Rect(10, 5, 40, 8));
    // From x 10 only 30 - 10 = 20 of the 40 texels remain, which leaves no cap on the right.
    EXPECT_TRUE(near(wide->getCapInsets(), Rect(10, 5, 20, 8)));
}

TEST_F(Scale9SpriteTest, WhatCannotBeMadeIsNull) {
    EXPECT_EQ(Scale9Sprite::create("missing.png", Rect(), Rect(1, 1, 1, 1)), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("missing.png", Rect(1, 1, 1, 1)), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrame(nullptr, Rect(1, 1, 1, 1)), nullptr);
    // Three refusals, but two lines in all.
    EXPECT_EQ(logLines().size(), 2u);
}

}  // namespace
