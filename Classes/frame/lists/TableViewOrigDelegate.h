#pragma once

#include "frame/lists/ScrollViewOrigDelegate.h"

class TableViewOrig;
class TableViewOrigCell;

// Told about a table's scrolling and about taps on its cells.
class TableViewOrigDelegate : public ScrollViewOrigDelegate {
public:
    // A touch that ended where it began, on this cell.
    virtual void tableCellTouched(TableViewOrig* table, TableViewOrigCell* cell) = 0;
};
