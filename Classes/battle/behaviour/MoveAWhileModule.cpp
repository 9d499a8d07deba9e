/*
 * Adds a stopping depth to the inherited walk, tested only while the zombie is still in the move
 * state.
 */
#include "battle/behaviour/MoveAWhileModule.h"

#include "battle/view/ZombieView.h"

void MoveAWhileModule::update(float dt) {
    if (!walk(dt)) return;
    if (m_view->getZDistance() < STOP_DEPTH) m_view->changeState(ZBS_STAND);
}
