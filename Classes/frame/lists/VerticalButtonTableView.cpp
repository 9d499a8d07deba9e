/*
 * Feeds a scrolling table from a vector of button rows and draws a scroll bar that follows it.
 * Entering the scene builds the rows, then creates or reloads the table, which calls back for the
 * row count and the cells; leaving drops the rows. Scrolling moves the bar through
 * scrollViewDidScroll, while touches on cells are handed on to the cell itself. Table and bar both
 * take the row count from getCurPageCellAmount, so an override of it changes them together.
 */
#include "frame/lists/VerticalButtonTableView.h"

#include <algorithm>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/nodes/Scale9Sprite.h"
#include "frame/GameConstants.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/Utils.h"

namespace {
const engine::Rect SCROLL_BAR_CAPS(5.f, 8.f, 6.f, 8.f);
const engine::Size SCROLL_BAR_SIZE(16.f, 64.f);
const engine::Rect SCROLL_BAR_BG_CAPS(5.f, 7.f, 4.f, 7.f);
constexpr float ROW_X = -10.f;
constexpr float FLY_IN_EASE_RATE = 5.f;
}  // namespace

VerticalButtonTableView* VerticalButtonTableView::create() {
    return engine::createWithInit<VerticalButtonTableView>();
}

bool VerticalButtonTableView::init() {
    if (!UILayer::init()) return false;
    // The sizes must be set before setContentSize reads them; initParams is virtual, so a
    // subclass's values are the ones used.
    initParams();
    m_resourceManager = ResourceManager::getInstance();
    setContentSize(m_viewSize);
    m_selectedCell = nullptr;
    return true;
}

void VerticalButtonTableView::initParams() {
    m_viewSize = engine::Size(100.f, 100.f);
    m_cellSize = engine::Size(10.f, 10.f);
    m_scrollBarMinButtons = 4;
    m_scrollBarMaxLength = 69.f;
    m_scrollBarMinLength = 15.f;
}

void VerticalButtonTableView::onEnter() {
    UILayer::onEnter();
    // Rows come first, because loading the table asks for their count and their containers. onExit
    // emptied the vector, so each entry fills it afresh.
    createButtons();
    const bool first = m_tableView == nullptr;
    if (first) {
        initButtonTableView();
    } else {
        m_tableView->reloadData();
    }
    if (m_tableView) {
        // A zero saved offset counts as none saved, and the list then opens at the minimum offset,
        // its top end. This waits for the load above, since the limits depend on how many rows
        // there are.
        const engine::Vec2 offset =
            m_savedOffset == engine::Vec2() ? m_tableView->minContainerOffset() : m_savedOffset;
        m_tableView->setContentOffset(offset, false);
    }
    if (first)
        initScrollBar();
    else
        updateScrollBarPosition();
}

void VerticalButtonTableView::onExit() {
    releaseButtons();
    m_selectedCell = nullptr;
    UILayer::onExit();
}

void VerticalButtonTableView::releaseButtons() {
    m_buttons.clear();
}

engine::Size VerticalButtonTableView::cellSizeForTable(TableViewOrig*) {
    return m_cellSize;
}

unsigned int VerticalButtonTableView::numberOfCellsInTableView(TableViewOrig*) {
    // The count is an overridable int; without the clamp a -1 would turn into a huge unsigned cell
    // count.
    return static_cast<unsigned int>(std::max(getCurPageCellAmount(), 0));
}

int VerticalButtonTableView::getCurPageCellAmount() {
    return static_cast<int>(m_buttons.size());
}

CellButtonContainer* VerticalButtonTableView::getCellContainer(int index) {
    if (index < 0 || index >= static_cast<int>(m_buttons.size())) return nullptr;
    return m_buttons[static_cast<std::size_t>(index)].get();
}

