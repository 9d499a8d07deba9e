#pragma once

#include "battle/behaviour/AttackModule.h"

// A boss attacks for 3.6 s, then walks again.
class BossAttackModule : public AttackModule {
public:
    static constexpr float ATTACK_TIME = 3.6f;

    bool switchIn() override;
    void update(float dt) override;

private:
    float m_timer = 0.f;
};
