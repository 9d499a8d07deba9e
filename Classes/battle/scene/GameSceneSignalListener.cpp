/*
 * Reads s_pGameLayer anew at every signal, so clearing that pointer is enough to cut the scene off
 * while the listener itself lives on.
 */
#include "battle/scene/GameSceneSignalListener.h"

#include "battle/scene/GameScene.h"

GameScene* GameSceneSignalListener::s_pGameLayer = nullptr;

GameSceneSignalListener* GameSceneSignalListener::create() {
    auto* listener = new GameSceneSignalListener();
    listener->autorelease();
    return listener;
}

void GameSceneSignalListener::onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) {
    if (s_pGameLayer) s_pGameLayer->onSignal(from, signal, payload);
}
