/*
 * Keeps two images as children and shows one of them according to m_on. replaceImage puts a node
 * into either slot, and setSelected moves the visibility between them without calling the handler.
 */
#include "frame/widgets/SwitchButton.h"

#include "engine/base/Create.h"

SwitchButton* SwitchButton::createWithSpriteFrame(engine::Node* normal, engine::Node* selected,
                                                  engine::Ref* target, engine::SEL_MenuHandler handler) {
    return engine::createWith<SwitchButton>([&](SwitchButton& button) {
        if (!button.initWithTarget(target, handler)) return false;
        button.setNormalSpriteFrame(normal);
        button.setSelectedSpriteFrame(selected);
        // Taken once, at creation; setting another normal image later leaves the content size
        // alone.
        if (button.m_normal) button.setContentSize(button.m_normal->getContentSize());
        return true;
    });
}

void SwitchButton::replaceImage(engine::Node*& slot, engine::Node* node, bool visible) {
    // Setting the same node again must stop here, or it would be added twice and then removed as
    // the old image.
    if (!node || node == slot) return;
    addChild(node, 0);
    node->setAnchorPoint(engine::Vec2(0.f, 0.f));
    node->setVisible(visible);
    if (slot) removeChild(slot, true);
    slot = node;
}

void SwitchButton::setNormalSpriteFrame(engine::Node* node) {
    replaceImage(m_normal, node, true);
}

void SwitchButton::setSelectedSpriteFrame(engine::Node* node) {
    replaceImage(m_selectedImage, node, false);
}

void SwitchButton::setSelected(bool selected) {
    m_on = selected;
    if (m_selectedImage) m_selectedImage->setVisible(selected);
    if (m_normal) m_normal->setVisible(!selected);
}
