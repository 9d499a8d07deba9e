#include "battle/overlay/GameRevivalLayer.h"

#include "battle/scene/GameScene.h"
#include "engine/base/Create.h"
#include "frame/LayoutUtil.h"

GameRevivalLayer* GameRevivalLayer::create(GameScene* scene) {
    GameRevivalLayer* layer = engine::createWithInit<GameRevivalLayer>();
    if (layer) layer->m_scene = scene;
    return layer;
}

bool GameRevivalLayer::init() {
    if (!initWithColor(engine::Color4B(255, 0, 0, 75))) return false;
    LayoutUtil::fitScreen(this);
    return true;
}

void GameRevivalLayer::onTouchEnded(engine::Touch* touch) {
    Layer::onTouchEnded(touch);
    close(nullptr);
}

bool GameRevivalLayer::onKeyBackClicked() {
    close(nullptr);
    return true;
}

void GameRevivalLayer::close(engine::Ref*) {
    if (m_closed) return;
    m_closed = true;
    engine::RefPtr<GameRevivalLayer> keep(this);
    GameScene* scene = m_scene;
    removeFromParentAndCleanup(true);
    if (!scene) return;
    scene->onRevivalClosed(this);
    scene->showResult();
}
