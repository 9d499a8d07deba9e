#pragma once

#include "battle/behaviour/DeadModule.h"

// A leaper killed in the air falls down the rest of its arc.
class JumpDeadModule : public DeadModule {
public:
    bool switchIn() override;
    void update(float dt) override;

private:
    float m_depth = 0.f;
};
