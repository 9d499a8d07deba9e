/*
 * Sets Guide00NPC's static hand and text, which its next initGuide() reads, before requesting the
 * voice-over.
 */
#include "menu/guide/Guide00NPC2.h"

#include "menu/BackgroundLayer.h"
#include "menu/guide/Guide00NPC.h"

void Guide00NPC2::onTouchEnded(engine::Touch*) {
    if (!isActingTap()) return;
    Guide00NPC::s_hand = "pistol";
    Guide00NPC::s_text = 4;
    if (BackgroundLayer* owner = hub()) owner->showGuideVoice();
}
