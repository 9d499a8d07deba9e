#pragma once

#include "battle/behaviour/MoveModule.h"

// The player's grenade in flight: away from the player on an arc, drifting sideways, until it
// bursts at depth 35.
class GrenadeMoveModule : public MoveModule {
public:
    static constexpr float BURST_DEPTH = 35.f;

    void init(ZombieView* view) override;
    void update(float dt) override;

private:
    float m_drift = 0.f;
};
