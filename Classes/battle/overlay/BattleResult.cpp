#include "battle/overlay/BattleResult.h"

#include "engine/base/Create.h"

BattleResult* BattleResult::create(GameScene* scene) {
    BattleResult* layer = engine::createWithInit<BattleResult>();
    if (layer) layer->m_scene = scene;
    return layer;
}
