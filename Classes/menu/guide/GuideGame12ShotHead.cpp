#include "menu/guide/GuideGame12ShotHead.h"

#include "battle/scene/GameScene.h"

void GuideGame12ShotHead::onTouched() {
    if (GameScene* battle = scene()) battle->pauseGuide();
}
