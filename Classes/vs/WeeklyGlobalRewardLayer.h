#pragma once

#include "vs/WeeklyRewardPopup.h"

// The reward for last week's world rank, claimed with "pickLastWeekWorldRank".
class WeeklyGlobalRewardLayer : public WeeklyRewardPopup {
public:
    static WeeklyGlobalRewardLayer* create();

    void pickLastWeekWorldRankNetworkCallback(Cmd* cmd);
    void pickLastWeekWorldRankNetworkFinalCallback();

protected:
    const Kind& kind() const override;
    void claimCallback(Cmd* cmd) override { pickLastWeekWorldRankNetworkCallback(cmd); }
};
