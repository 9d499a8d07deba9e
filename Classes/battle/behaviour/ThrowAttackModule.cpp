/*
 * Builds a zombie record for the thrown object, wraps it in a view of its own, places that just in
 * front of the thrower and hands it to the zombie driver by signal. From then on the object moves
 * by itself.
 */
#include "battle/behaviour/ThrowAttackModule.h"

#include "battle/BaseMission.h"
#include "battle/SceneTables.h"
#include "battle/view/ZombieView.h"
#include "data/GameData.h"
#include "frame/SignalDispatcher.h"

void ThrowAttackModule::onAttack() {
    ZombieView* view = m_view;
    // A silent view must not add an object to the battle, so it stops before creating one.
    if (!view->willSendSignal()) return;
    const BaseZombie* thrower = view->getZombie();
    BaseZombie* object =
        BaseZombie::create(thrower->getRace() == ZR_COOL_BOY_BOMB ? ZR_OBJECT_BOMB : ZR_OBJECT_BRICK, ZA_NONE,
                           ZT_NORMAL, ZAT_MELEE);
    object->setOrderIndex(thrower->getOrderIndex());
    object->setAttack(thrower->getAttack());
    ZombieView* thrown = ZombieView::createZombieView(object, false, true);
    if (!thrown) return;
    const BaseMission* mission = GameData::getCurrentMission();
    // Without a mission the country night row is used, which keeps the table index valid.
    const SceneType scene = mission ? mission->getSceneType() : ST_COUNTRY_NIGHT;
    thrown->setPosition(view->getPositionX() + THROW_OFFSET_X, static_cast<float>(SCENE_SPAWN_Y[scene]));
    // One unit nearer the player than the thrower.
    thrown->setZDistance(view->getZDistance() - 1.f);
    SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_NEW_ZOMBIE, thrown);
}
