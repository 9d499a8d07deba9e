#pragma once

#include "vs/RankListLayer.h"

// The rank panel's world table (RankLayer2::s_playerHistoryRankInfos). Its rows open nothing.
class RankHistoryLayer : public RankListLayer {
public:
    static RankHistoryLayer* create();
    bool init() override;

    unsigned int numberOfCellsInTableView(TableViewOrig* table) override;

protected:
    RowText rowText(unsigned int position) const override;
    void addRowButtons(engine::Node* plate, unsigned int position) override;
    void rowTapped(unsigned int, engine::Node*) override {}
};
