/*
 * Starts a battle: resets the gun mission bullets, stops the background music, then switches to
 * the game scene if one was created.
 */
#include "menu/BattleStart.h"

#include "battle/scene/GameScene.h"
#include "data/GameData.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "frame/SoundPlayer.h"

void BattleStart::start() {
    GameData::resetGunMissionBullet();
    SoundPlayer::stopBGMusic();
    if (engine::Scene* battle = GameScene::scene()) engine::Director::getInstance()->replaceScene(battle);
}
