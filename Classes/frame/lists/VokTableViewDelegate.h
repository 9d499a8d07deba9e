#pragma once

#include "engine/input/Touch.h"
#include "frame/lists/TableViewOrigDelegate.h"

class VokTableView;
class VokTableViewCell;

// Told about a paged table view's touches on cells and its sideways swipes.
class VokTableViewDelegate : public TableViewOrigDelegate {
public:
    void tableCellTouched(TableViewOrig*, TableViewOrigCell*) override {}
    // A touch began on the cell (the delegate presses the button under the finger).
    virtual void tableCellTouchBegan(engine::Touch* touch, VokTableView* table, VokTableViewCell* cell) = 0;
    // A tap ended on the cell without passing the move threshold.
    virtual void tableCellTouchEnded(engine::Touch* touch, VokTableView* table, VokTableViewCell* cell) = 0;
    // In multiple-tab mode: a finger moving right, and one moving left.
    virtual void tableSwapLeft() = 0;
    virtual void tableSwapRight() = 0;
};
