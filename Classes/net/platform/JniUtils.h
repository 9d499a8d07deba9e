#pragma once

#include <string>

// The static bridge to the Java activity: device data, the network test, unique ids,
// advertising, rating, notifications, the news panel, the featured dialog and the package
// download. Each call looks the activity's static method up through the platform call interface
// (nothing is cached); a method the Java side lacks makes the call do nothing and return the
// default its comment names.
class JniUtils {
public:
    // The second argument of the banner call; every caller passes 0.
    using AdPositionType = int;
    // The banner's visibility as the Java view takes it.
    static constexpr int AD_VIEW_VISIBLE = 0;
    static constexpr int AD_VIEW_HIDDEN = 8;

    static constexpr const char* ACTIVITY_CLASS_NAME = "com/varnholde/brindlecaskorn/GameActivity";

    static constexpr const char* ACTIVITY_GET_APP_VERSION_NAME_METHOD_NAME = "getAppVersionName";
    static constexpr const char* ACTIVITY_GET_APP_VERSION_NAME_METHOD_SIGNATURE = "()Ljava/lang/String;";
    static constexpr const char* ACTIVITY_GET_APP_VERSION_CODE_METHOD_NAME = "getAppVersionCode";
    static constexpr const char* ACTIVITY_GET_APP_VERSION_CODE_METHOD_SIGNATURE = "()Ljava/lang/String;";
    static constexpr const char* ACTIVITY_GET_GAME_PACKAGE_NAME_METHOD_NAME = "getGamePackageName";
    static constexpr const char* ACTIVITY_GET_GAME_PACKAGE_NAME_METHOD_SIGNATURE = "()Ljava/lang/String;";
    static constexpr const char* ACTIVITY_GET_DEVICE_ID_METHOD_NAME = "getDeviceID";
    static constexpr const char* ACTIVITY_GET_DEVICE_ID_METHOD_SIGNATURE = "()Ljava/lang/String;";
    static constexpr const char* ACTIVITY_GET_DEVICE_TYPE_METHOD_NAME = "getDeviceType";
    static constexpr const char* ACTIVITY_GET_DEVICE_TYPE_METHOD_SIGNATURE = "()Ljava/lang/String;";
    static constexpr const char* ACTIVITY_GET_OS_VERSION_METHOD_NAME = "getOsVersion";
    static constexpr const char* ACTIVITY_GET_OS_VERSION_METHOD_SIGNATURE = "()Ljava/lang/String;";
    static constexpr const char* ACTIVITY_GET_LOCALE_METHOD_NAME = "getLocale";
    static constexpr const char* ACTIVITY_GET_LOCALE_METHOD_SIGNATURE = "()Ljava/lang/String;";
    static constexpr const char* ACTIVITY_HAS_NETWORK_METHOD_NAME = "hasNetwork";
    static constexpr const char* ACTIVITY_HAS_NETWORK_METHOD_SIGNATURE = "()Ljava/lang/String;";
    static constexpr const char* ACTIVITY_GET_NEW_GUID_METHOD_NAME = "getNewGUID";
    static constexpr const char* ACTIVITY_GET_NEW_GUID_METHOD_SIGNATURE = "()Ljava/lang/String;";
    static constexpr const char* ACTIVITY_RATE_GAME_METHOD_NAME = "rateGame";
    static constexpr const char* ACTIVITY_RATE_GAME_METHOD_SIGNATURE = "()V";
    static constexpr const char* ACTIVITY_SET_AD_VIEW_VISIBILITY_METHOD_NAME = "setAdViewVisibility";
    static constexpr const char* ACTIVITY_SET_AD_VIEW_VISIBILITY_METHOD_SIGNATURE = "(II)V";
    static constexpr const char* ACTIVITY_SHOW_INTERSTITIAL_METHOD_NAME = "showInterstitial";
    static constexpr const char* ACTIVITY_SHOW_INTERSTITIAL_METHOD_SIGNATURE = "()V";
    static constexpr const char* ACTIVITY_CANCEL_ALL_NOTIFICATIONS_METHOD_NAME = "cancelAllNotifications";
    static constexpr const char* ACTIVITY_CANCEL_ALL_NOTIFICATIONS_METHOD_SIGNATURE = "()V";
    static constexpr const char* ACTIVITY_SHOW_NEWS_METHOD_NAME = "showNews";
    static constexpr const char* ACTIVITY_SHOW_NEWS_METHOD_SIGNATURE = "(IIILjava/lang/String;F)V";
    static constexpr const char* ACTIVITY_REMOVE_NEWS_METHOD_NAME = "removeNews";
    static constexpr const char* ACTIVITY_REMOVE_NEWS_METHOD_SIGNATURE = "()V";
    static constexpr const char* ACTIVITY_DOWNLOAD_NEW_APK_METHOD_NAME = "downloadNewApk";
    static constexpr const char* ACTIVITY_DOWNLOAD_NEW_APK_METHOD_SIGNATURE = "(Ljava/lang/String;)V";
    static constexpr const char* ACTIVITY_SHOW_FEATURED_DLG_4_PAUSE_METHOD_NAME = "showFeaturedDlg4Pause";
    static constexpr const char* ACTIVITY_SHOW_FEATURED_DLG_4_PAUSE_METHOD_SIGNATURE = "()V";
    static constexpr const char* ACTIVITY_SHOW_FEATURED_DLG_METHOD_NAME = "showFeaturedDlg";
    static constexpr const char* ACTIVITY_SHOW_FEATURED_DLG_METHOD_SIGNATURE = "()V";
    static constexpr const char* ACTIVITY_IS_FEATURED_DATA_READY_METHOD_NAME = "isFeaturedDataReady";
    static constexpr const char* ACTIVITY_IS_FEATURED_DATA_READY_METHOD_SIGNATURE = "()Z";
    // The store purchase (see PurchaseJni.h).
    static constexpr const char* ACTIVITY_PURCHASE_ITEM_METHOD_NAME = "purchaseItem";
    static constexpr const char* ACTIVITY_PURCHASE_ITEM_METHOD_SIGNATURE = "(Ljava/lang/String;)V";
    // The device getters of the statistics reporter (see DeviceJni.h).
    static constexpr const char* ACTIVITY_GET_VERSION_CODE_METHOD_NAME = "getVersionCode";
    static constexpr const char* ACTIVITY_GET_VERSION_CODE_METHOD_SIGNATURE = "()I";
    static constexpr const char* ACTIVITY_GET_DEVICE_MODEL_METHOD_NAME = "getDeviceModel";
    static constexpr const char* ACTIVITY_GET_DEVICE_MODEL_METHOD_SIGNATURE = "()Ljava/lang/String;";
    static constexpr const char* ACTIVITY_GET_IMEI_METHOD_NAME = "getIMEI";
    static constexpr const char* ACTIVITY_GET_IMEI_METHOD_SIGNATURE = "()Ljava/lang/String;";
    static constexpr const char* ACTIVITY_GET_ANDROID_ID_METHOD_NAME = "getAndroidID";
    static constexpr const char* ACTIVITY_GET_ANDROID_ID_METHOD_SIGNATURE = "()Ljava/lang/String;";
    static constexpr const char* ACTIVITY_GET_SDK_INT_METHOD_NAME = "getSDKInt";
    static constexpr const char* ACTIVITY_GET_SDK_INT_METHOD_SIGNATURE = "()I";
    static constexpr const char* ACTIVITY_GET_COUNTRY_METHOD_NAME = "getCountry";
    static constexpr const char* ACTIVITY_GET_COUNTRY_METHOD_SIGNATURE = "()Ljava/lang/String;";

