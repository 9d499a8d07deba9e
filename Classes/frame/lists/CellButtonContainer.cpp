/*
 * Passes a table's touches on a row to the child button under the finger. Between the start of a
 * touch and its end or cancellation, m_selectedButton keeps a reference to the pressed button. The
 * end looks the button up again, so the one activated is the one under the finger at release.
 */
#include "frame/lists/CellButtonContainer.h"

#include <vector>

#include "engine/base/Create.h"

CellButtonContainer* CellButtonContainer::create() {
    return engine::createWithInit<CellButtonContainer>();
}

bool CellButtonContainer::init() {
    return engine::MenuItem::init();
}

engine::MenuItem* CellButtonContainer::getTableCellButtonByTouch(engine::Touch* touch) {
    const engine::Vec2 point = convertTouchToNodeSpace(touch);
    const std::vector<engine::Node*>& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        // Rows may carry pictures and labels beside their buttons; only buttons are pressed.
        auto* button = dynamic_cast<engine::MenuItem*>(*it);
        if (button && button->boundingBox().containsPoint(point)) return button;
    }
    return nullptr;
}

bool CellButtonContainer::tableCellTouchBegan(engine::Touch* touch) {
    engine::MenuItem* button = getTableCellButtonByTouch(touch);
    if (!button) return false;
    button->selected();
    m_selectedButton.reset(button);
    return true;
}

void CellButtonContainer::tableCellTouchEnded(engine::Touch* touch) {
    // Cleared first, so isSelected() is already false while the button's action runs.
    m_selectedButton.reset();
    if (engine::MenuItem* button = getTableCellButtonByTouch(touch)) button->activate();
}

void CellButtonContainer::tableCellTouchCancelled(engine::Touch*) {
    // The local reference keeps the button alive for unselected() after the member has let go.
    engine::RefPtr<engine::MenuItem> button = m_selectedButton;
    m_selectedButton.reset();
    if (button) button->unselected();
}

void CellButtonContainer::setOpacity(uint8_t opacity) {
    engine::MenuItemSprite::setOpacity(opacity);
    // This is a copy of the list, so a child that changes the row's children cannot upset the
    // loop.
    const std::vector<engine::Node*> children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        (*it)->setOpacity(opacity);
}
