#pragma once

#include "frame/lists/CellButtonContainer.h"
#include "frame/lists/TableViewOrigCell.h"

// A cell of a paged table view; its first child is its CellButtonContainer, to which the touch
// operations go.
class VokTableViewCell : public TableViewOrigCell {
public:
    static VokTableViewCell* create();

    virtual void tableCellTouchBegan(engine::Touch* touch);
    virtual void tableCellTouchEnded(engine::Touch* touch);
    virtual void tableCellTouchCancelled(engine::Touch* touch);

    // Child 0, or null when the cell is empty or its first child is not a container.
    CellButtonContainer* getButtonsContainer() const;
    // Whether a button of the cell is pressed.
    bool isSelected() const;
};
