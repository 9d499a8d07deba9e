#include "battle/overlay/GamePauseLayer.h"

#include "battle/scene/GameScene.h"
#include "engine/base/Create.h"

GamePauseLayer* GamePauseLayer::create(GameScene* scene) {
    GamePauseLayer* layer = engine::createWithInit<GamePauseLayer>();
    if (layer) layer->m_scene = scene;
    return layer;
}

bool GamePauseLayer::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, DIM))) return false;
    // The scene adds it at its origin: from there it covers the window, and every tap on the
    // battle lands on it.
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    return true;
}

void GamePauseLayer::onTouchEnded(engine::Touch* touch) {
    Layer::onTouchEnded(touch);
    if (m_scene) m_scene->onBtnResume(this);
}
