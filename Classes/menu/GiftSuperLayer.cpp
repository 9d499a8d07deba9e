#include "menu/GiftSuperLayer.h"

#include "battle/GameBuyLayer.h"
#include "battle/GameTrialLayer.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "menu/LotteryLayer.h"
#include "net/IAPManager.h"

GiftSuperLayer* GiftSuperLayer::create() {
    return engine::createWithInit<GiftSuperLayer>();
}

GiftSuperLayer::~GiftSuperLayer() {
    if (IAPManager::m_pSender == this) IAPManager::m_pSender = nullptr;
}

void GiftSuperLayer::setCurType(int type, engine::Ref* requester, int kind, engine::Ref* argument) {
    m_type = type >= 0 && type < TYPE_COUNT ? type : TYPE_DEFAULT;
    m_requester = requester;
    m_kind = kind;
    m_argument = argument;
}

void GiftSuperLayer::buyFromParentDirectory() {
    if (m_kind == GIFT_REQ_GAME_BUY) {
        auto* buy = dynamic_cast<GameBuyLayer*>(m_requester);
        if (buy && m_argument) buy->onBuy(m_argument.get());
    } else if (m_kind == GIFT_REQ_LOTTERY) {
        if (auto* wheel = dynamic_cast<LotteryLayer*>(m_requester)) wheel->spinCallback(m_argument.get());
    } else if (m_kind == GIFT_REQ_GAME_TRIAL) {
        if (auto* trial = dynamic_cast<GameTrialLayer*>(m_requester)) trial->checkCallback(m_argument.get());
    } else {
        engine::log("GiftSuperLayer", "requester kind %d is not resumed here", m_kind);
    }
    removeFromParent();
}
