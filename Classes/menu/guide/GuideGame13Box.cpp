/*
 * Looks two levels up for a GameScene and calls its pauseGuide; with no such scene nothing
 * happens.
 */
#include "menu/guide/GuideGame13Box.h"

#include "battle/scene/GameScene.h"

void GuideGame13Box::onTouched() {
    engine::Node* host = getParent();
    if (auto* scene = dynamic_cast<GameScene*>(host ? host->getParent() : nullptr)) scene->pauseGuide();
}
