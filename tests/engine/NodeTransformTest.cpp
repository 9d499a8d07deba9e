/*
 * Checks the geometry of a small node tree: conversion between node, parent and world space,
 * bounding boxes, touch conversion and the corners of a drawn layer. The fixture builds root,
 * parent and child with scale and rotation, so a step left out or applied in the wrong order gives
 * a different point. Expected values are worked out by hand or obtained by converting there and
 * back.
 */
#include <cmath>

#include "engine/input/Touch.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Node.h"
#include "engine/render/null/NullRenderer.h"
#include "support/EngineTest.h"

using namespace engine;
using testing_support::near;

namespace {

class NodeTransformTest : public testing_support::EngineTest {
protected:
    // parent: 200 x 100 around its centre at (100, 50), doubled and turned a quarter clockwise;
    // child: 10 x 10, bottom-left anchor at (10, 20) of the parent, halved.
    void SetUp() override {
        EngineTest::SetUp();
        m_root = Node::create();
        m_parent = Node::create();
        m_parent->setContentSize(Size(200, 100));
        m_parent->setAnchorPoint(Vec2(0.5f, 0.5f));
        m_parent->setPosition(100, 50);
        m_parent->setScale(2.f);
        m_parent->setRotation(90.f);
        m_child = Node::create();
        m_child->setContentSize(Size(10, 10));
        m_child->setPosition(10, 20);
        m_child->setScale(0.5f);
        m_root->addChild(m_parent.get());
        m_parent->addChild(m_child);
    }

