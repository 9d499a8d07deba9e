/*
 * The first tap after the text is complete calls showGuideName and then showNameLayer on the hub.
 */
#include "menu/guide/Guide13Battle.h"

#include "menu/BackgroundLayer.h"

void Guide13Battle::onTouchEnded(engine::Touch*) {
    if (!isActingTap()) return;
    if (BackgroundLayer* owner = hub()) {
        owner->showGuideName();
        owner->showNameLayer();
    }
}
