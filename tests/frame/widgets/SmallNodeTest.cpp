/*
 * Checks three small widgets in two ways: by looking at what the renderer recorded or the nodes
 * report, and by drawing a frame into an offscreen picture and comparing single pixels. The tests
 * hang their nodes under the fixture's m_scene and run a frame before they look at a drawn result.
 * The screenshot tests call useOffscreen first, because shot needs that renderer, and at then
 * reads the picture that shot stored.
 */
#include <gtest/gtest.h>

#include "WidgetTest.h"
#include "engine/actions/ColorActions.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/null/NullRenderer.h"
#include "frame/widgets/AlphaNode.h"
#include "frame/widgets/GraySprite.h"
#include "frame/widgets/ScissorNode.h"

using namespace engine;

namespace {

class SmallNodeTest : public WidgetTest {};

TEST_F(SmallNodeTest, AGraySpriteDrawsGreyInOpaqueWhiteWhateverItsColourAndOpacity) {
    RefPtr<Texture2D> red = solidTexture(4, 4, Color4B(255, 0, 0, 255));
    frameOf(red.get(), "red.png");
    GraySprite* sprite = GraySprite::createWithSpriteFrameName("red.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(4, 4));
    // An ordinary sprite would be invisible and tinted blue with these values, so the opaque white
    // quad below can only come from the widget ignoring both.
    sprite->setOpacity(0);
    sprite->setColor(Color3B(0, 0, 255));
    m_scene->addChild(sprite);
    // Recording has to be on before the frame runs, or there is no quad to look at. The size check
    // also guards front(), as a failed ASSERT leaves the test.
    renderer().setRecordQuads(true);
    frame();
    ASSERT_EQ(renderer().getQuads().size(), 1u);
    const Quad& quad = renderer().getQuads().front();
    EXPECT_EQ(quad.look, Look::GRAYSCALE);
    EXPECT_EQ(quad.color, Color4B(255, 255, 255, 255));
    EXPECT_EQ(quad.texture, red.get());

    // The factories answer an unknown name, a null frame and a picture that cannot be found with
    // null, so callers have to check the result.
    EXPECT_EQ(GraySprite::createWithSpriteFrameName("missing.png"), nullptr);
    EXPECT_EQ(GraySprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_NE(GraySprite::create("nail.png"), nullptr);  // a picture of the pack
    EXPECT_EQ(GraySprite::create("no-such-picture.png"), nullptr);
}

TEST_F(SmallNodeTest, ScreenshotOfAGraySpriteAtOpacityZero) {
    useOffscreen();
    RefPtr<Texture2D> red = solidTexture(8, 8, Color4B(255, 0, 0, 255));
    GraySprite* sprite = GraySprite::createWithSpriteFrame(frameOf(red.get()));
    sprite->setScale(10.f);
    sprite->setPosition(100, 100);
    sprite->setOpacity(0);
    m_scene->addChild(sprite);
    shot("gray_sprite");
    // 0.299 x 255 of the red: about 76, drawn opaque.
    EXPECT_TRUE(colorNear(at(100, 100), Color4B(76, 76, 76, 255), 2));
    // The sprite is 8 x 10 = 80 wide and placed at x = 100, so x = 200 is past its right edge
    // whatever its anchor.
    EXPECT_TRUE(colorNear(at(200, 100), Color4B(0, 0, 0, 255)));
}

TEST_F(SmallNodeTest, AScissorNodeClipsToItsScaledRectangleAndRestoresTheOuterClip) {
    Node* parent = Node::create();
    parent->setScale(2.f);
    parent->setPosition(10, 20);
    ScissorNode* outer = ScissorNode::create();
    outer->setPosition(100, 50);
    outer->setContentSize(Size(200, 80));
    ScissorNode* inner = ScissorNode::create();
    inner->setPosition(150, 0);
    inner->setContentSize(Size(100, 100));
    // Draws nothing itself: it stores the clip in force at the moment it is drawn, so the order of
    // entries in seen is the order of drawing.
    struct ClipProbe : Node {
        std::vector<Rect>* seen = nullptr;
        void draw(Renderer& r, const AffineTransform&) override { seen->push_back(r.currentClip()); }
    };
    std::vector<Rect> seen;
    auto* innerProbe = new ClipProbe();
    // The probes are made with plain new, so autorelease gives up the creating reference and
    // leaves the parent node as the holder.
    innerProbe->autorelease();
    innerProbe->seen = &seen;
    auto* afterProbe = new ClipProbe();
    afterProbe->autorelease();
    afterProbe->seen = &seen;
    m_scene->addChild(parent);
    parent->addChild(outer);
    outer->addChild(inner);
    inner->addChild(innerProbe);
    outer->addChild(afterProbe);  // drawn after the inner clip ended
    frame();

    // The inner node starts at 10 + 2 x (100 + 150) = 510 and would run 200 wide to 710, but the
    // outer one ends at 210 + 400 = 610, which leaves 100. In height its 200 are cut to the
    // outer's 160.
    ASSERT_EQ(seen.size(), 2u);
    // Outer: (10 + 2 x 100, 20 + 2 x 50) sized 400 x 160; inner starts 300 further right.
    EXPECT_TRUE(testing_support::near(seen[0], Rect(510, 120, 100, 160)));  // the overlap
    EXPECT_TRUE(testing_support::near(seen[1], Rect(210, 120, 400, 160)));  // the outer again
    // A clip still on after the frame would also cut whatever is drawn next.
    EXPECT_FALSE(renderer().isClipping());
}

TEST_F(SmallNodeTest, ScreenshotOfAScissorNodeCuttingAChild) {
    useOffscreen();
    ScissorNode* clip = ScissorNode::create();
    clip->setPosition(100, 50);
    clip->setContentSize(Size(200, 80));
    clip->addChild(LayerColor::create(Color4B(255, 255, 0, 255), 400, 300));  // reaches far outside
    m_scene->addChild(clip);
    shot("scissor_node");
    EXPECT_TRUE(colorNear(at(150, 100), Color4B(255, 255, 0, 255)));
    // The clip covers x from 100 to 300 and y from 50 to 130, so this is the last pixel inside its
    // top-right corner. The three black points below lie past the right, top and left edges.
    EXPECT_TRUE(colorNear(at(299, 129), Color4B(255, 255, 0, 255)));
    EXPECT_TRUE(colorNear(at(310, 100), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(colorNear(at(150, 140), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(colorNear(at(90, 100), Color4B(0, 0, 0, 255)));
}

TEST_F(SmallNodeTest, AnAlphaNodePassesItsOpacityToItsDirectColouredChildrenOnly) {
    AlphaNode* group = AlphaNode::create();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getOpacity(), 0);  // itself transparent
    LayerColor* coloured = LayerColor::create(Color4B(255, 0, 0, 255), 10, 10);
    Node* plain = Node::create();
    LayerColor* grandchild = LayerColor::create(Color4B(0, 255, 0, 255), 10, 10);
    group->addChild(coloured);
    group->addChild(plain);
    coloured->addChild(grandchild);

    // The value goes to the children and is not kept as the group's own opacity, so it cannot be
    // read back from the group.
    group->setOpacity(100);
    EXPECT_EQ(coloured->getOpacity(), 100);
    EXPECT_EQ(plain->getOpacity(), 255);
    EXPECT_EQ(grandchild->getOpacity(), 255);
    EXPECT_EQ(group->getOpacity(), 0);

    // The engine's ordinary fade reaches the group through it.
    m_scene->addChild(group);
    group->runAction(FadeOut::create(0.5f));
    // At 60 frames a second the half-second fade takes 30 frames after the first step at 0, so 40
    // run past its end.
    frames(40);
    EXPECT_EQ(coloured->getOpacity(), 0);
    EXPECT_EQ(group->getOpacity(), 0);

    AlphaNode::create()->setOpacity(50);  // no children: nothing happens
}

TEST_F(SmallNodeTest, ScreenshotOfAnAlphaNodeAtHalfOpacity) {
    useOffscreen();
    AlphaNode* group = AlphaNode::create();
    LayerColor* box = LayerColor::create(Color4B(255, 255, 255, 255), 100, 100);
    box->setPosition(50, 50);
    group->addChild(box);
    // The box is already a child here, so the opacity has something to reach. White at 128 of 255
    // over black gives 128 in each channel.
    group->setOpacity(128);
    m_scene->addChild(group);
    shot("alpha_node");
    EXPECT_TRUE(colorNear(at(100, 100), Color4B(128, 128, 128, 255)));
    EXPECT_TRUE(colorNear(at(400, 400), Color4B(0, 0, 0, 255)));  // the group itself draws nothing
}

}  // namespace
