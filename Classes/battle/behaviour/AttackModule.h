#pragma once

#include "battle/behaviour/ZombieModule.h"
#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}

// Melee attacks at the race's rate: the first lands 0.35 s after the zombie enters the attack
// state, the next ones every attack rate after that, until the player is dead.
class AttackModule : public ZombieModule {
public:
    static constexpr float FIRST_HIT_DELAY = 0.35f;

    void init(ZombieView* view) override;
    bool switchIn() override;
    bool switchOut() override;
    void cleanup() override;

    // Runs the attack round again on the current picture; nothing once the player is dead.
    virtual void attackLoop();
    // One attack lands.
    virtual void onAttack();

private:
    void stopRound();

    engine::RefPtr<engine::Action> m_round;
    // The picture the round runs on (the view's, which outlives its modules).
    engine::Node* m_target = nullptr;
};
