#include "net/platform/ActivityNatives.h"

#include "data/GameData.h"
#include "data/Player.h"
#include "engine/base/Log.h"
#include "frame/Settings.h"
#include "menu/BackgroundLayer.h"
#include "net/IAPManager.h"
#include "net/platform/NativeCallQueue.h"

void ActivityNatives::addTapjoyReward(int amount) {
    // Nothing checks the amount on the Java side: a reward outside what an offer can pay is
    // refused here. A missing setting refuses every reward.
    const int max = Settings::getInstance()->getInt(Settings::OFFER_WALL_REWARD_MAX, 0);
    if (amount <= 0 || amount > max) {
        engine::log("ActivityNatives", "offer-wall reward of %d diamonds refused: not within 1 to %d", amount,
                    max);
        return;
    }
    NativeCallQueue::getInstance()->post([amount] {
        Player::changeDiamond(amount);
        if (GameData::s_isInUI && GameData::s_backgroundLayer) GameData::s_backgroundLayer->onBuySuccess();
    });
}

void ActivityNatives::onBuy(const std::string& productId) {
    NativeCallQueue::getInstance()->post([productId] { IAPManager::getInstance()->onBuy(productId); });
}

void ActivityNatives::cancelBuy(const std::string& productId) {
    NativeCallQueue::getInstance()->post([productId] { IAPManager::getInstance()->cancelBuy(productId); });
}

void ActivityNatives::queryInventoryStarted() {
    NativeCallQueue::getInstance()->post([] { IAPManager::getInstance()->loadingStarted(); });
}

void ActivityNatives::queryInventoryFinished(bool ok) {
    NativeCallQueue::getInstance()->post([ok] { IAPManager::getInstance()->loadingFinished(ok); });
}

void ActivityNatives::setShowAd() {
    NativeCallQueue::getInstance()->post([] { GameData::s_isAdLoaded = true; });
}
