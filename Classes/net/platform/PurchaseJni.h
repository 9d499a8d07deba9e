#pragma once

#include <string>

// The purchase flow on the Java side. Each looks its method up; a missing class or method makes
// the call do nothing.

// Starts the store purchase of one product id (the activity's purchaseItem). The result comes
// back later through the activity's native methods nativeOnBuy or nativeCancelBuy.
void purchaseItemJNI(const std::string& productId);

// The billing class com/mirel/framework/billing/PurchaseHelper; nothing in the game calls these.
constexpr const char* PURCHASE_HELPER_CLASS_NAME = "com/mirel/framework/billing/PurchaseHelper";
constexpr const char* PURCHASE_HELPER_INIT_PURCHASE_METHOD_NAME = "initPurchase";
constexpr const char* PURCHASE_HELPER_INIT_PURCHASE_METHOD_SIGNATURE = "()V";
constexpr const char* PURCHASE_HELPER_CONFIRM_PURCHASE_ONLINE_METHOD_NAME = "confirmPurchaseOnline";
constexpr const char* PURCHASE_HELPER_CONFIRM_PURCHASE_ONLINE_METHOD_SIGNATURE =
    "(Ljava/lang/String;Ljava/lang/String;)V";

void initPurchaseJNI();
void confirmPurchaseOnlineJNI(const std::string& a, const std::string& b);
