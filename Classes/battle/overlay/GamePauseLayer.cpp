#include "battle/overlay/GamePauseLayer.h"

#include "battle/scene/GameScene.h"
#include "engine/base/Create.h"

GamePauseLayer* GamePauseLayer::create(GameScene* scene) {
    GamePauseLayer* layer = engine::createWithInit<GamePauseLayer>();
    if (layer) layer->m_scene = scene;
    return layer;
}

bool GamePauseLayer::init() {
    return initWithColor(engine::Color4B(0, 0, 0, DIM));
}

void GamePauseLayer::onTouchEnded(engine::Touch* touch) {
    Layer::onTouchEnded(touch);
    if (m_scene) m_scene->onBtnResume(this);
}
