/*
 * Checks that a menu item calls its handler, survives being destroyed by that handler, and shows
 * the right image for its state. Items are activated directly, with no touch input. Target stands
 * in for the layer that owns a button: it records the senders it is given and can remove a node,
 * itself included, during the call. The ownership tests empty the autorelease pool first, so that
 * removal from the tree really frees the objects and the destructor flag can prove it.
 */
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Node.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemSprite.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class MenuItemTest : public testing_support::EngineTest {};

// A handler target that counts its calls and, when asked, removes a node from its parent.
class Target : public Node {
public:
    explicit Target(bool* destroyed = nullptr) : m_destroyed(destroyed) {}
    ~Target() override {
        if (m_destroyed) *m_destroyed = true;
    }
    // The removal comes last because m_removeOnClick may be this very object, so no member is
    // touched after it.
    void onClick(Ref* sender) {
        m_senders.push_back(sender);
        if (m_removeOnClick) m_removeOnClick->removeFromParent();
    }

    std::vector<Ref*> m_senders;
    Node* m_removeOnClick = nullptr;

private:
    // Points at a flag owned by the test, which must outlive the target because the destructor
    // writes through it.
    bool* m_destroyed;
};

Target* makeTarget(bool* destroyed = nullptr) {
    // The pool takes over the creation reference, so after the pool is cleared the target lives on
    // only if something else, such as a parent node, holds it.
    auto* target = new Target(destroyed);
    target->autorelease();
    return target;
}

TEST_F(MenuItemTest, ActivateCallsTheHandlerWithTheItemOnlyWhileEnabled) {
    Target* target = makeTarget();
    MenuItem* byMember = MenuItem::create(target, menu_selector(Target::onClick));
    std::vector<Ref*> callbackSenders;
    MenuItem* byFunction = MenuItem::create([&](Ref* sender) { callbackSenders.push_back(sender); });

    // Enabled, disabled, enabled again: of three activations the middle one must be dropped, which
    // leaves two senders for each item.
    for (MenuItem* item : {byMember, byFunction}) {
        item->activate();
        item->setEnabled(false);
        item->activate();
        item->setEnabled(true);
        item->activate();
    }
    EXPECT_EQ(target->m_senders, (std::vector<Ref*>{byMember, byMember}));
    EXPECT_EQ(callbackSenders, (std::vector<Ref*>{byFunction, byFunction}));
}

