#pragma once

#include <string>

// The static bridge to the Java activity. Each call looks the activity's static method up through
// the platform call interface; a method the Java side lacks gives the stated default.
// These are the device texts; the rest of the bridge (network test, ads, rating, notifications,
// package download, focus and music state) joins them with the platform services.
class JniUtils {
public:
    static constexpr const char* ACTIVITY_CLASS_NAME = "com/varnholde/brindlecaskorn/GameActivity";

    static constexpr const char* ACTIVITY_GET_APP_VERSION_CODE_METHOD_NAME = "getAppVersionCode";
    static constexpr const char* ACTIVITY_GET_APP_VERSION_CODE_METHOD_SIGNATURE = "()Ljava/lang/String;";
    static constexpr const char* ACTIVITY_GET_DEVICE_ID_METHOD_NAME = "getDeviceID";
    static constexpr const char* ACTIVITY_GET_DEVICE_ID_METHOD_SIGNATURE = "()Ljava/lang/String;";
    static constexpr const char* ACTIVITY_GET_DEVICE_TYPE_METHOD_NAME = "getDeviceType";
    static constexpr const char* ACTIVITY_GET_DEVICE_TYPE_METHOD_SIGNATURE = "()Ljava/lang/String;";
    static constexpr const char* ACTIVITY_GET_OS_VERSION_METHOD_NAME = "getOsVersion";
    static constexpr const char* ACTIVITY_GET_OS_VERSION_METHOD_SIGNATURE = "()Ljava/lang/String;";
    static constexpr const char* ACTIVITY_GET_LOCALE_METHOD_NAME = "getLocale";
    static constexpr const char* ACTIVITY_GET_LOCALE_METHOD_SIGNATURE = "()Ljava/lang/String;";
    static constexpr const char* ACTIVITY_GET_NEW_GUID_METHOD_NAME = "getNewGUID";
    static constexpr const char* ACTIVITY_GET_NEW_GUID_METHOD_SIGNATURE = "()Ljava/lang/String;";

    // Each "" when the method is missing.
    static std::string getAppVersionCode();  // the version code as text
    static std::string getDeviceID();
    static std::string getDeviceType();
    static std::string getOsVersion();
    static std::string getLocale();
    static std::string getNewGUID();  // a fresh unique id per call
    // A constant; asks nothing of Java.
    static std::string getScreenDensity();
};
