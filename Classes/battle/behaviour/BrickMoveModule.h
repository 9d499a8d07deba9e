#pragma once

#include "battle/behaviour/ZombieModule.h"

// A thrown brick or bomb in flight toward the player, on an arc. It lands on the player: the hit
// counts as the thrower's attack, a brick vanishes at once, and the object goes to the dead state
// instead of attacking.
class BrickMoveModule : public ZombieModule {
public:
    static constexpr float LANDING_TIME = 0.03f;

    bool switchIn() override;
    void update(float dt) override;
    bool switchOut() override;

private:
    float m_startDepth = 0.f;
    float m_landingTimer = 0.f;
};
