#include "net/platform/JniUtils.h"

#include "platform/JavaCall.h"

namespace {
std::string activityText(const char* method, const char* signature) {
    return platform::callStaticString(JniUtils::ACTIVITY_CLASS_NAME, method, signature, {}, "");
}
}  // namespace

std::string JniUtils::getAppVersionCode() {
    return activityText(ACTIVITY_GET_APP_VERSION_CODE_METHOD_NAME,
                        ACTIVITY_GET_APP_VERSION_CODE_METHOD_SIGNATURE);
}

std::string JniUtils::getDeviceID() {
    return activityText(ACTIVITY_GET_DEVICE_ID_METHOD_NAME, ACTIVITY_GET_DEVICE_ID_METHOD_SIGNATURE);
}

std::string JniUtils::getDeviceType() {
    return activityText(ACTIVITY_GET_DEVICE_TYPE_METHOD_NAME, ACTIVITY_GET_DEVICE_TYPE_METHOD_SIGNATURE);
}

std::string JniUtils::getOsVersion() {
    return activityText(ACTIVITY_GET_OS_VERSION_METHOD_NAME, ACTIVITY_GET_OS_VERSION_METHOD_SIGNATURE);
}

std::string JniUtils::getLocale() {
    return activityText(ACTIVITY_GET_LOCALE_METHOD_NAME, ACTIVITY_GET_LOCALE_METHOD_SIGNATURE);
}

std::string JniUtils::getNewGUID() {
    return activityText(ACTIVITY_GET_NEW_GUID_METHOD_NAME, ACTIVITY_GET_NEW_GUID_METHOD_SIGNATURE);
}

std::string JniUtils::getScreenDensity() {
    return "1.5";
}
