/*
 * Turns a bomb body's attack into its death, and sets off the blast once the dead state is
 * reached.
 */
#include "battle/behaviour/BodyBombWatcher.h"

#include "battle/ZombieDriver.h"
#include "battle/view/ZombieView.h"
#include "data/GameData.h"

bool BodyBombWatcher::onStateChange(ZombieState, ZombieState to) {
    if (to != ZBS_ATTACK) return true;
    m_view->changeState(ZBS_DEAD);
    // The view has already gone to the dead state in place of the attack.
    return false;
}

void BodyBombWatcher::afterStateChange(ZombieState, ZombieState to) {
    ZombieView* view = m_view;
    if (to != ZBS_DEAD || !view->willSendSignal()) return;
    // At a view scale of 0.5 the blast width is 180.
    if (ZombieDriver* driver = GameData::getZombieDriver())
        driver->onBomb(view->getZDistance(), BLAST_DEPTH, static_cast<float>(view->getCentreX()),
                       BLAST_WIDTH * view->getScaleX());
    if (view->getZDistance() <= PLAYER_REACH) view->onEveryAttack();
}
