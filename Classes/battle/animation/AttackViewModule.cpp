/*
 * Repeats the attack animation on a countdown: switchIn() arms it with the zombie's attack rate,
 * update() runs it down, and attackLoop() plays the animation and arms it again.
 */
#include "battle/animation/AttackViewModule.h"

#include "battle/Shooter.h"
#include "battle/view/ZombieView.h"
#include "data/GameData.h"
#include "frame/widgets/AnimatedSprite.h"

void AttackViewModule::init(ZombieView* view) {
    ViewModule::init(view);
    createView(view, ZBAS_ATTACK);
    createMap(view, ZBAS_ATTACK);
}

bool AttackViewModule::switchIn() {
    ViewModule::switchIn();
    m_loopTimer = m_sprite ? m_view->getZombie()->getAttackRate() : -1.f;
    return true;
}

bool AttackViewModule::switchOut() {
    m_loopTimer = -1.f;
    return ViewModule::switchOut();
}

void AttackViewModule::update(float dt) {
    if (m_loopTimer < 0.f) return;
    m_loopTimer -= dt;
    if (m_loopTimer <= 0.f) {
        // Switched off first, so the loop ends if attackLoop() refuses. Overshoot is dropped, as
        // the next countdown starts from the full rate.
        m_loopTimer = -1.f;
        attackLoop();
    }
}

void AttackViewModule::attackLoop() {
    const Shooter* shooter = GameData::getShooter();
    if (!m_sprite || (shooter && shooter->isDead())) return;
    m_loopTimer = m_view->getZombie()->getAttackRate();
    m_sprite->animate(FRAME_INTERVAL, m_loops, m_doneAction.get(), false);
}
