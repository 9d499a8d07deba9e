#pragma once

#include "menu/StandInPanel.h"

// The rating prompt. A stand-in until its screen is built: the members the hub calls only note the call.
class RateLayer : public StandInPanel {
public:
    static RateLayer* create();
    bool init() override;
};
