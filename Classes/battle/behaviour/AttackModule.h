#pragma once

#include "battle/behaviour/ZombieModule.h"

// Melee attacks at the race's rate: the first lands 0.35 s after the zombie enters the attack
// state, the next ones every attack rate after that, until the player is dead. The rhythm runs on
// the module's per-frame update, so it stops with the zombie (a pause, the tutorial).
class AttackModule : public ZombieModule {
public:
    static constexpr float FIRST_HIT_DELAY = 0.35f;

    bool switchIn() override;
    bool switchOut() override;
    void update(float dt) override;

    // Starts the next attack round; nothing once the player is dead.
    virtual void attackLoop();
    // One attack lands.
    virtual void onAttack();

private:
    static constexpr float OFF = -1.f;

    float m_hitTimer = OFF;    // until the round's attack lands
    float m_roundTimer = OFF;  // until the next round
};
