#pragma once

#include "battle/animation/ViewModule.h"

// The attack animation with its hit maps, played again at the race's attack rate until the player
// is dead.
class AttackViewModule : public ViewModule {
public:
    void init(ZombieView* view) override;
    bool switchIn() override;
    bool switchOut() override;
    void update(float dt) override;

    // Plays the attack once more and waits for the next; nothing once the player is dead.
    void attackLoop();

private:
    float m_loopTimer = -1.f;  // until the next attack, off below 0
};
