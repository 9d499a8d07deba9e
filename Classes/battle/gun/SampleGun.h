#pragma once

#include "battle/gun/HandGun.h"

// The opponent's gun in the VS replay window: it only shows the shots the replay fires; a shot
// does no damage, sends nothing and makes no sound.
class SampleGun : public HandGun {
public:
    static SampleGun* create(GunData* gunData);

    void onEachBullet() override;
    void onPlaySound() override {}
};
