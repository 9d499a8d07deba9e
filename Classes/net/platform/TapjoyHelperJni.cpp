#include "net/platform/TapjoyHelperJni.h"

#include "platform/JavaCall.h"

void TapjoyHelperJni::setUserIdJNI(const std::string& userId) {
    platform::callStaticVoid(CLASS_NAME, SET_USER_ID_METHOD_NAME, SET_USER_ID_METHOD_SIGNATURE, {userId});
}

void TapjoyHelperJni::showOffersJNI() {
    platform::callStaticVoid(CLASS_NAME, SHOW_OFFERS_METHOD_NAME, SHOW_OFFERS_METHOD_SIGNATURE, {});
}
