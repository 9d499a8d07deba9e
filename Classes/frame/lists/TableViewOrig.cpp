#include "frame/lists/TableViewOrig.h"

#include <algorithm>

#include "engine/base/Create.h"

using engine::Size;
using engine::Vec2;

TableViewOrig* TableViewOrig::create(TableViewOrigDataSource* dataSource, const Size& viewSize,
                                     engine::Node* container) {
    TableViewOrig* table = engine::createWith<TableViewOrig>(
        [&](TableViewOrig& t) { return t.initWithViewSize(viewSize, container); });
    if (!table) return nullptr;
    table->setDataSource(dataSource);
    table->_updateContentSize();
    return table;
}

bool TableViewOrig::initWithViewSize(const Size& viewSize, engine::Node* container) {
    if (!ScrollViewOrig::initWithViewSize(viewSize, container)) return false;
    m_cellsUsed.clear();
    m_cellsFreed.clear();
    m_indices.clear();
    m_tableViewDelegate = nullptr;
    m_verticalFillOrder = TableViewOrigVerticalFillOrder::TOP_DOWN;
    setDirection(ScrollViewOrigDirection::VERTICAL);
    setDelegate(this);
    return true;
}

Size TableViewOrig::cellSize() {
    return m_dataSource ? m_dataSource->cellSizeForTable(this) : Size();
}

unsigned int TableViewOrig::cellCount() {
    return m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0u;
}

void TableViewOrig::setVerticalFillOrder(TableViewOrigVerticalFillOrder order) {
    if (order == m_verticalFillOrder) return;
    m_verticalFillOrder = order;
    if (!m_cellsUsed.empty()) reloadData();
}

// --- geometry --------------------------------------------------------------------------------------

void TableViewOrig::_updateContentSize() {
    const Size cell = cellSize();
    const float count = static_cast<float>(cellCount());
    const bool horizontal = getDirection() == ScrollViewOrigDirection::HORIZONTAL;
    setContentSize(horizontal ? Size(count * cell.width, cell.height)
                              : Size(cell.width, count * cell.height));
    const int direction = static_cast<int>(getDirection());
    if (direction != m_oldDirection) {
        setContentOffset(horizontal ? Vec2(0.f, 0.f) : Vec2(0.f, minContainerOffset().y), false);
        m_oldDirection = direction;
    }
}

Vec2 TableViewOrig::_rawOffsetFromIndex(unsigned int idx) {
    const Size cell = cellSize();
    const float i = static_cast<float>(idx);
    return getDirection() == ScrollViewOrigDirection::HORIZONTAL ? Vec2(i * cell.width, 0.f)
                                                                 : Vec2(0.f, i * cell.height);
}

Vec2 TableViewOrig::_offsetFromIndex(unsigned int idx) {
    Vec2 offset = _rawOffsetFromIndex(idx);
    if (m_verticalFillOrder == TableViewOrigVerticalFillOrder::TOP_DOWN)
        offset.y = getContainerSize().height - offset.y - cellSize().height;
    return offset;
}

int TableViewOrig::_rawIndexFromOffset(Vec2 offset) {
    const Size cell = cellSize();
    // Cells without size would divide by zero; everything is then cell 0.
    if (getDirection() == ScrollViewOrigDirection::HORIZONTAL)
        return cell.width > 0.f ? static_cast<int>(offset.x / cell.width) : 0;
    return cell.height > 0.f ? static_cast<int>(offset.y / cell.height) : 0;
}

int TableViewOrig::_indexFromOffset(Vec2 offset) {
    const int maxIdx = static_cast<int>(cellCount()) - 1;
    if (m_verticalFillOrder == TableViewOrigVerticalFillOrder::TOP_DOWN)
        offset.y = getContainerSize().height - offset.y - cellSize().height;
    return std::min(std::max(_rawIndexFromOffset(offset), 0), maxIdx);
}

// --- cells -----------------------------------------------------------------------------------------

TableViewOrigCell* TableViewOrig::_cellWithIndex(unsigned int idx) const {
    if (m_indices.count(idx) == 0) return nullptr;
    for (const auto& cell : m_cellsUsed)
        if (cell->getIdx() == idx) return cell.get();
    return nullptr;
}

void TableViewOrig::_setIndexForCell(unsigned int idx, TableViewOrigCell* cell) {
    cell->setAnchorPoint(Vec2(0.f, 0.f));
    cell->setPosition(_offsetFromIndex(idx));
    cell->setIdx(idx);
}

void TableViewOrig::_addCellIfNecessary(TableViewOrigCell* cell) {
    if (cell->getParent() != m_container) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        m_container->addChild(cell);
    }
    auto at = std::upper_bound(m_cellsUsed.begin(), m_cellsUsed.end(), cell->getIdx(),
                               [](unsigned int idx, const auto& used) { return idx < used->getIdx(); });
    m_cellsUsed.emplace(at, cell);
    m_indices.insert(cell->getIdx());
}

void TableViewOrig::_moveCellOutOfSight(TableViewOrigCell* cell) {
    engine::RefPtr<TableViewOrigCell> keep(cell);
    m_cellsFreed.push_back(keep);
    m_cellsUsed.erase(std::remove(m_cellsUsed.begin(), m_cellsUsed.end(), keep), m_cellsUsed.end());
    m_indices.erase(cell->getIdx());
    cell->reset();
    cell->removeAllChildrenWithCleanup(false);
    if (cell->getParent() == m_container) m_container->removeChild(cell, true);
}

TableViewOrigCell* TableViewOrig::dequeueCell() {
    if (m_cellsFreed.empty()) return nullptr;
    TableViewOrigCell* cell = m_cellsFreed.front().get();
    cell->retain();
    cell->autorelease();
    m_cellsFreed.pop_front();
    return cell;
}

