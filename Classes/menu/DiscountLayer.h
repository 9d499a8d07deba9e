#pragma once

#include "menu/StandInPanel.h"

// The special-offer poster. A stand-in until its screen is built: the members the hub calls only note the
// call.
class DiscountLayer : public StandInPanel {
public:
    static DiscountLayer* create(bool special, bool fromEntry);
    bool init(bool special, bool fromEntry);
};
