#pragma once

#include "menu/StandInPanel.h"

// Last week's friends reward. A stand-in until its screen is built: the members the hub calls only note the
// call.
class WeeklyRewardLayer : public StandInPanel {
public:
    static WeeklyRewardLayer* create();
    bool init() override;

    // The rank and reward the popup shows.
    void setValue(int rank, int reward);
    int getRank() const { return m_rank; }
    int getReward() const { return m_reward; }

private:
    int m_rank = 0;
    int m_reward = 0;
};
