#include "menu/guide/GuideGame13Box.h"

#include "battle/scene/GameScene.h"

void GuideGame13Box::onTouched() {
    if (GameScene* battle = scene()) battle->pauseGuide();
}
