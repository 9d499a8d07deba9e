#pragma once

#include "menu/StandInPanel.h"

// The matching spinner. A stand-in until its screen is built: the members the hub calls only note the call.
class MatchingLayer : public StandInPanel {
public:
    static MatchingLayer* create();
    bool init() override;
};
