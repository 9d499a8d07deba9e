/*
 * Builds its look from the static hand and text; the first acting tap leads to GT_NPC2, later
 * ones, even on a new instance, to the weapon step.
 */
#include "menu/guide/Guide00NPC.h"

#include "menu/BackgroundLayer.h"

void Guide00NPC::initGuide() {
    GuideLook look = GuideLook::of(GT_NPC, GuideScreen::current(), false);
    look.hand = s_hand;
    look.text = s_text;
    buildLook(look);
}

void Guide00NPC::onTouchEnded(engine::Touch*) {
    if (!isActingTap()) return;
    BackgroundLayer* owner = hub();
    if (s_hasShowed) {
        if (owner) owner->showGuideWeapon();
        return;
    }
    s_hasShowed = true;
    if (owner) owner->showGuideNPC(GT_NPC2);
}
