/*
 * Adds the gift signal to the common death, only when the view sends signals.
 */
#include "battle/behaviour/BoxDeadModule.h"

#include "battle/view/ZombieView.h"
#include "frame/SignalDispatcher.h"

bool BoxDeadModule::switchIn() {
    DeadModule::switchIn();
    if (m_view->willSendSignal()) SignalDispatcher::send(TERM_SYSTEM, TERM_GAME, SIG_PICKUP_GIFT);
    return true;
}
