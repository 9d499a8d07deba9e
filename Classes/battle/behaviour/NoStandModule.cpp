/*
 * Turns entry into this state into a move and refuses the switch, since the state has already
 * moved on.
 */
#include "battle/behaviour/NoStandModule.h"

#include "battle/view/ZombieView.h"

bool NoStandModule::switchIn() {
    m_view->changeState(ZBS_MOVE);
    return false;
}
