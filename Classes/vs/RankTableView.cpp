/*
 * Sets up a table whose data source arrives late, and wraps the base class's touch and scroll
 * handling.
 */
#include "vs/RankTableView.h"

#include "engine/base/Create.h"
#include "engine/input/Touch.h"

RankTableView* RankTableView::create(TableViewOrigDataSource* dataSource, const engine::Size& viewSize) {
    RankTableView* table = engine::createWith<RankTableView>(
        [&](RankTableView& t) { return t.initWithViewSize(viewSize, nullptr); });
    if (!table) return nullptr;
    table->setDataSource(dataSource);
    // Needed because initWithViewSize ran with a null source.
    table->_updateContentSize();
    return table;
}

void RankTableView::onTouchEnded(engine::Touch* touch) {
    // Stored first, so whatever the base call sets off reads this touch's point.
    m_lastTouchEnd = touch->getLocation();
    TableViewOrig::onTouchEnded(touch);
}

void RankTableView::scrollViewDidScroll(ScrollViewOrig* view) {
    TableViewOrig::scrollViewDidScroll(view);
    if (TableViewOrigDelegate* delegate = getTableViewDelegate()) delegate->scrollViewDidScroll(this);
}
