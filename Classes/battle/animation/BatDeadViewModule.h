#pragma once

#include "battle/animation/DeadViewModule.h"

// A crow falls: its walking frames, fading out in 0.6 s.
class BatDeadViewModule : public DeadViewModule {
public:
    static constexpr float FALL_TIME = 0.6f;

    void init(ZombieView* view) override;
    bool switchIn() override;
};
