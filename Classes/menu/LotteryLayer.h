#pragma once

#include "menu/StandInPanel.h"

// The prize wheel. A stand-in until its screen is built: the members the hub calls only note the call.
class LotteryLayer : public StandInPanel {
public:
    static LotteryLayer* create();
    bool init() override;
};
