#pragma once

#include "menu/StandInPanel.h"

// The player-name entry. A stand-in until its screen is built: the members the hub calls only note the call.
class NameLayer : public StandInPanel {
public:
    static NameLayer* create();
    bool init() override;
};
