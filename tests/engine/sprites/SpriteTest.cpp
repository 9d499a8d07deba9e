/*
 * Checks what a sprite draws and how its picture, size and blend change. The fixture loads a small
 * atlas; a test makes a sprite from a frame, texture or file, changes it, and inspects the quads
 * that a NullRenderer recorded during one visit. Quad corners are world positions with y upwards,
 * while texRect is in texels of the whole texture with y downwards. Flips and transforms show up
 * in the corners, a change of picture in texRect.
 */
#include <string>
#include <vector>

#include "support/MediaTest.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"

using namespace engine;
using testing_support::near;

namespace {

class SpriteTest : public media_test::MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        FileUtils::getInstance()->addSearchPath(media_test::fixturePath(""));
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("atlas/atlas.plist"));
        // Tests that count log lines rely on starting from an empty log.
        clearLog();  // its rotated frame
        m_renderer.setRecordQuads(true);
    }

    // The quads of one visit of the node from the world's origin.
    const std::vector<Quad>& draw(Node* node) {
        // Clearing also empties the recorded list, so the quads of an earlier draw() are gone once
        // this one starts.
        m_renderer.clear(Color4F());
        node->visit(m_renderer, AffineTransform::IDENTITY);
        return m_renderer.getQuads();
    }

    // Needs four expected points, in the order bottom-left, bottom-right, top-left, top-right of
    // the unflipped picture; the length is not checked. It stops at the first corner that is off
    // and names it.
    static ::testing::AssertionResult corners(const Quad& quad, std::vector<Vec2> expected) {
        for (int i = 0; i < 4; ++i) {
            auto result = near(quad.corners[i], expected[static_cast<std::size_t>(i)]);
            if (!result) return result << " at corner " << i;
        }
        return ::testing::AssertionSuccess();
    }

    // Within this class the name hides the frame() with which AnimateTest steps time.
    SpriteFrame* frame(const char* name) { return SpriteFrameCache::getInstance()->spriteFrameByName(name); }

    NullRenderer m_renderer;
};

TEST_F(SpriteTest, SpriteFromAFrameNameDrawsOneQuadOfItsRectangleAroundItsPosition) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("green.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(8, 4));
    EXPECT_TRUE(near(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f)));
    EXPECT_TRUE(sprite->carriesColorAndOpacity());
    sprite->setPosition(100, 50);

    const auto& quads = draw(sprite);
    ASSERT_EQ(quads.size(), 1u);
    const Quad& quad = quads[0];
    EXPECT_EQ(quad.texture, frame("green.png")->getTexture());
    EXPECT_TRUE(near(quad.texRect, Rect(4, 0, 8, 4)));
    // The 8 x 4 picture is centred on (100, 50): x from 100 - 4 to 100 + 4, y from 50 - 2 to 50 +
    // 2.
    EXPECT_TRUE(corners(quad, {{96, 48}, {104, 48}, {96, 52}, {104, 52}}));
    EXPECT_EQ(quad.color, Color4B(255, 255, 255, 255));
    EXPECT_EQ(quad.blend, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_EQ(quad.look, Look::NORMAL);
}

TEST_F(SpriteTest, FlipsMirrorThePictureInsideTheContentRectangle) {
    struct Case {
        bool flipX, flipY;
        // The order follows the texture, not the screen: with flipX the texture's left edge moves
        // to x = 2 and its right edge to x = -4.
        std::vector<Vec2> corners;  // where the texture's bottom-left, bottom-right, top-left, top-right go
    };
    // "trimmed.png": 6 x 4 texels of a 10 x 8 original, offset (1, -1): it covers x 3..9, y 1..5 of
    // the content rectangle; anchored at its centre at the origin, that is x -2..4, y -3..1.
    const std::vector<Case> cases = {
        {false, false, {{-2, -3}, {4, -3}, {-2, 1}, {4, 1}}},
        {true, false, {{2, -3}, {-4, -3}, {2, 1}, {-4, 1}}},
        {false, true, {{-2, 3}, {4, 3}, {-2, -1}, {4, -1}}},
        {true, true, {{2, 3}, {-4, 3}, {2, -1}, {-4, -1}}},
    };
    Sprite* sprite = Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 8));
    // One sprite goes through all the cases, so a flip has to be set outright; one that built up
    // on the last case would fail here.
    for (const auto& c : cases) {
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        const auto& quads = draw(sprite);
        ASSERT_EQ(quads.size(), 1u);
        // The same texels whatever the flip: mirroring is done by the corners alone.
        EXPECT_TRUE(near(quads[0].texRect, Rect(0, 4, 6, 4)));
        EXPECT_TRUE(corners(quads[0], c.corners)) << "flip " << c.flipX << c.flipY;
    }
}

TEST_F(SpriteTest, TheQuadFollowsTheWorldTransformOfTheTree) {
    Node* parent = Node::create();
    parent->setPosition(10, 20);
    parent->setScale(2.f);
    Sprite* sprite = Sprite::createWithSpriteFrameName("red.png");  // 4 x 4
    // Puts the picture's bottom-left corner at the sprite's position, so that the rotation turns
    // about that corner.
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(5, 0);
    sprite->setRotation(90.f);  // clockwise: local +y turns to +x
    parent->addChild(sprite);

    const auto& quads = draw(parent);
    ASSERT_EQ(quads.size(), 1u);
    // Local (x, y) -> rotated (y, -x) -> + (5, 0) -> x 2 -> + (10, 20).
    EXPECT_TRUE(corners(quads[0], {{20, 20}, {20, 12}, {28, 20}, {28, 12}}));
}

