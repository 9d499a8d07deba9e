/*
 * Counts down a time chosen on entry, then picks the next state from the zombie's kind and depth.
 * The first-time flag is cleared only by init, so every later entry gets the later time.
 */
#include "battle/behaviour/StandModule.h"

#include "battle/view/ZombieView.h"

void StandModule::init(ZombieView* view) {
    ZombieModule::init(view);
    m_first = true;
    m_timer = 0.f;
}

// The order of the tests matters: the leaper's times win over the race, and the race over the
// attack type. A thrower stands 0.2 s first and 2 s between throws; a crow's first 0 s ends at the
// first update.
float StandModule::standTime(bool first) const {
    const BaseZombie* zombie = m_view->getZombie();
    if (zombie->getType() == ZT_JUMP) return first ? 1.5f : 1.2f;
    if (zombie->getRace() == ZR_CROW) return first ? 0.f : 0.8f;
    if (zombie->getAttackType() == ZAT_THROW && !first) return 2.f;
    return 0.2f;
}

bool StandModule::switchIn() {
    m_timer = standTime(m_first);
    m_first = false;
    return true;
}

void StandModule::update(float dt) {
    m_timer -= dt;
    if (m_timer > 0.f) return;
    const BaseZombie* zombie = m_view->getZombie();
    const float depth = m_view->getZDistance();
    const bool reached =
        (zombie->getType() == ZT_JUMP || zombie->getRace() == ZR_CROW) && depth <= View3D::ZERO_POINT;
    const bool inRange = zombie->getAttackType() == ZAT_THROW && depth < ZombieView::INIT_Z_DIST;
    m_view->changeState(reached || inRange ? ZBS_ATTACK : ZBS_MOVE);
}
