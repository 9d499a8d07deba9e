#include "battle/GameBuyLayer.h"

#include "data/Player.h"
#include "engine/base/Create.h"
#include "net/IAPManager.h"

GameBuyLayer* GameBuyLayer::create(GameScene* scene, int category) {
    GameBuyLayer* layer = engine::createWithInit<GameBuyLayer>();
    if (layer) {
        layer->m_scene = scene;
        layer->m_category = category == 1 ? 1 : 0;
    }
    return layer;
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
