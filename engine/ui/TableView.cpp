/*
 * Shows a data source's list through a small set of reused cells. `updateContentSize()` turns the
 * cell sizes into running edges, and both the visible range and the tapped cell are found by
 * binary search in them. Every scroll notification reaches `layoutVisibleCells()`, which queues
 * the cells that left the window and asks the data source for those that entered. Shown cells live
 * in `m_used`, keyed by index, and waiting ones in `m_freed`; a cell belongs to one of the two at
 * a time. Changes to the data go through `relayout()`, which rereads the sizes before placing
 * anything.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/input/Touch.h"

namespace engine {

Size TableViewDataSource::tableCellSizeForIndex(TableView* table, unsigned int) {
    return cellSizeForTable(table);
}

TableView::TableView() = default;

TableView::~TableView() {
    // Queued cells are outside the tree: stop what they still have scheduled so nothing keeps them.
    for (const auto& cell : m_freed)
        cell->cleanup();
}

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    return createWith<TableView>([&](TableView& table) {
        if (!table.initWithViewSize(viewSize, container)) return false;
        // The source is set after init and before the load, which reads the count and sizes from
        // it.
        table.setDataSource(dataSource);
        table.reloadData();
        return true;
    });
}

// The base init calls the overridden `setContainer()`, which loads nothing yet because `m_loaded`
// is still false.
bool TableView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    setDirection(ScrollDirection::VERTICAL);
    return true;
}

// Kept twice: the typed pointer receives taps, the base class's pointer receives scrolling.
void TableView::setDelegate(TableViewDelegate* delegate) {
    m_tableDelegate = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setDirection(ScrollDirection direction) {
    if (direction == getDirection()) return;
    ScrollView::setDirection(direction);
    m_showStart = true;
    if (m_loaded) reloadData();
}

void TableView::setContainer(Node* container) {
    if (!container || getContainer() == container) return;
    // The cells leave while `getContainer()` is still the old node; the base class removes that
    // node with cleanup, which would also reach cells left inside. The loop ends because each call
    // erases the entry under the cell's index, so that index must equal its key in `m_used`.
    while (!m_used.empty())
        moveCellOutOfSight(m_used.begin()->second.get());
    ScrollView::setContainer(container);
    if (m_loaded) {
        m_showStart = true;
        reloadData();
    }
}

void TableView::setVerticalFillOrder(TableFillOrder order) {
    if (order == m_fillOrder) return;
    m_fillOrder = order;
    if (m_loaded) reloadData();
}

// --- geometry --------------------------------------------------------------------------------------

void TableView::updateContentSize() {
    const unsigned int count = m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0;
    m_sizes.clear();
    m_edges.assign(1, 0.f);
    for (unsigned int i = 0; i < count; ++i) {
        Size size = m_dataSource->tableCellSizeForIndex(this, i);
        size.width = std::max(0.f, size.width);
        size.height = std::max(0.f, size.height);
        m_sizes.push_back(size);
        m_edges.push_back(m_edges.back() + (isHorizontal() ? size.width : size.height));
    }
    const float total = m_edges.back();
    const Size& view = getViewSize();
    setContainerSize(isHorizontal() ? Size(total, view.height) : Size(view.width, total));
}

float TableView::alongFromContainerPoint(const Vec2& point) const {
    if (isHorizontal()) return point.x;
    if (m_fillOrder == TableFillOrder::BOTTOM_UP) return point.y;
    // Container y grows upwards while a top-down list runs downwards: with a total of 100, y = 90
    // lies 10 into the list.
    return m_edges.back() - point.y;
}

// With edges 0, 50, 80, 100, a point at 50 belongs to cell 1, which starts there. The far edge,
// 100, would give 3 and is brought back to the last cell, 2.
long TableView::indexAt(float along) const {
    if (m_sizes.empty() || along < 0.f || along > m_edges.back()) return -1;
    const long idx =
        static_cast<long>(std::upper_bound(m_edges.begin(), m_edges.end(), along) - m_edges.begin()) - 1;
    return std::min(idx, static_cast<long>(m_sizes.size()) - 1);
}

// Needs `idx` below the current cell count. A top-down cell is placed by its lower edge, which is
// where the next cell starts: with edges 0, 50, 80, 100, cell 0 gets y = 100 - 50 = 50.
void TableView::placeCell(TableViewCell* cell, unsigned int idx) {
    const Size& size = m_sizes[idx];
    cell->setIdx(idx);
    cell->setAnchorPoint(Vec2(0.f, 0.f));
    cell->setContentSize(size);
    if (isHorizontal())
        cell->setPosition(Vec2(m_edges[idx], 0.f));
    else if (m_fillOrder == TableFillOrder::BOTTOM_UP)
        cell->setPosition(Vec2(0.f, m_edges[idx]));
    else
        cell->setPosition(Vec2(0.f, m_edges.back() - m_edges[idx + 1]));
}

// --- loading ---------------------------------------------------------------------------------------

void TableView::reloadData() {
    // Emptying `m_used` first makes the layout ask for every visible cell again and lets the data
    // source reuse the queued ones.
    while (!m_used.empty())
        moveCellOutOfSight(m_used.begin()->second.get());
    relayout();
}

void TableView::relayout() {
    const Vec2 oldOffset = getContentOffset();
    // Taken before `updateContentSize()` overwrites the edges, as the offset correction needs both
    // totals.
    const float oldTotal = m_edges.empty() ? 0.f : m_edges.back();
    updateContentSize();
    const unsigned int count = getNumberOfCells();
    // Cells beyond the new end must go before `placeCell()` looks up their sizes.
    while (!m_used.empty() && m_used.rbegin()->first >= count)
        moveCellOutOfSight(m_used.rbegin()->second.get());

    Vec2 offset = oldOffset;
    if (m_showStart) {
        offset = Vec2(maxContainerOffset().x, minContainerOffset().y);
        m_showStart = false;
    } else if (!isHorizontal() && m_fillOrder == TableFillOrder::TOP_DOWN) {
        // Cell 0 is at the top: keep the distance from the top of the content.
        offset.y += oldTotal - m_edges.back();
    }
    // Sets the position directly: `moveContainer()` would notify before the shown cells have their
    // new places.
    getContainer()->setPosition(clampedOffset(offset));
    for (const auto& [idx, cell] : m_used)
        placeCell(cell.get(), idx);
    m_loaded = true;
    notifyScrolled();
}

void TableView::onScrolled() {
    layoutVisibleCells();
}

// Asking the data source for a cell can scroll the table and lead back here; the flag turns such a
// nested call away while the maps are being changed.
void TableView::layoutVisibleCells() {
    if (m_inLayout) return;
    m_inLayout = true;
    long first = 0;
    long last = -1;
    if (!m_sizes.empty()) {
        const Vec2& offset = getContentOffset();
        const Size& view = getViewSize();
        float low;
        float high;
        if (isHorizontal()) {
            low = -offset.x;
            high = low + view.width;
        } else if (m_fillOrder == TableFillOrder::BOTTOM_UP) {
            low = -offset.y;
            high = low + view.height;
        } else {
            // The window's top edge lies at -offset.y + view height only in container space; along
            // the list this is the mirrored range. With a total of 500, a window of 200 and offset
            // -300, the range is 0 to 200.
            high = m_edges.back() + offset.y;
            low = high - view.height;
        }
        // The first cell that ends past `low` and the last that starts before `high`.
        first = std::upper_bound(m_edges.begin() + 1, m_edges.end(), low) - (m_edges.begin() + 1);
        // Cells that merely touch the window's border are left out: for edges 0, 50, 80, 100 and a
        // window from 50 to 80, both searches give cell 1. A window wholly past the list gives an
        // empty range.
        last = (std::lower_bound(m_edges.begin(), m_edges.end() - 1, high) - m_edges.begin()) - 1;
    }

    // Collected first, because `moveCellOutOfSight()` erases from the map being walked. They are
    // queued before the gaps are filled, so they can be reused at once.
    std::vector<TableViewCell*> leaving;
    for (const auto& [idx, cell] : m_used)
        if (static_cast<long>(idx) < first || static_cast<long>(idx) > last) leaving.push_back(cell.get());
    for (TableViewCell* cell : leaving)
        moveCellOutOfSight(cell);

    // Where the data source returned null the index stays empty and is asked for again on the next
    // layout.
    for (long idx = first; idx <= last; ++idx)
        if (!m_used.count(static_cast<unsigned int>(idx))) updateCellAtIndex(static_cast<unsigned int>(idx));
    m_inLayout = false;
}

// --- cells -----------------------------------------------------------------------------------------

TableViewCell* TableView::cellAtIndex(unsigned int idx) const {
    auto it = m_used.find(idx);
    return it == m_used.end() ? nullptr : it->second.get();
}

TableViewCell* TableView::dequeueCell() {
    if (m_freed.empty()) return nullptr;
    TableViewCell* cell = m_freed.front().get();
    // Popping drops the queue's reference; the autoreleased one keeps the cell alive until the
    // caller has taken it.
    cell->retain();
    cell->autorelease();
    m_freed.pop_front();
    return cell;
}

void TableView::updateCellAtIndex(unsigned int idx) {
    if (!m_dataSource || idx >= getNumberOfCells()) return;
    // Queued before asking, so the data source can get this same cell back from `dequeueCell()`.
    if (TableViewCell* old = cellAtIndex(idx)) moveCellOutOfSight(old);
    RefPtr<TableViewCell> cell(m_dataSource->tableCellAtIndex(this, idx));
    if (!cell) return;
    // A data source may hand back a cell without dequeuing it, or one shown at another index.
    m_freed.erase(std::remove(m_freed.begin(), m_freed.end(), cell), m_freed.end());
    // Without this a cell moved from another index would have two entries, and its old index would
    // count as filled.
    for (auto it = m_used.begin(); it != m_used.end(); ++it) {
        if (it->second == cell) {
            m_used.erase(it);
            break;
        }
    }
    placeCell(cell.get(), idx);
    if (cell->getParent() != getContainer()) {
        // No cleanup, so a cell taken from another parent keeps its actions and schedules.
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        getContainer()->addChild(cell.get());
    }
    m_used[idx] = cell;
}

// The local reference keeps the cell alive while the map and the container let go of it. The entry
// is erased only if it holds this very cell, so another cell at the same index stays.
void TableView::moveCellOutOfSight(TableViewCell* cell) {
    RefPtr<TableViewCell> keep(cell);
    auto it = m_used.find(cell->getIdx());
    if (it != m_used.end() && it->second == cell) m_used.erase(it);
    cell->reset();
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, false);
    m_freed.push_back(keep);
}

// Builds a new map, since keys cannot be changed in place. Inserting at 2 turns indices 2 and 3
// into 3 and 4. When shifting down, the entry just below `from` must already be gone, or two cells
// would compete for one key.
void TableView::shiftIndices(unsigned int from, int by) {
    std::map<unsigned int, RefPtr<TableViewCell>> shifted;
    for (auto& [idx, cell] : m_used) {
        const unsigned int moved = idx >= from ? static_cast<unsigned int>(static_cast<long>(idx) + by) : idx;
        cell->setIdx(moved);
        shifted[moved] = cell;
    }
    m_used.swap(shifted);
}

void TableView::insertCellAtIndex(unsigned int idx) {
    // An index equal to the old count is accepted and appends.
    if (idx > getNumberOfCells()) return;
    // Shown cells keep their content and only change index; `relayout()` then moves them and fills
    // the gap if it is in sight.
    shiftIndices(idx, 1);
    relayout();
}

void TableView::removeCellAtIndex(unsigned int idx) {
    if (idx >= getNumberOfCells()) return;
    // Has to precede the shift, which moves the following cell onto this index.
    if (TableViewCell* cell = cellAtIndex(idx)) moveCellOutOfSight(cell);
    shiftIndices(idx + 1, -1);
    relayout();
}

// --- taps and lifecycle ----------------------------------------------------------------------------

void TableView::onTap(Touch* touch) {
    if (!m_tableDelegate) return;
    // Converting into the container's space accounts for the scroll offset and the container's
    // scale.
    const Vec2 point = getContainer()->convertToNodeSpace(touch->getLocation());
    const long idx = indexAt(alongFromContainerPoint(point));
    if (idx < 0) return;
    // Holds the cell during the callback, which may reload the table or replace the cell.
    RefPtr<TableViewCell> cell(cellAtIndex(static_cast<unsigned int>(idx)));
    if (cell) m_tableDelegate->tableCellTouched(this, cell.get());
}

void TableView::cleanup() {
    ScrollView::cleanup();
    // Queued cells are not children of the container, so the base cleanup does not reach them.
    for (const auto& cell : m_freed)
        cell->cleanup();
}

}  // namespace engine
