/*
 * Follows who holds a layer while it is made, added to the scene, removed and freed, by reading
 * its reference count around calls to frame(). Making a layer lists it on the shared stack, which
 * holds a reference; removing it from its parent passes that reference to a removed list, and the
 * next frame() lets it go. The counts depend on where frame() is called, since it also drops the
 * auto-release reference a new layer starts with.
 */
#include <gtest/gtest.h>

#include "FrameTest.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "frame/BlockLayer.h"
#include "frame/EmptyLayer.h"
#include "frame/Layer.h"
#include "frame/LayerTouchDispatcher.h"
#include "frame/UILayerManager.h"

using engine::RefPtr;

namespace {

// A layer that tells when it is freed.
class TracedLayer : public Layer {
public:
    // The flag must outlive the layer, because the destructor writes through the pointer. The
    // tests using it expect the layer to be freed while their local flag is still in scope.
    static TracedLayer* create(bool* destroyed) {
        return engine::createWith<TracedLayer>([&](TracedLayer& l) {
            l.m_destroyed = destroyed;
            return l.init();
        });
    }

protected:
    ~TracedLayer() override {
        if (m_destroyed) *m_destroyed = true;
    }

private:
    bool* m_destroyed = nullptr;
};

class LayerStackTest : public FrameTest {
protected:
    UILayerManager* stack() { return UILayerManager::getInstance(); }
};

TEST_F(LayerStackTest, ALayerIsListedFromItsMakingAndFreedAtTheEndOfTheFrameItLeaves) {
    bool destroyed = false;
    TracedLayer* layer = TracedLayer::create(&destroyed);
    EXPECT_EQ(stack()->getTopLayer(), layer);
    EXPECT_EQ(layer->getReferenceCount(), 2u);  // its maker's (auto-released) and the stack's
    m_scene->addChild(layer);
    frame();
    EXPECT_EQ(layer->getReferenceCount(), 2u);  // the scene's and the stack's
    EXPECT_TRUE(stack()->containsLayer(layer));

    layer->removeFromParent();
    EXPECT_FALSE(stack()->containsLayer(layer));
    EXPECT_EQ(stack()->removedCount(), 1u);
    EXPECT_FALSE(destroyed);  // the removed list keeps it until the frame ends
    frame();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(stack()->removedCount(), 0u);
}

TEST_F(LayerStackTest, ADialogClosedByItsOwnButtonStaysValidUntilTheFrameEnds) {
    bool destroyed = false;
    std::vector<std::string> log;
    TracedLayer* dialog = TracedLayer::create(&destroyed);
    // 512 and 307 are half of the 1024 by 614 layer size, so a layer anchored at its middle covers
    // the window, and the tap at 10, 10 falls near the button at its origin.
    dialog->setPosition(512, 307);
    m_scene->addChild(dialog);
    ProbeButton* ok = ProbeButton::create(&log, "ok");
    ok->setPosition(0, 0);
    dialog->addChild(ok);
    dialog->registerMenuItem(ok);
    frame();

    bool validAfterClose = false;
    ok->onActivate = [&] {
        // The button is a child of the dialog, so freeing the dialog here could free the button
        // while its own handler is still running.
        dialog->removeFromParent();
        // Still usable inside the handler: the stack's reference lives in the removed list.
        validAfterClose = !destroyed && dialog->getChildrenCount() == 1 && stack()->removedCount() == 1;
    };
    tap(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"ok selected", "ok unselected", "ok activated"}));
    EXPECT_TRUE(validAfterClose);
    EXPECT_FALSE(destroyed);
    frame();
    EXPECT_TRUE(destroyed);
}

