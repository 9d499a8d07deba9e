/*
 * Flies the object down to depth 0, waits out a short landing time, then asks for the attack
 * state, which switchOut turns into a hit and a death.
 */
#include "battle/behaviour/BrickMoveModule.h"

#include "battle/view/ZombieView.h"
#include "frame/SoundPlayer.h"

bool BrickMoveModule::switchIn() {
    m_startDepth = m_view->getZDistance();
    m_landingTimer = LANDING_TIME;
    SoundPlayer::play(SND_THROW, 1, 0);
    return true;
}

void BrickMoveModule::update(float dt) {
    ZombieView* view = m_view;
    if (view->getZDistance() > 0.f) {
        view->setZDistance(view->getZDistance() - view->getZombie()->getSpeed() * dt);
        const float depth = view->getZDistance();
        // Zero at the start depth: thrown from 20, the height is 104.4 at depth 10.
        view->setHeight(-(depth + 1.6f) * (depth - m_startDepth) * 0.9f);
        return;
    }
    m_landingTimer -= dt;
    if (m_landingTimer <= 0.f) view->changeState(ZBS_ATTACK);
}

bool BrickMoveModule::switchOut() {
    ZombieView* view = m_view;
    if (view->getState() != ZBS_ATTACK) return true;
    // Held because the hit or the state change may release the view.
    engine::RefPtr<ZombieView> keep(view);
    view->onEveryAttack();
    if (view->getZombie()->getRace() == ZR_OBJECT_BRICK) view->setVisible(false);
    view->changeState(ZBS_DEAD);
    return false;
}
