#pragma once

#include "menu/StandInPanel.h"

// Last week's world reward. A stand-in until its screen is built: the members the hub calls only note the
// call.
class WeeklyGlobalRewardLayer : public StandInPanel {
public:
    static WeeklyGlobalRewardLayer* create();
    bool init() override;

    void setValue(int rank, int reward);
};
