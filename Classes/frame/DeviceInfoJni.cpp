#include "frame/DeviceInfoJni.h"

#include "net/platform/JniUtils.h"
#include "platform/JavaCall.h"

namespace {
constexpr const char* INT_RESULT = "()I";
constexpr const char* STRING_RESULT = "()Ljava/lang/String;";

int activityInt(const char* method) {
    return platform::callStaticInt(JniUtils::ACTIVITY_CLASS_NAME, method, INT_RESULT, {}, 0);
}

std::string activityText(const char* method) {
    return platform::callStaticString(JniUtils::ACTIVITY_CLASS_NAME, method, STRING_RESULT, {}, "");
}
}  // namespace

int getVersionCodeJNI() {
    return activityInt("getVersionCode");
}

std::string getDeviceModelJNI() {
    return activityText("getDeviceModel");
}

std::string getIMEIJNI() {
    return activityText("getIMEI");
}

std::string getAndroidIDJNI() {
    return activityText("getAndroidID");
}

int getSDKIntJNI() {
    return activityInt("getSDKInt");
}

std::string getCountryJNI() {
    return activityText("getCountry");
}
