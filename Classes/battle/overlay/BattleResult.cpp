#include "battle/overlay/BattleResult.h"

#include "battle/scene/GameScene.h"
#include "data/GameData.h"

BattleResult* BattleResult::create(GameScene* scene) {
    auto* layer = new BattleResult();
    layer->m_scene = scene;
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    m_isWin = GameData::getGameState() == GAME_STATE_WON;
    if (scene) scene->sendCmd();
    return layer;
}
