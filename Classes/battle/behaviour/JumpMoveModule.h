#pragma once

#include "battle/behaviour/ZombieModule.h"

// One leap from depth 35 to the player: 50 depth units a second along an arc that peaks at about
// 817 above the ground at depth 18.5; on landing it stands (and then attacks).
class JumpMoveModule : public ZombieModule {
public:
    static constexpr float START_DEPTH = 35.f;
    static constexpr float LEAP_SPEED = 50.f;
    // The height of the leap at a depth.
    static float leapHeight(float depth) { return (depth - 2.f) * -3.f * (depth - START_DEPTH); }

    void init(ZombieView* view) override;
    void update(float dt) override;
};
