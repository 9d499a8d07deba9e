/*
 * Arms the fuse on entry and signals the driver once when it runs out; a spent fuse makes later
 * updates return at once.
 */
#include "battle/behaviour/GrenadeDeadModule.h"

#include "battle/view/ZombieView.h"
#include "frame/SignalDispatcher.h"

bool GrenadeDeadModule::switchIn() {
    DeadModule::switchIn();
    m_fuse = FUSE;
    return true;
}

void GrenadeDeadModule::update(float dt) {
    if (m_fuse <= 0.f) return;
    m_fuse -= dt;
    if (m_fuse <= 0.f && m_view->willSendSignal())
        SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_GRENADE);
}
