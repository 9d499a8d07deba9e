#include "menu/guide/GuideGame08Overheat.h"

#include "battle/scene/GameScene.h"

void GuideGame08Overheat::onTouched() {
    if (GameScene* battle = scene()) battle->finishGuideOverheat();
}
