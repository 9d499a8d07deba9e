#include "net/platform/PurchaseJni.h"

#include "net/platform/JniUtils.h"
#include "platform/JavaCall.h"

void purchaseItemJNI(const std::string& productId) {
    platform::callStaticVoid(JniUtils::ACTIVITY_CLASS_NAME, JniUtils::ACTIVITY_PURCHASE_ITEM_METHOD_NAME,
                             JniUtils::ACTIVITY_PURCHASE_ITEM_METHOD_SIGNATURE, {productId});
}

void initPurchaseJNI() {
    platform::callStaticVoid(PURCHASE_HELPER_CLASS_NAME, PURCHASE_HELPER_INIT_PURCHASE_METHOD_NAME,
                             PURCHASE_HELPER_INIT_PURCHASE_METHOD_SIGNATURE, {});
}

void confirmPurchaseOnlineJNI(const std::string& a, const std::string& b) {
    platform::callStaticVoid(PURCHASE_HELPER_CLASS_NAME, PURCHASE_HELPER_CONFIRM_PURCHASE_ONLINE_METHOD_NAME,
                             PURCHASE_HELPER_CONFIRM_PURCHASE_ONLINE_METHOD_SIGNATURE, {a, b});
}
