/*
 * Sends touches and the Back key through the layer routers and checks which layer claims them and
 * which button answers. The touch router goes through UILayerManager's stack from the top down,
 * and the layer that takes a touch hands it to its registered buttons through its menu dispatcher.
 * Layers and buttons write to one shared m_log, so the order of its entries is the order of the
 * calls; claims are read from LayerTouchDispatcher. Tests that need a closed layer gone run
 * frame(), since it is kept until then.
 */
#include <gtest/gtest.h>

#include "FrameTest.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "frame/BlockLayer.h"
#include "frame/EmptyLayer.h"
#include "frame/Layer.h"
#include "frame/LayerTouchDispatcher.h"
#include "frame/UILayerManager.h"

namespace {

enum class Kind { LAYER, EMPTY, BLOCK };

const char* kindName(Kind kind) {
    // Without a default case a compiler can warn when a Kind is added and not handled; the return
    // after the switch covers a value outside the enumerators.
    switch (kind) {
        case Kind::LAYER:
            return "Layer";
        case Kind::EMPTY:
            return "EmptyLayer";
        case Kind::BLOCK:
            return "BlockLayer";
    }
    return "?";
}

Layer* makeLayer(Kind kind) {
    switch (kind) {
        case Kind::LAYER:
            return Layer::create();
        case Kind::EMPTY:
            return EmptyLayer::create();
        case Kind::BLOCK:
            return BlockLayer::create();
    }
    return nullptr;
}

// A layer that logs the touches the router gives it and what it answers to the Back key.
class LoggingLayer : public Layer {
public:
    static LoggingLayer* create(std::vector<std::string>* log, const std::string& name,
                                bool consumesBack = false) {
        // The members are filled in before init() runs, and its result is passed on as the outcome
        // of the creation.
        return engine::createWith<LoggingLayer>([&](LoggingLayer& l) {
            l.m_log = log;
            l.m_name = name;
            l.m_consumesBack = consumesBack;
            return l.init();
        });
    }
    bool onTouchBegan(engine::Touch* touch) override {
        m_log->push_back(m_name + " began");
        // Called before the base class looks at the touch, so a test can close the layer while its
        // touch is still being handled and before a button is pressed.
        if (onBegan) onBegan();
        return Layer::onTouchBegan(touch);
    }
    void onTouchEnded(engine::Touch* touch) override {
        m_log->push_back(m_name + " ended");
        Layer::onTouchEnded(touch);
    }
    void onTouchCancelled(engine::Touch* touch) override {
        m_log->push_back(m_name + " cancelled");
        Layer::onTouchCancelled(touch);
    }
    bool onKeyBackClicked() override {
        m_log->push_back(m_name + " back");
        if (onBack) onBack();
        // The answer decides whether the walk goes on: true ends it here, false lets the next
        // layer down be asked.
        return m_consumesBack;
    }
    std::function<void()> onBegan;
    std::function<void()> onBack;

private:
    std::vector<std::string>* m_log = nullptr;
    std::string m_name;
    bool m_consumesBack = false;
};

class LayerRoutingTest : public FrameTest {
protected:
    // Puts a layer over the world rectangle (100, 100)-(500, 400), in the running scene.
    Layer* place(Layer* layer, engine::Node* parent = nullptr) {
        // Half of 400 x 300 on each side of the centre (300, 250) gives 100 to 500 across and 100
        // to 400 up. The position is in the parent's coordinates, so the world rectangle holds for
        // the scene, not for a parent placed elsewhere.
        layer->setContentSize(engine::Size(400, 300));
        layer->setPosition(300, 250);  // its centre: the layer honours its anchor point
        (parent ? parent : m_scene)->addChild(layer);
        return layer;
    }
    // A button at (150, 150)-(250, 200) in the world.
    ProbeButton* addButton(Layer* layer, const std::string& name, float x = 50, float y = 50) {
        ProbeButton* button = ProbeButton::create(&m_log, name);
        // Unlike the layer, the button is placed by its corner: 100 + 50 puts its left edge at
        // 150, and its width of 100 ends it at 250.
        button->setPosition(x, y);
        layer->addChild(button);
        // Adding the button as a child places it; registering it puts it among the items the
        // layer's menu dispatcher tests for a touch.
        layer->registerMenuItem(button);
        return button;
    }
    // Null when no layer holds the touch with this id.
    Layer* claimer(int id) { return LayerTouchDispatcher::getInstance()->getClaimingLayer(id); }

