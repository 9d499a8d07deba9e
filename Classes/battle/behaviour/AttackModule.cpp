#include "battle/behaviour/AttackModule.h"

#include "battle/Shooter.h"
#include "battle/view/ZombieView.h"
#include "data/GameData.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "frame/widgets/AnimatedSprite.h"

namespace {
bool playerIsDead() {
    const Shooter* shooter = GameData::getShooter();
    return shooter && shooter->isDead();
}
}  // namespace

void AttackModule::init(ZombieView* view) {
    ZombieModule::init(view);
    // The round holds this module unretained: it is stopped before the module goes.
    AttackModule* self = this;
    const float rate = view->getZombie()->getAttackRate();
    m_round.reset(engine::Spawn::create(
        {engine::Sequence::create({engine::DelayTime::create(FIRST_HIT_DELAY),
                                   engine::CallFunc::create([self] { self->onAttack(); })}),
         engine::Sequence::create(
             {engine::DelayTime::create(rate), engine::CallFunc::create([self] { self->attackLoop(); })})}));
}

bool AttackModule::switchIn() {
    attackLoop();
    return true;
}

bool AttackModule::switchOut() {
    stopRound();
    return true;
}

void AttackModule::cleanup() {
    stopRound();
    m_round.reset();
}

void AttackModule::stopRound() {
    if (m_target && m_round) m_target->stopAction(m_round.get());
    m_target = nullptr;
}

void AttackModule::attackLoop() {
    if (playerIsDead()) return;
    stopRound();
    engine::Node* target = m_view->getCurrentSprite();
    if (!target) target = m_view;
    m_target = target;
    target->runAction(m_round.get());
}

void AttackModule::onAttack() {
    m_view->onEveryAttack();
}
