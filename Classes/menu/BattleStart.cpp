#include "menu/BattleStart.h"

#include "data/GameData.h"
#include "engine/base/Log.h"
#include "frame/SoundPlayer.h"

void BattleStart::start() {
    GameData::resetGunMissionBullet();
    SoundPlayer::stopBGMusic();
    // Here the battle begins: Director::replaceScene(GameScene::scene()).
    engine::log("BattleStart", "%s", NOT_BUILT);
}
