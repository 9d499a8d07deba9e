#pragma once

#include "battle/animation/DeadViewModule.h"

// The grenade's burst at 0.1 s a frame; the view leaves when it ends, without a fade.
class GrenadeExplodeViewModule : public DeadViewModule {
public:
    void init(ZombieView* view) override;
};
