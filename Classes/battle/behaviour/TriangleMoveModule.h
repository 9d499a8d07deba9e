#pragma once

#include "battle/behaviour/BossMoveModule.h"

// The gun boss walks in triangles: forward to the middle distance, back to depth 35 and sideways,
// deciding anew at each turn whether to stand, to attack (with a cooldown of 3-6 s) or to walk on.
class TriangleMoveModule : public BossMoveModule {
public:
    static constexpr float FIRST_COOLDOWN = 2.f;

    void init(ZombieView* view) override;
    bool switchIn() override;
    void update(float dt) override;

    float getAttackCooldown() const { return m_cooldown; }

private:
    void decide();

    float m_cooldown = FIRST_COOLDOWN;
};
