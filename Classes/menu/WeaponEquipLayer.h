#pragma once

#include "menu/StandInPanel.h"

// The dialog that puts a gun into a loadout slot. A stand-in until its screen is built: the members the hub
// calls only note the call.
class WeaponEquipLayer : public StandInPanel {
public:
    static WeaponEquipLayer* create();
    bool init() override;

    void setTargetGunIndex(int gunId);
};
