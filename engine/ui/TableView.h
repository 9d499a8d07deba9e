#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"

namespace engine {

class TableView;

// Where cell 0 of a vertical table sits: at the top of the content or at its bottom.
enum class TableFillOrder { TOP_DOWN, BOTTOM_UP };

// Supplies the cells of a table view.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // The size of the cell at `idx`; by default every cell has the size of `cellSizeForTable`.
    virtual Size tableCellSizeForIndex(TableView* table, unsigned int idx);
    virtual Size cellSizeForTable(TableView*) { return Size(); }
    // The cell to show at `idx`: one from `dequeueCell()` or a new one.
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned int idx) = 0;
    virtual unsigned int numberOfCellsInTableView(TableView* table) = 0;
};

// Told of taps on cells, and of scrolling like any scroll view delegate.
class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView*, TableViewCell*) {}
};

// A scroll view that shows a list of cells from a data source, one after the other along its
// direction (vertical by default; horizontal tables run left to right), and keeps only the cells
// in sight: a cell that scrolls out leaves the container and waits in a free list until the data
// source takes it back with `dequeueCell()`. Cells keep their children when they are queued; the
// data source refills a reused cell. Each shown cell has anchor (0, 0), the size the data source
// gave for its index and its index (`getIdx`).
//
// The cell sizes and count are read by `reloadData()` (also when the table is made) and by
// `insertCellAtIndex`/`removeCellAtIndex`; change the data, then call one of them. The first
// load shows the start of the list: the top of a vertical table, the left of a horizontal one.
// Later loads keep the scroll position, measured from cell 0's end, inside the new bounds.
//
// A tap (a touch that did not become a drag) on a shown cell reaches the delegate's
// `tableCellTouched`.
class TableView : public ScrollView {
public:
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize,
                             Node* container = nullptr);

    bool initWithViewSize(const Size& viewSize, Node* container) override;

    // Not owned.
    void setDataSource(TableViewDataSource* dataSource) { m_dataSource = dataSource; }
    TableViewDataSource* getDataSource() const { return m_dataSource; }
    // Not owned; it also hears of scrolling.
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return m_tableDelegate; }

    void setDirection(ScrollDirection direction) override;
    // Shows the cells again in the new container, from the start of the list.
    void setContainer(Node* container) override;
    void setVerticalFillOrder(TableFillOrder order);
    TableFillOrder getVerticalFillOrder() const { return m_fillOrder; }

    // Queues every shown cell, reads the data source again and shows the cells now in sight.
    void reloadData();
    // The shown cell at `idx`, or null.
    TableViewCell* cellAtIndex(unsigned int idx) const;
    // A queued cell for reuse, or null when none waits.
    TableViewCell* dequeueCell();
    // Asks the data source again for the cell at `idx` (nothing outside the list).
    void updateCellAtIndex(unsigned int idx);
    // After the data source gained a cell at `idx` (0 to the old count).
    void insertCellAtIndex(unsigned int idx);
    // After the data source lost the cell at `idx`.
    void removeCellAtIndex(unsigned int idx);

    unsigned int getNumberOfCells() const { return static_cast<unsigned int>(m_sizes.size()); }
    std::size_t getQueuedCellCount() const { return m_freed.size(); }

    void cleanup() override;

    TableView();

protected:
    ~TableView() override;

    void onScrolled() override;
    void onTap(Touch* touch) override;

private:
    bool isHorizontal() const { return getDirection() == ScrollDirection::HORIZONTAL; }
    // Reads the count and sizes and sizes the container.
    void updateContentSize();
    // Applies new geometry: keeps the scroll position, places the shown cells, fills the view.
    void relayout();
    void layoutVisibleCells();
    void placeCell(TableViewCell* cell, unsigned int idx);
    void moveCellOutOfSight(TableViewCell* cell);
    void shiftIndices(unsigned int from, int by);
    // The index of the cell at `along` (distance from cell 0's edge along the table), or -1.
    long indexAt(float along) const;
    // The container coordinate along the table of a point, measured from cell 0's edge.
    float alongFromContainerPoint(const Vec2& point) const;

    TableViewDataSource* m_dataSource = nullptr;
    TableViewDelegate* m_tableDelegate = nullptr;
    TableFillOrder m_fillOrder = TableFillOrder::TOP_DOWN;
    bool m_loaded = false;
    bool m_showStart = true;
    bool m_inLayout = false;

    std::vector<Size> m_sizes;
    std::vector<float> m_edges;  // m_edges[i]: start of cell i along the table; back() = total
    std::map<unsigned int, RefPtr<TableViewCell>> m_used;
    std::deque<RefPtr<TableViewCell>> m_freed;
};

}  // namespace engine