    // Texts; each "" when the method is missing.
    static std::string getAppVersionName();
    static std::string getAppVersionCode();  // the version code as text
    static std::string getGamePackageName();
    static std::string getDeviceID();
    static std::string getDeviceType();
    static std::string getOsVersion();
    static std::string getLocale();
    static std::string getNewGUID();  // a fresh unique id per call
    // True exactly when the activity answers "true"; true as well when it lacks the method, so
    // requests are sent as if a network were present.
    static bool hasNetwork();
    // A constant; asks nothing of Java.
    static std::string getScreenDensity();

    static void rateGame();
    // Hidden when the player has ever paid, whatever `show` says: a purchase hides the banner
    // for good.
    static void AdMobSetAdViewVisibility(bool show, AdPositionType position);
    static void showInterstitial();
    static void cancelAllNotifications();
    // Lays the news web view over the screen; nothing at all happens for an empty url.
    static void showNews(int a, int b, int c, const std::string& url, float scale);
    static void removeNews();
    static void downloadNewApk(const std::string& url);
    static void showFeaturedDlg4Pause();
    static void showFeaturedDlg();
    // Whether the featured dialog has its data; false when the method is missing.
    static bool isFeaturedDataReady();
    // Does nothing: the update check is the game server's.
    static void checkNewApk(const std::string& url);

    // Whether the activity's window has focus, as last reported.
    static inline bool s_bWindowHasFocus = true;
    // The music was paused by losing focus or by going to the background; it resumes when the
    // window has focus again.
    static inline bool s_bBgMusicPaused = false;
};
