/*
 * Carries the grenade outward on every update until it reaches the burst depth and dies.
 */
#include "battle/behaviour/GrenadeMoveModule.h"

#include "battle/view/ZombieView.h"

void GrenadeMoveModule::init(ZombieView* view) {
    MoveModule::init(view);
    // The range is -800 to -300, so the drift is always to the negative side.
    m_drift = static_cast<float>(view->getRandom().nextInt(501) - 800);
}

void GrenadeMoveModule::update(float dt) {
    ZombieView* view = m_view;
    if (view->getZDistance() >= BURST_DEPTH) {
        view->changeState(ZBS_DEAD);
        return;
    }
    view->setZDistance(view->getZDistance() + view->getZombie()->getSpeed() * dt);
    view->sendXSig(dt * m_drift * view->getScaleX());
    const float depth = view->getZDistance();
    // Peaks at 180.5 at depth 16 and returns to 0 at 35.
    view->setHeight((depth + 3.f) * -0.5f * (depth - BURST_DEPTH));
}
