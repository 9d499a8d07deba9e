#pragma once

#include "menu/StandInPanel.h"

// The login bonus popup. A stand-in until its screen is built: the members the hub calls only note the call.
class LoginBonusLayer : public StandInPanel {
public:
    static LoginBonusLayer* create();
    bool init() override;

    void showBonus(int day);
};
