#pragma once

#include <deque>
#include <set>
#include <vector>

#include "engine/base/RefPtr.h"
#include "frame/lists/ScrollViewOrig.h"
#include "frame/lists/TableViewOrigCell.h"
#include "frame/lists/TableViewOrigDataSource.h"
#include "frame/lists/TableViewOrigDelegate.h"

enum class TableViewOrigVerticalFillOrder { TOP_DOWN = 0, BOTTOM_UP = 1 };

// A scroll view of equal cells from a data source that keeps only the cells in sight: cells that
// scroll out are emptied and queued, and the data source fills queued cells for the indices that
// scroll in (so it builds a cell's content each time it is asked). Vertical unless told otherwise;
// top-down lists show cell 0 at the top and open at their start. A touch that ends where it
// began tells the delegate which cell was tapped.
class TableViewOrig : public ScrollViewOrig, public ScrollViewOrigDelegate {
public:
    static TableViewOrig* create(TableViewOrigDataSource* dataSource, const engine::Size& viewSize,
                                 engine::Node* container = nullptr);

    bool initWithViewSize(const engine::Size& viewSize, engine::Node* container) override;

    void setDataSource(TableViewOrigDataSource* dataSource) { m_dataSource = dataSource; }
    TableViewOrigDataSource* getDataSource() const { return m_dataSource; }
    // Not owned; may be null.
    void setTableViewDelegate(TableViewOrigDelegate* delegate) { m_tableViewDelegate = delegate; }
    TableViewOrigDelegate* getTableViewDelegate() const { return m_tableViewDelegate; }
    void setVerticalFillOrder(TableViewOrigVerticalFillOrder order);
    TableViewOrigVerticalFillOrder getVerticalFillOrder() const { return m_verticalFillOrder; }

    // Queues every cell and asks the data source again.
    void reloadData();
    TableViewOrigCell* cellAtIndex(unsigned int idx) const { return _cellWithIndex(idx); }
    // A queued cell (auto-released, no children), or null.
    TableViewOrigCell* dequeueCell();
    void updateCellAtIndex(unsigned int idx);
    void insertCellAtIndex(unsigned int idx);
    void removeCellAtIndex(unsigned int idx);

    // The cells in sight, by index, and the queue.
    std::vector<TableViewOrigCell*> getUsedCells() const;
    std::size_t getFreedCellCount() const { return m_cellsFreed.size(); }

    void _updateContentSize();
    // Before the fill order is applied.
    engine::Vec2 _rawOffsetFromIndex(unsigned int idx);
    engine::Vec2 _offsetFromIndex(unsigned int idx);
    int _rawIndexFromOffset(engine::Vec2 offset);
    // Kept within 0 .. count - 1 (-1 for an empty table).
    int _indexFromOffset(engine::Vec2 offset);
    TableViewOrigCell* _cellWithIndex(unsigned int idx) const;
    void _setIndexForCell(unsigned int idx, TableViewOrigCell* cell);
    void _addCellIfNecessary(TableViewOrigCell* cell);
    void _moveCellOutOfSight(TableViewOrigCell* cell);

    // Cell recycling, whenever the offset changes.
    void scrollViewDidScroll(ScrollViewOrig* view) override;
    void scrollViewDidZoom(ScrollViewOrig*) override {}

    void onTouchEnded(engine::Touch* touch) override;
    void onExit() override;

protected:
    // The first and last indices in sight (as recycling computes them).
    void visibleRange(int& start, int& end);
    // The cell under the touch, or null.
    TableViewOrigCell* cellForTouch(const engine::Touch* touch);
    engine::Size cellSize();
    unsigned int cellCount();

private:
    void queueAllUsedCells(bool cleanup);
    void rebuildIndices();

    TableViewOrigVerticalFillOrder m_verticalFillOrder = TableViewOrigVerticalFillOrder::TOP_DOWN;
    std::set<unsigned int> m_indices;
    std::vector<engine::RefPtr<TableViewOrigCell>> m_cellsUsed;  // sorted by index
    std::deque<engine::RefPtr<TableViewOrigCell>> m_cellsFreed;
    TableViewOrigDataSource* m_dataSource = nullptr;
    TableViewOrigDelegate* m_tableViewDelegate = nullptr;
    int m_oldDirection = -1;
};