TEST_F(LayerStackTest, ALayerReAddedWithinAFrameEndsItListedWithItsCountBalanced) {
    bool destroyed = false;
    RefPtr<TracedLayer> layer(TracedLayer::create(&destroyed));
    m_scene->addChild(layer.get());
    frame();
    EXPECT_EQ(layer->getReferenceCount(), 3u);  // ours, the scene's, the stack's

    layer->removeFromParent();
    // Removal leaves 2 references, ours and the removed list's; adding the layer back brings the
    // scene's and a new one for the stack, which makes 4. The end of the frame must drop just the
    // removed list's and keep the layer listed.
    m_scene->addChild(layer.get());
    EXPECT_TRUE(stack()->containsLayer(layer.get()));
    EXPECT_EQ(layer->getReferenceCount(), 4u);  // plus the removed list's, until the frame ends
    frame();
    EXPECT_TRUE(stack()->containsLayer(layer.get()));
    EXPECT_EQ(layer->getReferenceCount(), 3u);

    layer->removeFromParent();
    frame();
    EXPECT_EQ(layer->getReferenceCount(), 1u);
    layer.reset();
    EXPECT_TRUE(destroyed);
}

TEST_F(LayerStackTest, StackOperations) {
    Layer* a = Layer::create();
    Layer* b = Layer::create();
    Layer* c = Layer::create();
    // Index 0 is the top, so the order is c, b, a. No frame() runs in this test, so the
    // auto-release references keep the raw pointers valid after removeLayer() and clean().
    ASSERT_EQ(stack()->size(), 3u);
    EXPECT_EQ(stack()->getLayer(0), c);
    EXPECT_EQ(stack()->getLayer(2), a);
    EXPECT_EQ(stack()->getLayer(3), nullptr);  // getLayer(size())
    EXPECT_EQ(stack()->getLayer(-1), nullptr);

    stack()->moveLayerToTop(a);
    EXPECT_EQ(stack()->getTopLayer(), a);
    EXPECT_EQ(stack()->getLayer(1), c);
    EXPECT_EQ(a->getReferenceCount(), 2u);  // moving takes no reference

    stack()->addLayerToTop(b);  // listed already: stays where it is
    EXPECT_EQ(stack()->getLayer(2), b);
    EXPECT_EQ(b->getReferenceCount(), 2u);

    stack()->removeLayer(c);
    stack()->removeLayer(c);  // not listed any more: nothing
    stack()->moveLayerToTop(c);
    EXPECT_EQ(stack()->size(), 2u);
    EXPECT_EQ(stack()->removedCount(), 1u);

    RefPtr<Layer> keep(b);
    // The removed list is emptied at once, without waiting for a frame. b goes from 3 references
    // to 2 as the stack lets go of it.
    stack()->clean();
    EXPECT_TRUE(stack()->empty());
    EXPECT_EQ(stack()->removedCount(), 0u);
    EXPECT_EQ(b->getReferenceCount(), 2u);  // ours and the still pending auto-release
}

TEST_F(LayerStackTest, ALayerIsATransparentWindowSizedLayerThatHonoursItsAnchor) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), engine::Size(1024, 614));
    EXPECT_EQ(layer->getOpacity(), 0);
    EXPECT_FALSE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_FALSE(layer->onKeyBackClicked());
    EXPECT_TRUE(BlockLayer::create()->onKeyBackClicked());
    EXPECT_FALSE(EmptyLayer::create()->onKeyBackClicked());
}

TEST_F(LayerStackTest, TeardownForgetsTheTouchesOfTheLayersItReleases) {
    Layer* layer = Layer::create();
    layer->setPosition(512, 307);
    m_scene->addChild(layer);
    frame();
    touchDown(4, 100, 100);
    EXPECT_EQ(LayerTouchDispatcher::getInstance()->getClaimingLayer(4), layer);
    stack()->clean();  // the scene still runs and holds the layer
    EXPECT_EQ(LayerTouchDispatcher::getInstance()->getClaimingLayer(4), nullptr);
    // With the claim gone, lifting the same touch must leave the count at 1, the scene's
    // reference.
    touchUp(4, 100, 100);
    EXPECT_EQ(layer->getReferenceCount(), 1u);
}

}  // namespace
