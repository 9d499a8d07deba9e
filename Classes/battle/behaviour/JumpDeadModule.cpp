/*
 * Lets a zombie killed in mid-leap finish its arc. m_depth is a private copy that only drives the
 * height; the view's own depth stays put, and deaths outside the leap's range are left alone.
 */
#include "battle/behaviour/JumpDeadModule.h"

#include <algorithm>

#include "battle/behaviour/JumpMoveModule.h"
#include "battle/view/ZombieView.h"

bool JumpDeadModule::switchIn() {
    DeadModule::switchIn();
    m_depth = m_view->getZDistance();
    return true;
}

void JumpDeadModule::update(float dt) {
    if (m_depth <= View3D::ZERO_POINT || m_depth >= JumpMoveModule::START_DEPTH) return;
    m_depth = std::max(View3D::ZERO_POINT, m_depth - JumpMoveModule::LEAP_SPEED * dt);
    m_view->setHeight(JumpMoveModule::leapHeight(m_depth));
}
