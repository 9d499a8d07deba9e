#pragma once

#include "menu/StandInPanel.h"

// Last week's world reward. A stand-in until its screen is built: the members the hub calls only note the
// call.
class WeeklyGlobalRewardLayer : public StandInPanel {
public:
    static WeeklyGlobalRewardLayer* create();
    bool init() override;

    // The rank and reward the popup shows.
    void setValue(int rank, int reward);
    int getRank() const { return m_rank; }
    int getReward() const { return m_reward; }

private:
    int m_rank = 0;
    int m_reward = 0;
};
