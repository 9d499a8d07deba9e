#pragma once

#include "menu/StandInPanel.h"

// The weapon panel (the armoury). A stand-in until its screen is built: the members the hub calls only note
// the call.
class WeaponLayer : public StandInPanel {
public:
    static WeaponLayer* create();
    bool init() override;

    void setWaitingForChange(bool waiting);
    void showGun(int gunIndex);
    void refreshGunList();
    void refreshGunDisplay();
    void enableGunListTouch();
    void disableGunListTouch();
};
