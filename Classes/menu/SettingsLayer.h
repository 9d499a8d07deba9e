#pragma once

#include "menu/StandInPanel.h"

// The settings popup. A stand-in until its screen is built: the members the hub calls only note the call.
class SettingsLayer : public StandInPanel {
public:
    static SettingsLayer* create();
    bool init() override;
};
