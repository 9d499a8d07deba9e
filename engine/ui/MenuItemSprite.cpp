/*
 * Shows one of up to three child nodes according to the item's state. The image setters swap nodes
 * through replaceImage, and both swaps and state changes lead to updateImagesVisibility, which
 * alone picks the visible node. One node may fill several slots, and the normal image gives the
 * item its size.
 */
#include "engine/ui/MenuItemSprite.h"

#include "engine/base/Create.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       SEL_MenuHandler handler) {
    return createWith<MenuItemSprite>([&](MenuItemSprite& item) {
        return item.initWithImages(normal, selected, disabled, target, handler);
    });
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Ref* target, SEL_MenuHandler handler) {
    return create(normal, selected, nullptr, target, handler);
}

MenuItemSprite* MenuItemSprite::createWithCallback(Node* normal, Node* selected, Node* disabled,
                                                   MenuCallback callback) {
    return createWith<MenuItemSprite>([&](MenuItemSprite& item) {
        return item.initWithImages(normal, selected, disabled, std::move(callback));
    });
}

MenuItemSprite* MenuItemSprite::createWithCallback(Node* normal, Node* selected, MenuCallback callback) {
    return createWithCallback(normal, selected, nullptr, std::move(callback));
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled, Ref* target,
                                    SEL_MenuHandler handler) {
    // A failure here returns before the images are touched, so they keep their parents.
    if (!initWithTarget(target, handler)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    if (!initWithCallback(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (slot == image) return;
    Node* old = slot;
    // A node that is already a child fills another slot and must not be added twice.
    if (image && image->getParent() != this) {
        // A node has one parent at a time, so it leaves the old one first, without cleanup because
        // it stays in use.
        if (image->getParent()) image->removeFromParentAndCleanup(false);
        image->setAnchorPoint(Vec2(0.f, 0.f));
        image->setPosition(Vec2(0.f, 0.f));
        addChild(image);
    }
    slot = image;
    // Runs after the slot is assigned, so it checks the new set. If one node is both normal and
    // selected, replacing the normal image keeps it, as m_selected still points to it.
    if (old && old != m_normal && old != m_selected && old != m_disabled) removeChild(old, true);
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(m_normal, image);
    // Runs even when the node is unchanged, so setting the same image again picks up its current
    // size. A null image gives an empty size.
    setContentSize(m_normal ? m_normal->getContentSize() : Size());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(m_selected, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(m_disabled, image);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = m_normal;
    // Disabled wins over selected. A disabled item without a disabled image shows the normal one,
    // even while it is pressed.
    if (!isEnabled()) {
        if (m_disabled) shown = m_disabled;
    } else if (isSelected()) {
        if (m_selected) shown = m_selected;
    }
    // Compares nodes, not slots, so a node that is both normal and selected is not hidden through
    // its other slot.
    for (Node* image : {m_normal, m_selected, m_disabled})
        if (image && image != shown) image->setVisible(false);
    if (shown) shown->setVisible(true);
}

}  // namespace engine
