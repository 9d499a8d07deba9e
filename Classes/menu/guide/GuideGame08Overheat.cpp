/*
 * Calls finishGuideOverheat on the GameScene two levels up; under any other parent the touch does
 * nothing.
 */
#include "menu/guide/GuideGame08Overheat.h"

#include "battle/scene/GameScene.h"

void GuideGame08Overheat::onTouched() {
    engine::Node* host = getParent();
    if (auto* scene = dynamic_cast<GameScene*>(host ? host->getParent() : nullptr))
        scene->finishGuideOverheat();
}