    // Holding the root and the parent is enough: the child is a plain pointer that stays valid
    // through its parent.
    RefPtr<Node> m_root;
    RefPtr<Node> m_parent;
    Node* m_child = nullptr;
};

TEST_F(NodeTransformTest, WorldPointsGoThroughEveryAncestorsAnchorScaleAndRotation) {
    // Child (4, 0) -> parent (12, 20) -> less the anchor (-88, -30) -> doubled (-176, -60)
    // -> a quarter clockwise (-60, 176) -> plus the position (40, 226).
    EXPECT_TRUE(near(m_child->convertToWorldSpace(Vec2(4, 0)), Vec2(40, 226)));
    // The combined matrix must agree with the point-wise conversion.
    EXPECT_TRUE(near(m_child->nodeToWorldTransform().apply(Vec2(4, 0)), Vec2(40, 226)));
    // The parent's own space: its anchor sits on its position.
    EXPECT_TRUE(near(m_parent->convertToWorldSpace(Vec2(100, 50)), Vec2(100, 50)));
    // Less the anchor (100, 0), doubled (200, 0), a quarter clockwise (0, -200), plus the position
    // (100, -150).
    EXPECT_TRUE(near(m_parent->nodeToParentTransform().apply(Vec2(200, 50)), Vec2(100, -150)));
}

TEST_F(NodeTransformTest, NodeAndWorldSpaceRoundTrip) {
    // Turns the root and gives the child an off-centre anchor and a negative, uneven scale, so
    // that mirroring is part of the round trip too.
    m_root->setPosition(-30, 7);
    m_root->setRotation(-33.f);
    m_child->setAnchorPoint(Vec2(0.25f, 1.f));
    m_child->setScaleY(-1.5f);
    const Vec2 points[] = {{0, 0}, {4, 0}, {-17.5f, 230.f}, {1000, -1000}};
    for (const Vec2& p : points) {
        // The wider tolerance leaves room for float rounding, which grows with coordinates of
        // around 1000.
        EXPECT_TRUE(near(m_child->convertToNodeSpace(m_child->convertToWorldSpace(p)), p, 2e-3f));
        EXPECT_TRUE(near(m_child->convertToWorldSpace(m_child->convertToNodeSpace(p)), p, 2e-3f));
        EXPECT_TRUE(near(m_parent->parentToNodeTransform().apply(m_parent->nodeToParentTransform().apply(p)),
                         p, 2e-3f));
        EXPECT_TRUE(
            near(m_child->worldToNodeTransform().apply(m_child->nodeToWorldTransform().apply(p)), p, 2e-3f));
    }
}

TEST_F(NodeTransformTest, ChangingAnAncestorMovesTheChildsWorldPoints) {
    const Vec2 before = m_child->convertToWorldSpace(Vec2(0, 0));
    m_parent->setPosition(110, 50);
    // The root is not turned, so the parent's shift of 10 arrives unchanged. No frame runs between
    // setter and read, so a cached transform must be renewed as soon as an ancestor changes.
    EXPECT_TRUE(near(m_child->convertToWorldSpace(Vec2(0, 0)), before + Vec2(10, 0)));
    m_parent->setRotation(0.f);
    // (10, 20) less the anchor, doubled, plus the position.
    EXPECT_TRUE(near(m_child->convertToWorldSpace(Vec2(0, 0)), Vec2(110 - 180, 50 - 60)));
}

TEST_F(NodeTransformTest, IgnoringTheAnchorPutsTheBottomLeftCornerAtThePosition) {
    RefPtr<Node> node(Node::create());
    node->setContentSize(Size(40, 20));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(100, 100);
    node->ignoreAnchorPointForPosition(true);
    // With the anchor in use, this corner would be at (80, 90).
    EXPECT_TRUE(near(node->convertToWorldSpace(Vec2(0, 0)), Vec2(100, 100)));
    // The anchor is still the pivot: a half turn keeps the centre in place.
    node->setRotation(180.f);
    EXPECT_TRUE(near(node->convertToWorldSpace(Vec2(20, 10)), Vec2(120, 110)));
    // The pivot is at (120, 110). The corner lies (-20, -10) from it, and the half turn carries it
    // to (+20, +10).
    EXPECT_TRUE(near(node->convertToWorldSpace(Vec2(0, 0)), Vec2(140, 120)));
}

TEST_F(NodeTransformTest, TheBoundingBoxIsInTheParentsSpaceAndEnclosesTheTurnedContent) {
    struct Case {
        float rotation;
        float scaleX, scaleY;
        Rect expected;
    };
    // 100 x 50 around its centre at (200, 200).
    const float half = 75.f * std::sqrt(2.f) / 2.f;  // half the side of the box of a 45-degree turn
    // The third case doubles the width before turning: 200 x 50 becomes 50 x 200 around (200,
    // 200). In the last one the flip swaps the corners, and the box must still have a positive
    // size.
    const Case cases[] = {
        {0.f, 1.f, 1.f, Rect(150, 175, 100, 50)},
        {90.f, 1.f, 1.f, Rect(175, 150, 50, 100)},
        {-90.f, 2.f, 1.f, Rect(175, 100, 50, 200)},
        {45.f, 1.f, 1.f, Rect(200 - half, 200 - half, 2 * half, 2 * half)},
        {180.f, 1.f, -1.f, Rect(150, 175, 100, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        RefPtr<Node> node(Node::create());
        node->setContentSize(Size(100, 50));
        node->setAnchorPoint(Vec2(0.5f, 0.5f));
        node->setPosition(200, 200);
        node->setRotation(c.rotation);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        EXPECT_TRUE(near(node->boundingBox(), c.expected));
    }
}

TEST_F(NodeTransformTest, ACollapsedNodeContainsNoPoint) {
    // A pop-up scaled down to nothing, far from the world origin.
    m_parent->setScale(0.f);
    const Rect content(0, 0, 10, 10);
    // A scale of zero has no inverse, yet the conversion has to give a point outside the content.
    // The last entry is where the child's middle lands now: everything below the parent collapses
    // onto its position (100, 50).
    for (const Vec2& world :
         {Vec2(0, 0), Vec2(5, 5), Vec2(100, 50), m_child->convertToWorldSpace(Vec2(5, 5))}) {
        EXPECT_FALSE(content.containsPoint(m_child->convertToNodeSpace(world))) << world.x << "," << world.y;
    }
    // Restoring the scale must make the child hittable again, with nothing left over from the
    // collapsed state.
    m_parent->setScale(1.f);
    EXPECT_TRUE(content.containsPoint(m_child->convertToNodeSpace(m_child->convertToWorldSpace(Vec2(5, 5)))));
}

TEST_F(NodeTransformTest, ATouchIsConvertedFromTheWorldIntoTheNodesSpace) {
    RefPtr<Touch> touch(Touch::create(1));
    const Vec2 world = m_child->convertToWorldSpace(Vec2(3, 7));
    // Only the second point, the world position, matters here; the first is left at its default.
    touch->setStartInfo(Vec2(), world);
    EXPECT_TRUE(near(m_child->convertTouchToNodeSpace(touch.get()), Vec2(3, 7)));
}

TEST_F(NodeTransformTest, AColourLayerDrawsItsCornersInWorldSpace) {
    LayerColor* layer = LayerColor::create(Color4B(10, 20, 30, 128), 40, 20);
    m_child->addChild(layer);
    NullRenderer renderer;
    // Needed before the visit, as the corners below are read from the recorded quads.
    renderer.setRecordQuads(true);
    m_root->visit(renderer, AffineTransform::IDENTITY);
    ASSERT_EQ(renderer.getQuads().size(), 1u);
    const Quad& quad = renderer.getQuads()[0];
    // The layer sits at the child's origin without a transform of its own, so its corners are
    // plain points in the child's space. Corner 0 is the bottom-left one and corner 3 the one
    // opposite.
    EXPECT_TRUE(near(quad.corners[0], m_child->convertToWorldSpace(Vec2(0, 0))));
    EXPECT_TRUE(near(quad.corners[3], m_child->convertToWorldSpace(Vec2(40, 20))));
    EXPECT_EQ(quad.color, Color4B(10, 20, 30, 128));

    layer->setOpacity(0);  // fully transparent layers draw nothing
    // Clears the first visit's draw, so the count below belongs to the transparent layer alone.
    renderer.resetCounters();
    m_root->visit(renderer, AffineTransform::IDENTITY);
    EXPECT_EQ(renderer.getDrawCount(), 0u);
}

}  // namespace
