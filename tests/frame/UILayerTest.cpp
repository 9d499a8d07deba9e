/*
 * Checks the dark cover that UILayer lays over a node and the fades it runs on a node's
 * descendants. The fade test counts running actions right after the call to see which nodes were
 * given one, then runs frames and reads the opacities that result.
 */
#include <gtest/gtest.h>

#include "FrameTest.h"
#include "frame/UILayer.h"

namespace {

class UILayerTest : public FrameTest {};

TEST_F(UILayerTest, TheDarkCoverIsTheLastChildSizedToTheNodeAsItWas) {
    engine::Node* panel = engine::Node::create();
    panel->setContentSize(engine::Size(300, 200));
    panel->addChild(engine::Node::create(), 5);
    // The child added above has z-order 5, so being last in the list shows that the cover is
    // placed over it.
    engine::LayerColor* cover = UILayer::addDarkCover(panel);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(panel->getChildren().back(), cover);
    EXPECT_EQ(cover->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(cover->getOpacity(), 76);
    EXPECT_EQ(cover->getContentSize(), engine::Size(300, 200));
    panel->setContentSize(engine::Size(600, 400));
    EXPECT_EQ(cover->getContentSize(), engine::Size(300, 200));  // it does not follow
}

TEST_F(UILayerTest, FadesReachEveryDescendantButNotTheNodeItself) {
    engine::Node* root = engine::Node::create();
    engine::Node* child = engine::Node::create();
    engine::Node* grandchild = engine::Node::create();
    engine::Node* sibling = engine::Node::create();
    root->addChild(child);
    child->addChild(grandchild);
    root->addChild(sibling);
    m_scene->addChild(root);

    UILayer::fadeOut(root);
    // The fade is one action per descendant, at any depth; the root gets none and so keeps its
    // opacity of 255 below.
    EXPECT_EQ(root->numberOfRunningActions(), 0u);
    for (engine::Node* node : {child, grandchild, sibling})
        EXPECT_EQ(node->numberOfRunningActions(), 1u);
    frames(15);  // 0.25 s, more than the 0.2 s fade
    for (engine::Node* node : {child, grandchild, sibling})
        EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(root->getOpacity(), 255);

    UILayer::fadeIn(root);
    frames(15);
    for (engine::Node* node : {child, grandchild, sibling})
        EXPECT_EQ(node->getOpacity(), 255);

    // With no children there is nothing to fade, so no action starts.
    engine::Node* alone = engine::Node::create();
    UILayer::fadeIn(alone);
    EXPECT_EQ(alone->numberOfRunningActions(), 0u);
}

}  // namespace
