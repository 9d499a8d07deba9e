/*
 * Limits the base attack rhythm with its own countdown, which is skipped if a hit has already
 * ended the attack state.
 */
#include "battle/behaviour/BossAttackModule.h"

#include "battle/view/ZombieView.h"

bool BossAttackModule::switchIn() {
    AttackModule::switchIn();
    m_timer = ATTACK_TIME;
    return true;
}

void BossAttackModule::update(float dt) {
    engine::RefPtr<ZombieView> keep(m_view);
    AttackModule::update(dt);
    if (m_view->getState() != ZBS_ATTACK) return;
    m_timer -= dt;
    if (m_timer <= 0.f) m_view->changeState(ZBS_MOVE);
}
