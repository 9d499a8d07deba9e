#pragma once

#include "battle/animation/MoveViewModule.h"

// A thrown object: its own pace (half to one and a half the walking one) and a tilt of up to 60°.
class BrickMoveViewModule : public MoveViewModule {
public:
    void init(ZombieView* view) override;
};