void TableViewOrig::updateCellAtIndex(unsigned int idx) {
    const unsigned int count = cellCount();
    if (idx == TableViewOrigCell::INVALID_INDEX || count == 0 || idx > count - 1) return;
    if (TableViewOrigCell* old = _cellWithIndex(idx)) _moveCellOutOfSight(old);
    TableViewOrigCell* cell = m_dataSource->tableCellAtIndex(this, idx);
    if (!cell) return;
    _setIndexForCell(idx, cell);
    _addCellIfNecessary(cell);
}

void TableViewOrig::rebuildIndices() {
    m_indices.clear();
    for (const auto& cell : m_cellsUsed)
        m_indices.insert(cell->getIdx());
}

void TableViewOrig::insertCellAtIndex(unsigned int idx) {
    const unsigned int count = cellCount();
    if (idx == TableViewOrigCell::INVALID_INDEX || count == 0 || idx > count - 1) return;
    // The content grows first, so the shifted cells are placed in the new geometry.
    _updateContentSize();
    for (auto it = m_cellsUsed.rbegin(); it != m_cellsUsed.rend(); ++it)
        if ((*it)->getIdx() >= idx)
            _setIndexForCell((*it)->getIdx() + 1, it->get());
        else
            _setIndexForCell((*it)->getIdx(), it->get());
    rebuildIndices();
    TableViewOrigCell* cell = m_dataSource->tableCellAtIndex(this, idx);
    if (!cell) return;
    _setIndexForCell(idx, cell);
    _addCellIfNecessary(cell);
}

void TableViewOrig::removeCellAtIndex(unsigned int idx) {
    const unsigned int count = cellCount();
    if (idx == TableViewOrigCell::INVALID_INDEX || count == 0 || idx > count - 1) return;
    TableViewOrigCell* cell = _cellWithIndex(idx);
    if (!cell) return;
    _moveCellOutOfSight(cell);
    for (const auto& used : m_cellsUsed)
        if (used->getIdx() > idx) _setIndexForCell(used->getIdx() - 1, used.get());
    rebuildIndices();
}

void TableViewOrig::queueAllUsedCells(bool cleanup) {
    for (const auto& cell : m_cellsUsed) {
        m_cellsFreed.push_back(cell);
        cell->reset();
        cell->removeAllChildrenWithCleanup(cleanup);
        if (cell->getParent() == m_container) m_container->removeChild(cell.get(), true);
    }
    m_indices.clear();
    m_cellsUsed.clear();
}

void TableViewOrig::reloadData() {
    queueAllUsedCells(false);
    _updateContentSize();
    if (cellCount() > 0) scrollViewDidScroll(this);
}

std::vector<TableViewOrigCell*> TableViewOrig::getUsedCells() const {
    std::vector<TableViewOrigCell*> cells;
    for (const auto& cell : m_cellsUsed)
        cells.push_back(cell.get());
    return cells;
}

// --- recycling -------------------------------------------------------------------------------------

void TableViewOrig::visibleRange(int& start, int& end) {
    const Size cell = cellSize();
    Vec2 p = -getContentOffset();
    const float vh = m_viewSize.height / m_container->getScaleY();
    const float vw = m_viewSize.width / m_container->getScaleX();
    const bool topDown = m_verticalFillOrder == TableViewOrigVerticalFillOrder::TOP_DOWN;
    if (topDown) p.y += vh - cell.height;
    start = _indexFromOffset(p);
    if (topDown)
        p.y -= vh;
    else
        p.y += vh;
    p.x += vw;
    end = _indexFromOffset(p);
}

void TableViewOrig::scrollViewDidScroll(ScrollViewOrig*) {
    const unsigned int count = cellCount();
    if (count == 0) return;
    const unsigned int maxIdx = count - 1;
    int startIdx = 0;
    int endIdx = 0;
    visibleRange(startIdx, endIdx);
    const unsigned int start = static_cast<unsigned int>(startIdx);
    const unsigned int end = static_cast<unsigned int>(endIdx);

    while (!m_cellsUsed.empty() && m_cellsUsed.front()->getIdx() < start)
        _moveCellOutOfSight(m_cellsUsed.front().get());
    while (!m_cellsUsed.empty() && m_cellsUsed.back()->getIdx() > end &&
           m_cellsUsed.back()->getIdx() <= maxIdx)
        _moveCellOutOfSight(m_cellsUsed.back().get());
    for (unsigned int i = start; i <= end; ++i)
        if (m_indices.count(i) == 0) updateCellAtIndex(i);
}

// --- touches ---------------------------------------------------------------------------------------

TableViewOrigCell* TableViewOrig::cellForTouch(const engine::Touch* touch) {
    Vec2 point = m_container->convertTouchToNodeSpace(touch);
    if (m_verticalFillOrder == TableViewOrigVerticalFillOrder::TOP_DOWN) point.y -= cellSize().height;
    const int idx = _indexFromOffset(point);
    return idx < 0 ? nullptr : _cellWithIndex(static_cast<unsigned int>(idx));
}

void TableViewOrig::onTouchEnded(engine::Touch* touch) {
    if (!isVisible()) return;
    if (m_touches.size() == 1 && !m_touchMoved) {
        TableViewOrigCell* cell = cellForTouch(touch);
        if (cell && m_tableViewDelegate) m_tableViewDelegate->tableCellTouched(this, cell);
    }
    ScrollViewOrig::onTouchEnded(touch);
}

void TableViewOrig::onExit() {
    ScrollViewOrig::onExit();
    queueAllUsedCells(true);
}