TEST_F(MenuItemTest, HandlerMayRemoveTheLayerThatOwnsTheItem) {
    // Declared before root, so it is destroyed after it and a layer that dies with the tree can
    // still write to it.
    bool destroyed = false;
    RefPtr<Node> root(Node::create());
    Target* layer = makeTarget(&destroyed);
    root->addChild(layer);
    MenuItem* item = MenuItem::create(layer, menu_selector(Target::onClick));
    layer->addChild(item);
    // The layer is handler target, parent of the item and the node to be removed, all in one.
    layer->m_removeOnClick = layer;
    AutoreleasePool::getInstance()->clear();  // the tree holds the only references now

    item->activate();  // the layer and its item go; the call must finish on live objects
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST_F(MenuItemTest, ATargetThatOwnsItsButtonIsFreedOnceRemoved) {
    bool destroyed = false;
    RefPtr<Node> root(Node::create());
    Target* layer = makeTarget(&destroyed);
    root->addChild(layer);
    // If the item held a counted reference to its target, layer and item would keep each other
    // alive and the flag could stay false.
    layer->addChild(MenuItem::create(layer, menu_selector(Target::onClick)));
    AutoreleasePool::getInstance()->clear();

    root->removeChild(layer, true);
    EXPECT_TRUE(destroyed);
}

TEST_F(MenuItemTest, AnItemRemovedWithCleanupAndAddedAgainKeepsItsHandler) {
    Target* target = makeTarget();
    RefPtr<Node> panel(Node::create());
    MenuItem* item = MenuItem::create(target, menu_selector(Target::onClick));
    panel->addChild(item);
    // The pool has not been cleared here, so the item outlives its removal. Dropping the handler
    // on cleanup would leave the second activation without effect.
    item->removeFromParent();
    panel->addChild(item);
    item->activate();
    EXPECT_EQ(target->m_senders, (std::vector<Ref*>{item}));
}

TEST_F(MenuItemTest, RectIsTheContentInTheParentsSpace) {
    MenuItem* item = MenuItem::create();
    item->setContentSize(Size(40.f, 20.f));
    item->setPosition(Vec2(100.f, 50.f));
    // The position marks the centre: 100 - 40/2 = 80 and 50 - 20/2 = 40. At scale 2 the size
    // doubles around the same centre, giving 100 - 80/2 = 60 and 50 - 40/2 = 30.
    EXPECT_TRUE(testing_support::near(item->rect(), Rect(80.f, 40.f, 40.f, 20.f)));
    item->setScale(2.f);
    EXPECT_TRUE(testing_support::near(item->rect(), Rect(60.f, 30.f, 80.f, 40.f)));
}

Node* image(float width, float height) {
    Node* node = Node::create();
    node->setContentSize(Size(width, height));
    return node;
}

enum class Look { NORMAL, SELECTED, DISABLED };

TEST_F(MenuItemTest, SpriteItemShowsTheImageOfItsState) {
    struct Case {
        const char* name;
        bool withSelected;
        bool withDisabled;
        bool enabled;
        bool pressed;
        Look shown;
    };
    const Case cases[] = {
        {"idle", true, true, true, false, Look::NORMAL},
        {"pressed", true, true, true, true, Look::SELECTED},
        {"disabled", true, true, false, false, Look::DISABLED},
        {"pressed while disabled", true, true, false, true, Look::DISABLED},
        {"disabled, no disabled image", true, false, false, false, Look::NORMAL},
        {"pressed, no selected image", false, true, true, true, Look::NORMAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* normal = image(60.f, 30.f);
        Node* selected = c.withSelected ? image(60.f, 30.f) : nullptr;
        Node* disabled = c.withDisabled ? image(60.f, 30.f) : nullptr;
        MenuItemSprite* item = MenuItemSprite::createWithCallback(normal, selected, disabled, nullptr);
        // Disabling comes before the press, so the "pressed while disabled" row calls selected()
        // on an item that is already disabled.
        item->setEnabled(c.enabled);
        if (c.pressed) item->selected();

        // The table names SELECTED or DISABLED only in rows that supply that image, so expected is
        // not null.
        Node* expected = c.shown == Look::SELECTED ? selected : c.shown == Look::DISABLED ? disabled : normal;
        for (Node* look : {normal, selected, disabled}) {
            if (!look) continue;
            EXPECT_EQ(look->isVisible(), look == expected);
            EXPECT_EQ(look->getParent(), item);
        }
        // Whatever state the row produced, releasing and enabling must lead back to the normal
        // image alone.
        item->unselected();
        item->setEnabled(true);
        EXPECT_TRUE(normal->isVisible());
        if (selected) {
            EXPECT_FALSE(selected->isVisible());
        }
        if (disabled) {
            EXPECT_FALSE(disabled->isVisible());
        }
    }
}

TEST_F(MenuItemTest, OneNodeMayServeSeveralLooks) {
    Node* shared = image(50.f, 50.f);
    MenuItemSprite* item = MenuItemSprite::createWithCallback(shared, shared, nullptr);
    EXPECT_EQ(item->getChildrenCount(), 1u);
    // The shared node is both the look to hide and the look to show, so hiding the normal one last
    // would leave nothing visible.
    item->selected();
    EXPECT_TRUE(shared->isVisible());

    // Giving the selected look its own image keeps the shared node as the normal one.
    Node* pressed = image(50.f, 50.f);
    // The item is still pressed, so the new image must appear at once, while the shared node stays
    // a child but is hidden.
    item->setSelectedImage(pressed);
    EXPECT_EQ(shared->getParent(), item);
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(shared->isVisible());
}

TEST_F(MenuItemTest, ContentSizeFollowsTheNormalImage) {
    Node* first = image(60.f, 30.f);
    MenuItemSprite* item = MenuItemSprite::createWithCallback(first, image(10.f, 10.f), nullptr);
    EXPECT_EQ(item->getContentSize(), Size(60.f, 30.f));

    // Keeps the first image alive after the item lets go of it, so its parent can still be read
    // below.
    RefPtr<Node> keep(first);
    Node* second = image(80.f, 40.f);
    item->setNormalImage(second);
    EXPECT_EQ(item->getContentSize(), Size(80.f, 40.f));
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(item->getNormalImage(), second);
}

}  // namespace