TEST_F(SpriteTest, ColourOpacityLookAndTintGoIntoTheQuad) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("red.png");
    sprite->setColor(Color3B(10, 20, 30));
    sprite->setOpacity(0);
    sprite->setLook(Look::TINT_MIX);
    sprite->setTint(Color4B(250, 10, 10, 60));
    const auto& quads = draw(sprite);
    // Drawn even at opacity 0: some looks ignore the vertex colour.
    ASSERT_EQ(quads.size(), 1u);
    // Opacity becomes the alpha of the vertex colour, while the tint travels in a field of its
    // own.
    EXPECT_EQ(quads[0].color, Color4B(10, 20, 30, 0));
    EXPECT_EQ(quads[0].look, Look::TINT_MIX);
    EXPECT_EQ(quads[0].tint, Color4B(250, 10, 10, 60));

    sprite->setLook(Look::GRAYSCALE);
    EXPECT_EQ(draw(sprite)[0].look, Look::GRAYSCALE);
}

TEST_F(SpriteTest, BlendFollowsTheTextureUntilSetExplicitly) {
    RefPtr<Texture2D> premultiplied(Texture2D::create(media_test::solid(2, 2, 0, 0, 0), 2, 2, true));
    Sprite* sprite = Sprite::createWithTexture(premultiplied.get());
    ASSERT_NE(sprite, nullptr);
    // Without an explicit choice the blend comes from the texture's premultiplied flag, the last
    // argument of create() above.
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    sprite->setDisplayFrame(frame("red.png"));
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);

    sprite->setBlendFunc(BlendFunc::ADDITIVE);
    // This texture alone would ask for ALPHA_PREMULTIPLIED; the explicit choice has to survive the
    // change of texture.
    sprite->setTexture(premultiplied.get());
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ADDITIVE);
    EXPECT_EQ(draw(sprite)[0].blend, BlendFunc::ADDITIVE);
}

TEST_F(SpriteTest, DisplayFrameSwitchesPictureAndSize) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("red.png");
    SpriteFrame* red = frame("red.png");
    SpriteFrame* green = frame("green.png");
    EXPECT_TRUE(sprite->isFrameDisplayed(red));
    EXPECT_FALSE(sprite->isFrameDisplayed(green));
    // While a frame from the cache is on show, the very same object is handed back.
    EXPECT_EQ(sprite->displayFrame(), red);

    sprite->setDisplayFrame(green);
    EXPECT_EQ(sprite->getContentSize(), Size(8, 4));
    EXPECT_TRUE(sprite->isFrameDisplayed(green));
    EXPECT_FALSE(sprite->isFrameDisplayed(red));
    EXPECT_TRUE(near(draw(sprite)[0].texRect, Rect(4, 0, 8, 4)));
    // A null frame is ignored, and green stays on show.
    sprite->setDisplayFrame(nullptr);
    EXPECT_TRUE(sprite->isFrameDisplayed(green));

    // A rectangle set by hand: the frame shown is one of that rectangle.
    sprite->setTextureRect(Rect(1, 1, 2, 3));
    EXPECT_EQ(sprite->getContentSize(), Size(2, 3));
    EXPECT_FALSE(sprite->isFrameDisplayed(green));
    SpriteFrame* shown = sprite->displayFrame();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(near(shown->getRect(), Rect(1, 1, 2, 3)));
    // The frame handed back for a rectangle set by hand has to be recognised as the one on show,
    // so it can be kept and set again later.
    EXPECT_TRUE(sprite->isFrameDisplayed(shown));
    EXPECT_TRUE(near(draw(sprite)[0].texRect, Rect(1, 1, 2, 3)));
}

TEST_F(SpriteTest, FromAFileTheWholePictureOrARectangleOfIt) {
    ASSERT_TRUE(media_test::writePng(m_dir.file("pic.png"), 6, 3, media_test::solid(6, 3, 9, 9, 9)));
    Sprite* whole = Sprite::create("pic.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getContentSize(), Size(6, 3));
    // The cache key is the name as it was passed to create(), not the full path of the file.
    EXPECT_EQ(whole->getTexture(), TextureCache::getInstance()->textureForKey("pic.png"));
    // Touches the picture's right and bottom edges exactly: 2 + 3 = 6 and 1 + 2 = 3.
    Sprite* part = Sprite::create("pic.png", Rect(2, 1, 3, 2));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getContentSize(), Size(3, 2));
    // Both sprites share one cached texture; a rectangle does not cause a second load.
    EXPECT_EQ(part->getTexture(), whole->getTexture());
}

TEST_F(SpriteTest, WhatCannotBeMadeIsNullWithALogLine) {
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("missing.png"), nullptr);
    // Counted before the null frame below is tried, so the test says nothing about whether that
    // one logs. It also guards the index in the next check.
    ASSERT_EQ(logLines().size(), 2u);
    EXPECT_NE(logLines()[0].find("missing.png"), std::string::npos);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
}

TEST_F(SpriteTest, AnEmptySpriteDrawsNothing) {
    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    // A sprite made from nothing is still a valid node, with size zero.
    EXPECT_EQ(empty->getContentSize(), Size());
    EXPECT_TRUE(draw(empty).empty());
    empty->setTextureRect(Rect(0, 0, 4, 4));  // still no texture
    // A rectangle alone is not enough: without a texture no quad is sent.
    EXPECT_TRUE(draw(empty).empty());
}

}  // namespace
