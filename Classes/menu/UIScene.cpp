#include "menu/UIScene.h"

#include "engine/base/Create.h"
#include "menu/BackgroundLayer.h"

UIScene* UIScene::create() {
    return engine::createWithInit<UIScene>();
}

UIScene* UIScene::createUI(int) {
    return create();
}

bool UIScene::init() {
    if (!engine::Scene::init()) return false;
    BackgroundLayer* hub = BackgroundLayer::create();
    if (!hub) return false;
    addChild(hub);
    return true;
}