    std::vector<std::string> m_log;
};

TEST_F(LayerRoutingTest, TouchBeganTable) {
    enum Point { ON_BUTTON, ON_DISABLED_BUTTON, INSIDE, OUTSIDE };
    struct Case {
        Kind kind;
        bool visible;
        Point point;
        bool claims;   // else the layer below gets it
        bool presses;  // the button is selected
    };
    // Three kinds, visible and hidden, at four points make 24 rows. A plain layer claims inside
    // its rectangle while visible, an empty layer only where an enabled button is hit, and a block
    // layer everywhere, even when hidden.
    const Case cases[] = {
        {Kind::LAYER, true, ON_BUTTON, true, true},
        {Kind::LAYER, true, ON_DISABLED_BUTTON, true, false},
        {Kind::LAYER, true, INSIDE, true, false},
        {Kind::LAYER, true, OUTSIDE, false, false},
        {Kind::LAYER, false, ON_BUTTON, false, false},
        {Kind::LAYER, false, ON_DISABLED_BUTTON, false, false},
        {Kind::LAYER, false, INSIDE, false, false},
        {Kind::LAYER, false, OUTSIDE, false, false},
        {Kind::EMPTY, true, ON_BUTTON, true, true},
        {Kind::EMPTY, true, ON_DISABLED_BUTTON, false, false},
        {Kind::EMPTY, true, INSIDE, false, false},
        {Kind::EMPTY, true, OUTSIDE, false, false},
        {Kind::EMPTY, false, ON_BUTTON, true, true},  // its own visibility is not tested
        {Kind::EMPTY, false, ON_DISABLED_BUTTON, false, false},
        {Kind::EMPTY, false, INSIDE, false, false},
        {Kind::EMPTY, false, OUTSIDE, false, false},
        {Kind::BLOCK, true, ON_BUTTON, true, true},
        {Kind::BLOCK, true, ON_DISABLED_BUTTON, true, false},
        {Kind::BLOCK, true, INSIDE, true, false},
        {Kind::BLOCK, true, OUTSIDE, true, false},
        {Kind::BLOCK, false, ON_BUTTON, true, false},  // hidden: presses nothing, still claims
        {Kind::BLOCK, false, ON_DISABLED_BUTTON, true, false},
        {Kind::BLOCK, false, INSIDE, true, false},
        {Kind::BLOCK, false, OUTSIDE, true, false},
    };
    // Indexed by Point, so the order has to follow the enumerators. The disabled button is added
    // at (50, 250) in the layer and covers (150, 350)-(250, 400) in the world, which holds the
    // second point. The third lies in the layer but off both buttons, the fourth outside the
    // layer.
    const engine::Vec2 points[] = {{200, 175}, {200, 375}, {400, 300}, {700, 500}};
    for (const Case& c : cases) {
        // Both the stack and the scene are emptied, so no layer of the previous case can claim the
        // touch.
        UILayerManager::getInstance()->clean();
        m_scene->removeAllChildren();
        // Catches what the tested layer lets through, so a refusal shows as a claim by this layer
        // and cannot be confused with a touch that was never routed.
        Layer* below = Layer::create();  // full screen, under the layer tested
        below->setPosition(512, 307);
        m_scene->addChild(below);
        Layer* layer = place(makeLayer(c.kind));
        layer->setVisible(c.visible);
        ProbeButton* button = addButton(layer, "b");
        ProbeButton* disabled = addButton(layer, "d", 50, 250);
        disabled->setEnabled(false);
        m_log.clear();

        const engine::Vec2 p = points[c.point];
        touchDown(1, p.x, p.y);
        const std::string label = std::string(kindName(c.kind)) + (c.visible ? " visible" : " hidden") +
                                  " point " + std::to_string(c.point);
        EXPECT_EQ(claimer(1), c.claims ? layer : below) << label;
        EXPECT_EQ(button->isSelected(), c.presses) << label;
        EXPECT_FALSE(disabled->isSelected()) << label;
        touchUp(1, p.x, p.y);
        EXPECT_EQ(m_log.size(), c.presses ? 3u : 0u) << label;  // selected, unselected, activated
    }
}

TEST_F(LayerRoutingTest, TheLayerNearerTheTopGetsTheTouchEvenWhenTransparent) {
    Layer* first = place(Layer::create());
    Layer* second = place(Layer::create());
    // The rest of the test depends on this: both layers are fully transparent, so a router that
    // skipped such layers would find no one to claim the touch.
    ASSERT_EQ(second->getOpacity(), 0);
    tap(200, 200);
    // A claim is read while its finger is still down, hence the separate press and release under
    // an id of its own.
    touchDown(2, 200, 200);
    EXPECT_EQ(claimer(2), second);
    touchUp(2, 200, 200);
    UILayerManager::getInstance()->moveLayerToTop(first);
    touchDown(3, 200, 200);
    EXPECT_EQ(claimer(3), first);
}

TEST_F(LayerRoutingTest, AStrayLayerNeverSwallowsTouchesOrTheBackKey) {
    auto* screen = LoggingLayer::create(&m_log, "screen");
    place(screen);
    // Made but never added, and one inside a node that is not in the scene: both on top of the stack.
    auto* stray = LoggingLayer::create(&m_log, "stray", true);
    stray->setPosition(512, 307);
    // Held here because the node has no parent to keep it alive through the frame below.
    engine::RefPtr<engine::Node> offstage(engine::Node::create());
    auto* offstageBlock = BlockLayer::create();
    offstage->addChild(offstageBlock);
    // Index 0 is the top of the stack, so the block layer would be the first one asked.
    ASSERT_EQ(UILayerManager::getInstance()->getLayer(0), offstageBlock);
    frame();

    tap(200, 200);
    backKey();
    EXPECT_EQ(m_log, (std::vector<std::string>{"screen began", "screen ended", "screen back"}));
    EXPECT_TRUE(UILayerManager::getInstance()->containsLayer(stray));  // still listed, only skipped
}

TEST_F(LayerRoutingTest, DraggingMovesThePressToAnotherButtonAndReleasingActivatesIt) {
    Layer* layer = place(Layer::create());
    addButton(layer, "a", 50, 50);   // world (150, 150)-(250, 200)
    addButton(layer, "b", 250, 50);  // world (350, 150)-(450, 200)
    touchDown(1, 200, 175);
    touchMove(1, 300, 175);  // empty space: "a" stays pressed
    touchMove(1, 400, 175);
    touchUp(1, 400, 175);
    EXPECT_EQ(m_log, (std::vector<std::string>{"a selected", "a unselected", "b selected", "b unselected",
                                               "b activated"}));
    m_log.clear();
    // Leaving the button for empty space does not end the press, and the claim follows the finger
    // out of the layer. The release at (700, 500) therefore still activates "a", the last button
    // pressed.
    touchDown(1, 200, 175);
    touchMove(1, 300, 380);  // off every button, still inside the layer
    touchUp(1, 700, 500);    // released outside the layer altogether
    EXPECT_EQ(m_log, (std::vector<std::string>{"a selected", "a unselected", "a activated"}));
}

TEST_F(LayerRoutingTest, ACancelledTouchUnpressesWithoutActivating) {
    Layer* layer = place(Layer::create());
    addButton(layer, "a");
    touchDown(1, 200, 175);
    touchCancel(1, 200, 175);
    // A release would add "a activated" here; a cancellation stops after the normal look is
    // restored.
    EXPECT_EQ(m_log, (std::vector<std::string>{"a selected", "a unselected"}));
    EXPECT_EQ(claimer(1), nullptr);
}

TEST_F(LayerRoutingTest, ASecondFingerPressesNothingAndItsReleaseActivatesNothing) {
    Layer* layer = place(Layer::create());
    addButton(layer, "a", 50, 50);
    addButton(layer, "b", 250, 50);
    touchDown(1, 200, 175);
    touchDown(2, 400, 175);
    EXPECT_EQ(claimer(2), layer);  // the layer still claims it
    // The second finger slides onto the button the first one holds and lifts there. The menu
    // dispatcher follows only the finger that pressed first, so neither step changes the log.
    touchMove(2, 200, 175);
    touchUp(2, 200, 175);
    EXPECT_EQ(m_log, (std::vector<std::string>{"a selected"}));
    touchUp(1, 200, 175);
    EXPECT_EQ(m_log, (std::vector<std::string>{"a selected", "a unselected", "a activated"}));
}

TEST_F(LayerRoutingTest, ButtonsCountOnlyTheirOwnVisibilityAndLeaveWhenTheirParentGoes) {
    Layer* layer = place(Layer::create());
    engine::Node* hiddenGroup = engine::Node::create();
    hiddenGroup->setVisible(false);
    layer->addChild(hiddenGroup);
    ProbeButton* inHiddenGroup = ProbeButton::create(&m_log, "g");
    inHiddenGroup->setPosition(50, 50);
    hiddenGroup->addChild(inHiddenGroup);
    // Its group sits at the layer's origin, so the button covers the same spot as one from
    // addButton(). The hit test asks only the button's own flag, so the tap at (200, 175)
    // activates it although the group is hidden.
    layer->registerMenuItem(inHiddenGroup);
    ProbeButton* hidden = addButton(layer, "h", 250, 50);
    hidden->setVisible(false);

    tap(200, 175);
    tap(400, 175);
    EXPECT_EQ(m_log, (std::vector<std::string>{"g selected", "g unselected", "g activated"}));

    // A hidden button stays registered, so both count.
    EXPECT_EQ(layer->getMenuDispatcher().getItemCount(), 2u);
    inHiddenGroup->removeFromParent();
    tap(450, 390);  // any hit test drops the buttons without a parent
    // Only "g" has lost its parent. "h" is hidden but still a child of the layer, so it stays.
    EXPECT_EQ(layer->getMenuDispatcher().getItemCount(), 1u);
}

TEST_F(LayerRoutingTest, ALayerLeavingTheSceneGetsNeitherTheEndNorTheCancellationOfItsTouch) {
    auto* leaving = LoggingLayer::create(&m_log, "leaving");
    place(leaving);
    addButton(leaving, "a");
    touchDown(1, 200, 175);
    // The second finger lands on the layer away from the button, so one claimed touch has a
    // pressed button behind it and the other has none.
    touchDown(2, 400, 300);
    // Leaving the scene lets go of the held button, which logs "a unselected", and drops both
    // claims. The release and the cancellation that follow find no claimer, so neither "leaving
    // ended" nor "leaving cancelled" appears.
    leaving->removeFromParent();
    touchUp(1, 200, 175);
    touchCancel(2, 400, 300);
    frame();  // freed here; nothing may still point at it
    touchMove(1, 210, 175);
    EXPECT_EQ(m_log,
              (std::vector<std::string>{"leaving began", "a selected", "leaving began", "a unselected"}));
}

TEST_F(LayerRoutingTest, ALayerThatLeavesWhileItsButtonIsHeldComesBackWithWorkingButtons) {
    // Held by the test, because the layer is out of the scene when frame() below lets the closed
    // layers go, and it is added again afterwards.
    engine::RefPtr<Layer> layer(place(Layer::create()));
    ProbeButton* button = addButton(layer.get(), "a");
    touchDown(1, 200, 175);
    ASSERT_TRUE(button->isSelected());
    layer->removeFromParent();
    EXPECT_EQ(m_log, (std::vector<std::string>{"a selected", "a unselected"}));
    EXPECT_FALSE(button->isSelected()) << "the held button gets its normal look back";
    EXPECT_FALSE(layer->getMenuDispatcher().isTracking());
    EXPECT_EQ(layer->getMenuDispatcher().getSelectedItem(), nullptr);
    touchUp(1, 200, 175);
    frame();

    m_log.clear();
    m_scene->addChild(layer.get());
    // Pressed with another finger on purpose: a dispatcher still tracking finger 1 would ignore
    // finger 2, as the second-finger test shows, and the button would stay dead.
    tap(200, 175, 2);
    EXPECT_EQ(m_log, (std::vector<std::string>{"a selected", "a unselected", "a activated"}));
}

// Each layer of a nested group covers the same rectangle and has a button under the tap, so the
// button that answers tells which layer the stack puts first: it must be the innermost one.
TEST_F(LayerRoutingTest, NestedLayersTable) {
    enum Step {
        FIRST_ENTRY,
        FIRST_ENTRY_MADE_INNERMOST_FIRST,
        REMOVED_AND_READDED,
        MOVED_TO_TOP,
        SIBLING_MOVED_ABOVE
    };
    const char* const STEP_NAMES[] = {"first entry", "first entry, made innermost first",
                                      "removed and re-added", "moved to top", "a sibling moved above"};
    struct Case {
        int depth;  // layers inside the outermost one
        Step step;
        std::string reached;
    };
    const Case cases[] = {
        {1, FIRST_ENTRY, "p1"},
        {1, FIRST_ENTRY_MADE_INNERMOST_FIRST, "p1"},
        {1, REMOVED_AND_READDED, "p1"},
        {1, MOVED_TO_TOP, "p1"},
        {1, SIBLING_MOVED_ABOVE, "s1"},
        {2, FIRST_ENTRY, "p2"},
        {2, FIRST_ENTRY_MADE_INNERMOST_FIRST, "p2"},
        {2, REMOVED_AND_READDED, "p2"},
        {2, MOVED_TO_TOP, "p2"},
        {2, SIBLING_MOVED_ABOVE, "s2"},
    };
    // Layers "<prefix>0" (outermost) to "<prefix><depth>", each inside the one before.
    const auto group = [this](const std::string& prefix, int depth, bool innermostFirst) {
        std::vector<Layer*> layers(static_cast<std::size_t>(depth) + 1);
        for (int n = 0; n <= depth; ++n) {
            // For depth 2 the levels are made 2, 1, 0 instead of 0, 1, 2. The outermost layer is
            // then the newest, so a stack that went by age alone would put it on top and "p0"
            // would answer.
            const int level = innermostFirst ? depth - n : n;
            Layer* layer = Layer::create();
            layer->setContentSize(engine::Size(400, 300));
            addButton(layer, prefix + std::to_string(level));
            layers[static_cast<std::size_t>(level)] = layer;
        }
        for (int level = 1; level <= depth; ++level) {
            // Half of the parent's 400 x 300, so each nested layer covers the same world rectangle
            // as the outermost one.
            layers[static_cast<std::size_t>(level)]->setPosition(200, 150);  // centred in its parent
            layers[static_cast<std::size_t>(level) - 1]->addChild(layers[static_cast<std::size_t>(level)]);
        }
        layers[0]->setPosition(300, 250);
        return layers[0];
    };
    for (const Case& c : cases) {
        UILayerManager::getInstance()->clean();
        m_scene->removeAllChildren();
        frame();
        // For the move to the top the sibling group is added last, so it starts above the tested
        // group and the move has something to change. In the other steps it is added first and
        // starts underneath.
        const bool siblingLast = c.step == MOVED_TO_TOP;
        Layer* sibling = siblingLast ? nullptr : group("s", c.depth, false);
        if (sibling) m_scene->addChild(sibling);
        // The reference keeps the group alive through the frame between its removal and its
        // return.
        engine::RefPtr<Layer> outer(group("p", c.depth, c.step == FIRST_ENTRY_MADE_INNERMOST_FIRST));
        m_scene->addChild(outer.get());
        if (siblingLast) {
            sibling = group("s", c.depth, false);
            m_scene->addChild(sibling);
        }
        frame();
        switch (c.step) {
            case REMOVED_AND_READDED:
                outer->removeFromParent();
                // Lets the removal run its full course, including the release of closed layers,
                // before the group enters the scene again.
                frame();
                m_scene->addChild(outer.get());
                break;
            case MOVED_TO_TOP:
                // Only the outermost layer is named, yet the innermost must answer, so the move
                // has to take the nested layers along in their order.
                UILayerManager::getInstance()->moveLayerToTop(outer.get());
                break;
            case SIBLING_MOVED_ABOVE:
                UILayerManager::getInstance()->moveLayerToTop(sibling);
                break;
            // The two first-entry steps need nothing beyond the setup above.
            default:
                break;
        }
        frame();
        m_log.clear();
        tap(200, 175);
        EXPECT_EQ(m_log, (std::vector<std::string>{c.reached + " selected", c.reached + " unselected",
                                                   c.reached + " activated"}))
            << "depth " << c.depth << ", " << STEP_NAMES[c.step];
    }
}

TEST_F(LayerRoutingTest, ALayerThatClosesItselfWhileClaimingKeepsNoClaim) {
    auto* popup = LoggingLayer::create(&m_log, "popup");
    place(popup);
    // The layer leaves the scene inside its own onTouchBegan, before the router has its answer, so
    // the router must not record a claim for it afterwards.
    popup->onBegan = [popup] { popup->removeFromParent(); };
    touchDown(1, 200, 175);
    EXPECT_EQ(claimer(1), nullptr);
    frame();
    touchUp(1, 200, 175);
    // The release after the layer is gone finds no claimer, so there is no "popup ended".
    EXPECT_EQ(m_log, (std::vector<std::string>{"popup began"}));
}

TEST_F(LayerRoutingTest, TheRouterSwallowsOnlyTheTouchesItsLayersClaim) {
    struct Behind : engine::TouchDelegate {
        int began = 0;
        bool onTouchBegan(engine::Touch*) override {
            // Accepts whatever reaches it, so the count is the number of touches the router let
            // through.
            ++began;
            return true;
        }
    } behind;
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(&behind, 1, true);
    place(Layer::create());
    tap(200, 200);  // claimed by the layer
    EXPECT_EQ(behind.began, 0);
    tap(700, 500);  // no layer there
    EXPECT_EQ(behind.began, 1);
    // The delegate is a local object, so it has to leave the dispatcher before the test returns
    // and destroys it.
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(&behind);
}

TEST_F(LayerRoutingTest, BackKeyTable) {
    struct Case {
        std::vector<std::string> stack;  // bottom first: "L" answers false, "C" consumes, "B" a BlockLayer
        std::vector<std::string> asked;  // top first
    };
    // A BlockLayer writes nothing to the log, so "B1" is missing from the lists; that it consumed
    // the key shows in the absence of "L0 back".
    const Case cases[] = {
        {{}, {}},
        {{"L0", "L1", "L2"}, {"L2 back", "L1 back", "L0 back"}},
        {{"L0", "C1", "L2"}, {"L2 back", "C1 back"}},
        {{"L0", "B1", "L2"}, {"L2 back"}},  // the block layer consumes it; nothing below hears
    };
    for (const Case& c : cases) {
        UILayerManager::getInstance()->clean();
        m_scene->removeAllChildren();
        for (const std::string& name : c.stack) {
            // The first letter of the name picks the layer. The two create() calls return
            // unrelated pointer types, so one is cast to Layer* to give the conditional a common
            // type.
            Layer* layer = name[0] == 'B' ? static_cast<Layer*>(BlockLayer::create())
                                          : LoggingLayer::create(&m_log, name, name[0] == 'C');
            layer->setVisible(false);  // asked whatever their visibility
            m_scene->addChild(layer);
        }
        m_log.clear();
        backKey();
        EXPECT_EQ(m_log, c.asked) << c.stack.size() << " layers";
    }
}

TEST_F(LayerRoutingTest, TheBackKeyWalksTheStackByPositionAsHandlersChangeIt) {
    m_scene->addChild(LoggingLayer::create(&m_log, "hub"));
    auto* panel = LoggingLayer::create(&m_log, "panel");
    m_scene->addChild(panel);
    auto* dialog = LoggingLayer::create(&m_log, "dialog");
    m_scene->addChild(dialog);
    // Closes itself and the panel under it without consuming the key: the walk goes on at the
    // next position, which the shrunken stack no longer has.
    dialog->onBack = [dialog, panel] {
        dialog->removeFromParent();
        panel->removeFromParent();
    };
    // From the top the stack is dialog 0, panel 1, hub 2. The dialog's handler leaves only the
    // hub, now at 0, while the walk goes on at 1 and ends. The hub is therefore not asked until
    // the second press.
    backKey();
    EXPECT_EQ(m_log, (std::vector<std::string>{"dialog back"}));
    m_log.clear();
    backKey();
    EXPECT_EQ(m_log, (std::vector<std::string>{"hub back"}));
}

}  // namespace
