/*
 * Adds a sideways swing to the inherited walk. The swing is timed rather than measured: its width
 * divided by the side speed gives the seconds until the next turn.
 */
#include "battle/behaviour/ZMoveModule.h"

#include "battle/view/ZombieView.h"

void ZMoveModule::init(ZombieView* view) {
    MoveModule::init(view);
    Random& random = view->getRandom();
    m_sideSpeed = static_cast<float>(24 + random.nextInt(5)) * view->getZombie()->getSpeed();
    m_swing = static_cast<float>(360 + random.nextInt(281));
    // Maps 0 or 1 to -1 or 1, so the first swing goes either way.
    m_direction = random.nextInt(2) * 2 - 1;
    restartSwing();
}

void ZMoveModule::restartSwing() {
    // With a zombie speed of 10 and a factor of 24, a swing of 360 lasts 360 / 240 = 1.5 s. The
    // test avoids a division by zero for a zombie that does not move.
    m_swingTimer = m_sideSpeed > 0.f ? m_swing / m_sideSpeed : 0.f;
}

void ZMoveModule::update(float dt) {
    if (!walk(dt)) return;
    if (m_view->getZDistance() <= View3D::ZERO_POINT) return;
    const bool allowed =
        m_view->sendXSig(dt * m_sideSpeed * static_cast<float>(m_direction) * m_view->getScaleX());
    m_swingTimer -= dt;
    // A refused step also starts a full new swing, away from the border.
    if (m_swingTimer <= 0.f || !allowed) {
        m_direction = -m_direction;
        restartSwing();
    }
}
