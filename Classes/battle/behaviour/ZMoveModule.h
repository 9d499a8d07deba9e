#pragma once

#include "battle/behaviour/MoveModule.h"

// Walks in a zigzag: sideways at 24-28 times its speed, turning after a swing of 360-640 or when
// the walk path's border stops it.
class ZMoveModule : public MoveModule {
public:
    void init(ZombieView* view) override;
    void update(float dt) override;

private:
    void restartSwing();

    float m_sideSpeed = 0.f;
    float m_swing = 0.f;
    int m_direction = 1;
    float m_swingTimer = 0.f;
};
