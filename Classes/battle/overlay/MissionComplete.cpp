#include "battle/overlay/MissionComplete.h"

#include "engine/base/Create.h"

MissionComplete* MissionComplete::create(GameScene* scene) {
    MissionComplete* layer = engine::createWithInit<MissionComplete>();
    if (layer) layer->m_scene = scene;
    return layer;
}
