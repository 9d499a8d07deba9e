#include "battle/GameBuyLayer.h"

#include "battle/ZombieDriver.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "engine/base/Create.h"
#include "frame/LayoutUtil.h"
#include "net/IAPManager.h"

GameBuyLayer* GameBuyLayer::create(GameScene* scene, int category) {
    GameBuyLayer* layer = engine::createWithInit<GameBuyLayer>();
    if (layer) {
        layer->m_scene = scene;
        layer->m_category = category == 1 ? 1 : 0;
    }
    return layer;
}

bool GameBuyLayer::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, DIM))) return false;
    // The scene adds it at its origin: from there it covers the window.
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    LayoutUtil::fitScreen(this);
    return true;
}

void GameBuyLayer::onBuy(engine::Ref*) {
    const bool aid = m_category == 0;
    if (!Player::changeDiamond(aid ? -AID_PRICE : -GRENADE_PRICE)) {
        IAPManager::getInstance()->buyByItemIdx(FALLBACK_PACK);
        return;
    }
    if (aid)
        Player::addAid(PACK_AMOUNT);
    else
        Player::addGrenade(PACK_AMOUNT);
}

void GameBuyLayer::back(engine::Ref*) {
    if (m_closed) return;
    m_closed = true;
    engine::RefPtr<GameBuyLayer> keep(this);
    removeFromParentAndCleanup(true);
    const GameState state = GameData::getGameState();
    if (state == GAME_STATE_WON || state == GAME_STATE_OVER) return;
    if (state == GAME_STATE_PAUSED) GameData::setGameState(GAME_STATE_RUNNING);
    if (ZombieDriver* driver = GameData::getZombieDriver()) driver->resume();
}

bool GameBuyLayer::onTouchBegan(engine::Touch*) {
    back(nullptr);
    return false;
}

bool GameBuyLayer::onKeyBackClicked() {
    back(nullptr);
    return true;
}
