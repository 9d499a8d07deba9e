#pragma once

#include <string>
#include <vector>

#include "engine/nodes/LayerColor.h"
#include "frame/lists/TableViewOrig.h"

// A data source of `count` cells of one size; each cell it hands out holds one label-like child
// named after its index. It counts the cells it had to make and those it got back for reuse.
class CountingSource : public TableViewOrigDataSource {
public:
    CountingSource(unsigned int count, const engine::Size& cellSize) : count(count), cellSize(cellSize) {}

    engine::Size cellSizeForTable(TableViewOrig*) override { return cellSize; }
    unsigned int numberOfCellsInTableView(TableViewOrig*) override { return count; }
    TableViewOrigCell* tableCellAtIndex(TableViewOrig* table, unsigned int idx) override {
        TableViewOrigCell* cell = table->dequeueCell();
        if (cell) {
            ++reused;
            if (cell->getChildrenCount() != 0) ++reusedWithChildren;
        } else {
            cell = TableViewOrigCell::create();
            ++made;
        }
        engine::LayerColor* content =
            engine::LayerColor::create(colorFor(idx), cellSize.width, cellSize.height);
        content->setTag(static_cast<int>(idx));
        cell->addChild(content);
        return cell;
    }
    static engine::Color4B colorFor(unsigned int idx) {
        return idx % 2 ? engine::Color4B(200, 0, 0, 255) : engine::Color4B(0, 0, 200, 255);
    }

    unsigned int count;
    engine::Size cellSize;
    int made = 0;
    int reused = 0;
    int reusedWithChildren = 0;
};

// The indices of the cells in use.
inline std::vector<unsigned int> usedIndices(const TableViewOrig* table) {
    std::vector<unsigned int> indices;
    for (TableViewOrigCell* cell : table->getUsedCells())
        indices.push_back(cell->getIdx());
    return indices;
}

inline std::vector<unsigned int> range(unsigned int first, unsigned int last) {
    std::vector<unsigned int> indices;
    for (unsigned int i = first; i <= last; ++i)
        indices.push_back(i);
    return indices;
}
