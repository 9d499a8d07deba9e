#pragma once

#include "vs/RankListLayer.h"

// The rank panel's weekly table of the player's friends (RankLayer2::s_playerRankInfos). A row
// opens the details of its player; its small mail button, on every row but the player's own,
// opens the composer addressed to that player.
class RankWeeklyLayer : public RankListLayer {
public:
    static constexpr float ROW_BUTTON_WIDTH = 450.f;

    static RankWeeklyLayer* create();
    bool init() override;

    // The list position of the last row tapped, -1 before any; never reset.
    static inline int s_selectedPosition = -1;

    unsigned int numberOfCellsInTableView(TableViewOrig* table) override;
    // The row button: its tag is its row's list position.
    void transparentButtonCallback(engine::Ref* sender);
    void mailButtonCallBack(engine::Ref* sender);

protected:
    RowText rowText(unsigned int position) const override;
    void addRowButtons(engine::Node* plate, unsigned int position) override;
    void rowTapped(unsigned int position, engine::Node* button) override;
};
