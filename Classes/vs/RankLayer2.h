#pragma once

#include <vector>

#include "menu/StandInPanel.h"
#include "net/rows/PlayerHistoryRankInfo.h"
#include "net/rows/PlayerRankInfo.h"

// The rank panel. A stand-in until its screen is built: the members the hub calls only note the call.
class RankLayer2 : public StandInPanel {
public:
    static RankLayer2* create();
    bool init() override;

    // The lists were fetched again while the panel is up.
    void reloadData();

    // The weekly (friends) and world rank lists.
    static inline std::vector<PlayerRankInfo> s_playerRankInfos;
    static inline std::vector<PlayerHistoryRankInfo> s_playerHistoryRankInfos;
};
