#pragma once

#include "menu/StandInPanel.h"

// The profile panel with its achievements. A stand-in until its screen is built: the members the hub calls
// only note the call.
class ProfileLayer : public StandInPanel {
public:
    static ProfileLayer* create();
    bool init() override;

    void showAchievement();
};
