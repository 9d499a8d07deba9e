#include "net/platform/DeviceJni.h"

#include "net/platform/JniUtils.h"
#include "platform/JavaCall.h"

namespace {
int activityInt(const char* method, const char* signature) {
    return platform::callStaticInt(JniUtils::ACTIVITY_CLASS_NAME, method, signature, {}, 0);
}

std::string activityText(const char* method, const char* signature) {
    return platform::callStaticString(JniUtils::ACTIVITY_CLASS_NAME, method, signature, {}, "");
}
}  // namespace

int getVersionCodeJNI() {
    return activityInt(JniUtils::ACTIVITY_GET_VERSION_CODE_METHOD_NAME,
                       JniUtils::ACTIVITY_GET_VERSION_CODE_METHOD_SIGNATURE);
}

std::string getDeviceModelJNI() {
    return activityText(JniUtils::ACTIVITY_GET_DEVICE_MODEL_METHOD_NAME,
                        JniUtils::ACTIVITY_GET_DEVICE_MODEL_METHOD_SIGNATURE);
}

std::string getIMEIJNI() {
    return activityText(JniUtils::ACTIVITY_GET_IMEI_METHOD_NAME,
                        JniUtils::ACTIVITY_GET_IMEI_METHOD_SIGNATURE);
}

std::string getAndroidIDJNI() {
    return activityText(JniUtils::ACTIVITY_GET_ANDROID_ID_METHOD_NAME,
                        JniUtils::ACTIVITY_GET_ANDROID_ID_METHOD_SIGNATURE);
}

int getSDKIntJNI() {
    return activityInt(JniUtils::ACTIVITY_GET_SDK_INT_METHOD_NAME,
                       JniUtils::ACTIVITY_GET_SDK_INT_METHOD_SIGNATURE);
}

std::string getCountryJNI() {
    return activityText(JniUtils::ACTIVITY_GET_COUNTRY_METHOD_NAME,
                        JniUtils::ACTIVITY_GET_COUNTRY_METHOD_SIGNATURE);
}
