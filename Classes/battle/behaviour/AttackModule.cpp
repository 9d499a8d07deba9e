/*
 * Runs two countdowns that attackLoop arms together: one lands the hit, the other starts the next
 * round. With a rate of 2 s, hits fall at about 0.35 s, 2.35 s and so on.
 */
#include "battle/behaviour/AttackModule.h"

#include "battle/Shooter.h"
#include "battle/view/ZombieView.h"
#include "data/GameData.h"

namespace {
bool playerIsDead() {
    const Shooter* shooter = GameData::getShooter();
    return shooter && shooter->isDead();
}
}  // namespace

bool AttackModule::switchIn() {
    attackLoop();
    return true;
}

bool AttackModule::switchOut() {
    m_hitTimer = OFF;
    m_roundTimer = OFF;
    return true;
}

void AttackModule::attackLoop() {
    if (playerIsDead()) return;
    m_hitTimer = FIRST_HIT_DELAY;
    m_roundTimer = m_view->getZombie()->getAttackRate();
}

void AttackModule::update(float dt) {
    // The attack may change the state and drop the view, so it is held until update ends.
    engine::RefPtr<ZombieView> keep(m_view);
    if (m_hitTimer >= 0.f) {
        m_hitTimer -= dt;
        if (m_hitTimer <= 0.f) {
            m_hitTimer = OFF;
            onAttack();
            // Once the attack has ended the state, no new round may be armed.
            if (m_view->getState() != ZBS_ATTACK) return;
        }
    }
    if (m_roundTimer >= 0.f) {
        m_roundTimer -= dt;
        if (m_roundTimer <= 0.f) {
            m_roundTimer = OFF;
            attackLoop();
        }
    }
}

void AttackModule::onAttack() {
    m_view->onEveryAttack();
}
