#pragma once

#include "menu/StandInPanel.h"

// The slot machine. A stand-in until its screen is built: the members the hub calls only note the call.
class SlotLayer : public StandInPanel {
public:
    static SlotLayer* create();
    bool init() override;
};
