#pragma once

#include "battle/animation/MoveViewModule.h"

// Spins while flying: a start angle of up to 60° either way and up to 100° a second.
class RotatingMoveViewModule : public MoveViewModule {
public:
    void init(ZombieView* view) override;
    void update(float dt) override;

    float getSpin() const { return m_spin; }

private:
    float m_rotation = 0.f;
    float m_spin = 0.f;
};
