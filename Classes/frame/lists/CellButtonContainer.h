#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/ui/MenuItemSprite.h"

// The content of one row of a paged table view: its children are the row's buttons, which the
// table presses and activates (the container is never registered with a layer). The button under
// a touch is found by the children's bounding boxes, last child first; their visibility and
// enabled state are not tested. Setting its opacity sets that of every child.
class CellButtonContainer : public engine::MenuItemSprite {
public:
    static CellButtonContainer* create();
    bool init() override;

    // The child button under the touch, or null.
    virtual engine::MenuItem* getTableCellButtonByTouch(engine::Touch* touch);
    // Presses the button under the touch; true when there was one.
    virtual bool tableCellTouchBegan(engine::Touch* touch);
    // Activates the button under the touch (the table has already released the pressed one).
    virtual void tableCellTouchEnded(engine::Touch* touch);
    // Releases the pressed button without activating it.
    virtual void tableCellTouchCancelled(engine::Touch* touch);

    bool isSelected() const override { return m_selectedButton != nullptr; }
    engine::MenuItem* getSelectedButton() const { return m_selectedButton.get(); }
    void setOpacity(uint8_t opacity) override;

private:
    engine::RefPtr<engine::MenuItem> m_selectedButton;
};
