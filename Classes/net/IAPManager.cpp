#include "net/IAPManager.h"

#include "data/Player.h"
#include "frame/SignalDispatcher.h"

IAPManager* IAPManager::getInstance() {
    static IAPManager s_instance;
    return &s_instance;
}

void IAPManager::onBuy(const std::string& productId) {
    if (productId == "vip1" || productId == "vip2" || productId == "vip3") {
        if (!Player::isPaid()) Player::setPaid();
    }
}

void IAPManager::cancelBuy(const std::string& productId) {
    if (productId == "revival_1") SignalDispatcher::send(TERM_SYSTEM, TERM_GAME, SIG_PURCHASE_CANCEL);
}
