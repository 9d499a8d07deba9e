/*
 * Claims each touch whatever RestrictLayer::onTouchBegan returns; its end goes through
 * completeOrSpotlight, and doTouchedAction requests the unlock step.
 */
#include "menu/guide/Guide02Gun.h"

#include "menu/BackgroundLayer.h"

bool Guide02Gun::onTouchBegan(engine::Touch* touch) {
    RestrictLayer::onTouchBegan(touch);
    return true;
}

void Guide02Gun::onTouchEnded(engine::Touch* touch) {
    completeOrSpotlight(touch);
}

void Guide02Gun::doTouchedAction() {
    if (BackgroundLayer* owner = hub()) owner->showGuideUnlock();
}
