#pragma once

#include "battle/animation/AttackViewModule.h"

// A crow's swoop: it flaps without end and, once per attack round, dives from depth 2 to the
// player's face and back in 0.56 s while its picture drops 160 and rises again.
class BatAttackViewModule : public AttackViewModule {
public:
    // 2 x ZERO_POINT x 0.25 / 0.14: depth units a second of the dive.
    static constexpr float DIVE_SPEED = 7.142857f;

    void init(ZombieView* view) override;
    bool switchIn() override;
    void update(float dt) override;
    void cleanup() override;

    bool isPunching() const { return m_punching; }

private:
    engine::RefPtr<engine::Action> m_swoop;
    bool m_punching = false;
    float m_punchDepth = 0.f;
};
