/*
 * Calls pauseGuide on the GameScene that is the parent's parent, or does nothing if there is none.
 */
#include "menu/guide/GuideGame12ShotHead.h"

#include "battle/scene/GameScene.h"

void GuideGame12ShotHead::onTouched() {
    engine::Node* host = getParent();
    if (auto* scene = dynamic_cast<GameScene*>(host ? host->getParent() : nullptr)) scene->pauseGuide();
}
