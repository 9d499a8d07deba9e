/*
 * Adds a swoop to the repeated attack: an endless action on the sprite moves the picture and
 * starts each dive, while update() carries the view's depth through it.
 */
#include "battle/animation/BatAttackViewModule.h"

#include <algorithm>
#include <cmath>

#include "battle/view/ZombieView.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "frame/widgets/AnimatedSprite.h"

void BatAttackViewModule::init(ZombieView* view) {
    AttackViewModule::init(view);
    m_loops = 0;
    BatAttackViewModule* self = this;
    // The moves and the pause take 0.14 + 0.56 + 0.28 = 0.98 s. An attack rate of 1.5 leaves a
    // rest of 0.52 s; a rate below 0.98 leaves none.
    const float rest = std::max(0.f, view->getZombie()->getAttackRate() - 0.98f);
    m_swoop.reset(engine::RepeatForever::create(engine::Sequence::create({
        engine::CallFunc::create([self] {
            self->m_punching = true;
            self->m_punchDepth = self->m_view->getZDistance();
        }),
        engine::MoveBy::create(0.14f, engine::Vec2(0.f, -160.f)),
        engine::DelayTime::create(0.56f),
        engine::MoveBy::create(0.28f, engine::Vec2(0.f, 160.f)),
        engine::DelayTime::create(rest),
        engine::CallFunc::create([self] { self->attackLoop(); }),
    })));
}

bool BatAttackViewModule::switchIn() {
    AttackViewModule::switchIn();
    if (m_sprite) m_sprite->runAction(m_swoop.get());
    return true;
}

void BatAttackViewModule::update(float dt) {
    AttackViewModule::update(dt);
    if (!m_punching) return;
    m_punchDepth -= dt * DIVE_SPEED;
    // The counter runs straight through zero and its absolute value is the depth: from 2 it
    // reaches 0 after 0.28 s and -2, shown as 2 again, after 0.56 s.
    m_view->setZDistance(std::fabs(m_punchDepth));
    m_view->sendXSig(0.f);
    if (m_punchDepth < -View3D::ZERO_POINT) {
        m_punching = false;
        m_view->setZDistance(View3D::ZERO_POINT);
    }
}

void BatAttackViewModule::cleanup() {
    // The action's callbacks point at this module, so it is stopped while the sprite is still at
    // hand.
    if (m_sprite && m_swoop) m_sprite->stopAction(m_swoop.get());
    m_swoop.reset();
    ViewModule::cleanup();
}
