/*
 * A tap during typing only completes the text; the next one calls finishBattleIntroGuide on the
 * hub.
 */
#include "menu/guide/Guide16Battle.h"

#include "menu/BackgroundLayer.h"

void Guide16Battle::onTouchEnded(engine::Touch*) {
    if (!isActingTap()) return;
    if (BackgroundLayer* owner = hub()) owner->finishBattleIntroGuide();
}
