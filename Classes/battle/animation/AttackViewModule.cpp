#include "battle/animation/AttackViewModule.h"

#include "battle/Shooter.h"
#include "battle/view/ZombieView.h"
#include "data/GameData.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "frame/widgets/AnimatedSprite.h"

void AttackViewModule::init(ZombieView* view) {
    ViewModule::init(view);
    createView(view, ZBAS_ATTACK);
    createMap(view, ZBAS_ATTACK);
    // Held unretained: the loop runs on this module's sprite, stopped before the module goes.
    AttackViewModule* self = this;
    m_loopAction.reset(
        engine::Sequence::create({engine::DelayTime::create(view->getZombie()->getAttackRate()),
                                  engine::CallFunc::create([self] { self->attackLoop(); })}));
}

bool AttackViewModule::switchIn() {
    ViewModule::switchIn();
    if (m_sprite) m_sprite->runAction(m_loopAction.get());
    return true;
}

void AttackViewModule::attackLoop() {
    const Shooter* shooter = GameData::getShooter();
    if (!m_sprite || (shooter && shooter->isDead())) return;
    m_sprite->stopAction(m_loopAction.get());
    m_sprite->runAction(m_loopAction.get());
    m_sprite->animate(FRAME_INTERVAL, m_loops, m_doneAction.get(), false);
}

void AttackViewModule::cleanup() {
    if (m_sprite && m_loopAction) m_sprite->stopAction(m_loopAction.get());
    m_loopAction.reset();
    ViewModule::cleanup();
}
