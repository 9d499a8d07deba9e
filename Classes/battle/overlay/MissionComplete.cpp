#include "battle/overlay/MissionComplete.h"

#include "battle/scene/GameScene.h"

MissionComplete* MissionComplete::create(GameScene* scene) {
    auto* layer = new MissionComplete();
    layer->m_scene = scene;
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    // Outside a VS battle the summary is not sent.
    if (scene) scene->sendCmd();
    return layer;
}
