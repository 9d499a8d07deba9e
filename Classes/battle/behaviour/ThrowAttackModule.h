#pragma once

#include "battle/behaviour/AttackModule.h"

// Throws instead of hitting: a brick (a bomb for the bomb thrower) that carries the thrower's
// number and attack and hurts the player when it lands.
class ThrowAttackModule : public AttackModule {
public:
    static constexpr float THROW_OFFSET_X = 30.f;

    void onAttack() override;
};
