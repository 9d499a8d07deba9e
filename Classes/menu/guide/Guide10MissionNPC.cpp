/*
 * Calls showGuideMission once, on the first acting tap; without a hub that tap is still used up.
 */
#include "menu/guide/Guide10MissionNPC.h"

#include "menu/BackgroundLayer.h"

void Guide10MissionNPC::onTouchEnded(engine::Touch*) {
    if (!isActingTap()) return;
    if (BackgroundLayer* owner = hub()) owner->showGuideMission();
}
