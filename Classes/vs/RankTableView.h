#pragma once

#include "frame/lists/TableViewOrig.h"

// The table of the rank panel and its details popup. It keeps where its last touch ended, so a
// tapped row can tell which of its buttons lay under the finger (the table holds the touch, the
// row's buttons never see it), and after moving its own cells it tells its table delegate that it
// scrolled (the scroll bars follow).
class RankTableView : public TableViewOrig {
public:
    static RankTableView* create(TableViewOrigDataSource* dataSource, const engine::Size& viewSize);

    void onTouchEnded(engine::Touch* touch) override;
    void scrollViewDidScroll(ScrollViewOrig* view) override;
    const engine::Vec2& getLastTouchEnd() const { return m_lastTouchEnd; }

private:
    engine::Vec2 m_lastTouchEnd;
};
