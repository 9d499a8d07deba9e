/*
 * Replaces the death animation with a fade of the walking frames, then joins DeadViewModule at
 * onDeadFadeOutDone().
 */
#include "battle/animation/BatDeadViewModule.h"

#include "battle/view/ZombieView.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "frame/widgets/AnimatedSprite.h"

void BatDeadViewModule::init(ZombieView* view) {
    // DeadViewModule::init() is bypassed, so its done action, which leads to
    // onDeadAnimationDone(), is not set.
    ViewModule::init(view);
    createView(view, ZBAS_MOVE);
}

bool BatDeadViewModule::switchIn() {
    if (!m_sprite) return DeadViewModule::switchIn();
    ViewModule::switchIn();
    BatDeadViewModule* self = this;
    m_sprite->runAction(
        engine::Sequence::create({engine::FadeOut::create(FALL_TIME),
                                  engine::CallFunc::create([self] { self->onDeadFadeOutDone(); })}));
    return true;
}
