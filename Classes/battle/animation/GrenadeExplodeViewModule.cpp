/*
 * Runs the death stage's own setup first, then replaces its frame time and end-of-animation
 * action.
 */
#include "battle/animation/GrenadeExplodeViewModule.h"

#include "engine/actions/InstantActions.h"

void GrenadeExplodeViewModule::init(ZombieView* view) {
    DeadViewModule::init(view);
    m_interval = 0.1f;
    GrenadeExplodeViewModule* self = this;
    m_doneAction.reset(engine::CallFunc::create([self] { self->onDeadFadeOutDone(); }));
}
