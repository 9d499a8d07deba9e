#pragma once

#include "battle/gun/GameGun.h"

// A gun that fires one shot per pull of the trigger and spends no ammunition: each openFire gives
// exactly one shot, and the trigger is let go once the shot interval has passed.
class HandGun : public GameGun {
public:
    static HandGun* create(GunData* gunData);

    void fireLoop() override;
};
