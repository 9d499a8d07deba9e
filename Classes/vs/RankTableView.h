#pragma once

#include "frame/lists/TableViewOrig.h"

// The rank tables' view: it keeps where its last touch ended, so a tapped row can tell which of
// its buttons lay under the finger (the table holds the touch, the row's buttons never see it).
class RankTableView : public TableViewOrig {
public:
    static RankTableView* create(TableViewOrigDataSource* dataSource, const engine::Size& viewSize);

    void onTouchEnded(engine::Touch* touch) override;
    const engine::Vec2& getLastTouchEnd() const { return m_lastTouchEnd; }

private:
    engine::Vec2 m_lastTouchEnd;
};