TableViewOrigCell* VerticalButtonTableView::tableCellAtIndex(TableViewOrig* table, unsigned int idx) {
    TableViewOrigCell* cell = table->dequeueCell();
    if (cell)
        cell->removeAllChildrenWithCleanup(true);
    else
        cell = VokTableViewCell::create();
    if (static_cast<int>(idx) < getCurPageCellAmount()) {
        if (CellButtonContainer* row = getCellContainer(static_cast<int>(idx))) {
            // The row may still sit in the cell that showed it before. This reference keeps it
            // alive between leaving that parent and joining the new cell, even if an override of
            // getCellContainer returns a row that m_buttons doesn't hold.
            engine::RefPtr<CellButtonContainer> keep(row);
            row->setAnchorPoint(engine::Vec2(0.f, 0.f));
            row->setPosition(ROW_X, 0.f);  // the fly-in ends a row elsewhere
            row->removeFromParentAndCleanup(true);
            cell->addChild(row);
        }
    }
    return cell;
}

void VerticalButtonTableView::scrollViewDidScroll(ScrollViewOrig*) {
    updateScrollBarPosition();
}

void VerticalButtonTableView::tableCellTouchBegan(engine::Touch* touch, VokTableView*,
                                                  VokTableViewCell* cell) {
    m_selectedCell = cell;
    cell->tableCellTouchBegan(touch);
}

void VerticalButtonTableView::tableCellTouchEnded(engine::Touch* touch, VokTableView*,
                                                  VokTableViewCell* cell) {
    cell->tableCellTouchEnded(touch);
}

void VerticalButtonTableView::initButtonTableView() {
    m_tableView = VokTableView::create(this, m_viewSize);
    if (!m_tableView) return;
    m_tableView->setDirection(ScrollViewOrigDirection::VERTICAL);
    addChild(m_tableView);
    m_tableView->setTableViewDelegate(this);
    m_tableView->reloadData();
    m_tableView->setVerticalFillOrder(TableViewOrigVerticalFillOrder::TOP_DOWN);
    m_tableView->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_tableView->setPosition(0.f, 0.f);
}

// --- scroll bar ------------------------------------------------------------------------------------

void VerticalButtonTableView::initScrollBar() {
    m_scrollBar = Utils::createScale9("scrollbar_v.png", SCROLL_BAR_CAPS);
    if (m_scrollBar) {
        m_scrollBar->setContentSize(SCROLL_BAR_SIZE);
        addChild(m_scrollBar, SCROLL_BAR_Z);
        LayoutUtil::layoutParentCenter(m_scrollBar);
        m_scrollBar->setVisible(false);
    }
    m_scrollBarBg = Utils::createScale9("scrollbar_bg_v.png", SCROLL_BAR_BG_CAPS);
    if (m_scrollBarBg) {
        m_scrollBarBg->setContentSize(engine::Size(SCROLL_BAR_WIDTH, getContentSize().height));
        addChild(m_scrollBarBg, SCROLL_BAR_BG_Z);
        LayoutUtil::layoutParentRight(m_scrollBarBg, -5.f, 0.f);
        m_scrollBarBg->setVisible(false);
    }
    updateScrollBarPosition();
}

// Shortens the bar in a straight line, from its longest at m_scrollBarMinButtons rows to its
// shortest at SCROLL_BAR_SHORTEST_AT. With the defaults (4 rows, lengths 69 and 15) the step is
// -54 / 16 = -3.375 a row, so 12 rows give -40.5 + 82.5 = 42. The clamp holds longer lists at 15.
float VerticalButtonTableView::calcScrollBarHeight() {
    const float rows = static_cast<float>(getCurPageCellAmount());
    const float fewest = static_cast<float>(m_scrollBarMinButtons);
    const int span = SCROLL_BAR_SHORTEST_AT - m_scrollBarMinButtons;
    // With no rows between the longest and the shortest bar it stays longest.
    const float step =
        span > 0 ? (m_scrollBarMinLength - m_scrollBarMaxLength) / static_cast<float>(span) : 0.f;
    const float length = rows * step + (m_scrollBarMaxLength - fewest * step);
    return std::min(std::max(length, m_scrollBarMinLength), m_scrollBarMaxLength);
}

