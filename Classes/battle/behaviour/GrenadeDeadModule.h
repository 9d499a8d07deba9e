#pragma once

#include "battle/behaviour/DeadModule.h"

// The grenade bursts: 0.14 s later the zombie driver deals the grenade's damage.
class GrenadeDeadModule : public DeadModule {
public:
    static constexpr float FUSE = 0.14f;

    bool switchIn() override;
    void update(float dt) override;

private:
    float m_fuse = 0.f;
};
