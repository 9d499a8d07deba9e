#pragma once

#include "menu/StandInPanel.h"

// The VS battle screen. A stand-in until its screen is built: the members the hub calls only note the call.
class MultiplayerLayer : public StandInPanel {
public:
    static MultiplayerLayer* create();
    bool init() override;
};
