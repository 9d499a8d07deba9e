#pragma once

#include "vs/WeeklyRewardPopup.h"

// The reward for last week's rank among friends, claimed with "pickLastWeekRank".
class WeeklyRewardLayer : public WeeklyRewardPopup {
public:
    static WeeklyRewardLayer* create();

    void pickLastWeekRankNetworkCallback(Cmd* cmd);
    void pickLastWeekRankNetworkFinalCallback();

protected:
    const Kind& kind() const override;
    void claimCallback(Cmd* cmd) override { pickLastWeekRankNetworkCallback(cmd); }
};
