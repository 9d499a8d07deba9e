/*
 * Prepares the endless walking animation and its hit maps for the move stage.
 */
#include "battle/animation/MoveViewModule.h"

#include "battle/view/ZombieView.h"
#include "frame/widgets/AnimatedSprite.h"

void MoveViewModule::init(ZombieView* view) {
    ViewModule::init(view);
    m_interval = view->getZombie()->getWalkAnimateSpeed();
    m_loops = 0;
    createView(view, ZBAS_MOVE);
    createMap(view, ZBAS_MOVE);
}

bool MoveViewModule::switchIn() {
    ViewModule::switchIn();
    if (!m_sprite) return true;
    const int race = m_view->getZombie()->getRace();
    const bool standing = m_view->getState() == ZBS_STAND && race != ZR_CROW && race != ZR_BIG_CROW;
    // The base switchIn has already started the loop, so stopping at frame 0 must come after it.
    if (standing || m_interval <= 0.f) m_sprite->stopAnimate(0);
    return true;
}
