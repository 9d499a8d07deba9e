#pragma once

#include "engine/base/Types.h"

class TableViewOrig;
class TableViewOrigCell;

// Supplies a table view's cells, all of one size.
class TableViewOrigDataSource {
public:
    virtual ~TableViewOrigDataSource() = default;
    virtual engine::Size cellSizeForTable(TableViewOrig* table) = 0;
    // The cell to show at idx: one from the table's dequeueCell() (emptied by the table) or a new one.
    virtual TableViewOrigCell* tableCellAtIndex(TableViewOrig* table, unsigned int idx) = 0;
    virtual unsigned int numberOfCellsInTableView(TableViewOrig* table) = 0;
};
