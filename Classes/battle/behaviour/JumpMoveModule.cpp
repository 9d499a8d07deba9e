/*
 * Lowers the depth at a steady rate and derives the height from the depth alone, so the arc keeps
 * its shape whatever the frame times.
 */
#include "battle/behaviour/JumpMoveModule.h"

#include <algorithm>

#include "battle/view/ZombieView.h"

void JumpMoveModule::init(ZombieView* view) {
    ZombieModule::init(view);
    view->setZDistance(START_DEPTH);
}

void JumpMoveModule::update(float dt) {
    ZombieView* view = m_view;
    if (view->getZDistance() > View3D::ZERO_POINT) {
        // The clamp makes a long frame land exactly on ZERO_POINT instead of passing it.
        const float depth = std::max(View3D::ZERO_POINT, view->getZDistance() - LEAP_SPEED * dt);
        view->setZDistance(depth);
        view->setHeight(leapHeight(depth));
    }
    if (view->getZDistance() <= View3D::ZERO_POINT) view->changeState(ZBS_STAND);
}