// The offset is lowest at the start of the list, hence the subtraction from the high limit: with
// limits -300 and 0, an offset of -225 gives 0.75. Without a range to scroll the result is 0,
// which avoids a division by zero, and the clamp covers an offset pulled past either limit.
float VerticalButtonTableView::calcPercentToBottom() {
    if (!m_tableView) return 0.f;
    const float high = m_tableView->maxContainerOffset().y;
    const float low = m_tableView->minContainerOffset().y;
    if (high - low <= 0.f) return 0.f;
    return std::min(std::max((high - m_tableView->getContentOffset().y) / (high - low), 0.f), 1.f);
}

void VerticalButtonTableView::updateScrollBarPosition() {
    // The table can report scrolling before initScrollBar has made the bar.
    if (!m_scrollBar) return;
    const bool shown = getCurPageCellAmount() > m_scrollBarMinButtons;
    m_scrollBar->setVisible(shown);
    if (m_scrollBarBg) m_scrollBarBg->setVisible(shown);
    if (!shown) return;
    const float length = calcScrollBarHeight();
    m_scrollBar->setContentSize(engine::Size(SCROLL_BAR_WIDTH, length));
    const float x = m_viewSize.width - SCROLL_BAR_WIDTH / 2.f - SCROLL_BAR_MARGIN;
    // Places the bar's middle: in a panel 100 high, a bar of 42 goes from 79 at the start of the
    // list down to 21 at its end.
    const float y = calcPercentToBottom() * (getContentSize().height - length) + length / 2.f;
    m_scrollBar->setPosition(x, y);
}

// --- fly-in ----------------------------------------------------------------------------------------

void VerticalButtonTableView::buttonFlyIn(bool fromRight) {
    const int rows = getCurPageCellAmount();
    if (!m_tableView || rows < 1) return;
    int start = -1;
    int end = -1;
    m_tableView->getStartAndEndIdx(start, end);
    if (start < 0 || end < 0) return;
    // Rows out of sight aren't animated; only their running actions are stopped.
    for (int i = 0; i < rows; ++i) {
        if (i >= start && i <= std::min(end, rows))
            createFlyInAnim(i, fromRight);
        else if (CellButtonContainer* row = getCellContainer(i))
            row->stopAllActions();
    }
}

void VerticalButtonTableView::createFlyInAnim(int index, bool fromRight) {
    CellButtonContainer* row = getCellContainer(index);
    if (!row) return;
    const float distance = GameConstants::VERTICAL_BUTTON_INITIAL_OFFSET_X;
    const float duration = distance / GameConstants::VERTICAL_BUTTON_FLY_IN_SPEED;
    const float from = fromRight ? distance : -distance;
    row->stopAllActions();
    // The slide undoes this sideways shift exactly, so the row ends centred: with a view 100 wide
    // and cells 10 wide it comes to rest at 45 from either side.
    row->setPosition((m_viewSize.width - m_cellSize.width) * 0.5f + from, 0.f);
    // Read before the opacity is zeroed, so that the fade ends at the value the row had.
    const uint8_t opacity = row->getOpacity();
    row->setOpacity(0);
    // The fade starts at once, while the slide waits its turn. The delay counts from row 0 of the
    // list, not from the first row in sight, so row 5 waits five intervals.
    row->runAction(engine::Spawn::create(
        {engine::FadeTo::create(duration, opacity),
         engine::Sequence::create(
             {engine::DelayTime::create(static_cast<float>(index) *
                                        GameConstants::VERTICAL_BUTTON_FLY_IN_INTERVAL),
              engine::EaseOut::create(engine::MoveBy::create(duration, engine::Vec2(-from, 0.f)),
                                      FLY_IN_EASE_RATE)})}));
}
