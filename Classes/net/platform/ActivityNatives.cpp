/*
 * Passes advert and purchase events on to the game: each entry only posts a closure to
 * NativeCallQueue, and the player, the shop and the flags are touched inside that closure.
 */
#include "net/platform/ActivityNatives.h"

#include "data/GameData.h"
#include "data/Player.h"
#include "menu/BackgroundLayer.h"
#include "net/IAPManager.h"
#include "net/platform/NativeCallQueue.h"

void ActivityNatives::addTapjoyReward(int amount) {
    NativeCallQueue::getInstance()->post([amount] {
        Player::changeDiamond(amount);
        // Tested when the closure runs, not when it is posted; the diamonds are credited even if
        // no menu is there to be told.
        if (GameData::s_isInUI && GameData::s_backgroundLayer) GameData::s_backgroundLayer->onBuySuccess();
    });
}

void ActivityNatives::onBuy(const std::string& productId) {
    // The id is captured by value, since the caller's string may be gone when the closure runs.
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
