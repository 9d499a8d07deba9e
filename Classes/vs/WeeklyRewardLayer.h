#pragma once

#include "menu/StandInPanel.h"

// Last week's friends reward. A stand-in until its screen is built: the members the hub calls only note the
// call.
class WeeklyRewardLayer : public StandInPanel {
public:
    static WeeklyRewardLayer* create();
    bool init() override;

    void setValue(int rank, int reward);
};
