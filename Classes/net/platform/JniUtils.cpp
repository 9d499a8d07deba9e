#include "net/platform/JniUtils.h"

#include "data/Player.h"
#include "platform/JavaCall.h"

namespace {
std::string activityText(const char* method, const char* signature, const std::string& fallback = "") {
    return platform::callStaticString(JniUtils::ACTIVITY_CLASS_NAME, method, signature, {}, fallback);
}

void activityCall(const char* method, const char* signature, const platform::JavaArgs& args = {}) {
    platform::callStaticVoid(JniUtils::ACTIVITY_CLASS_NAME, method, signature, args);
}
}  // namespace

std::string JniUtils::getAppVersionName() {
    return activityText(ACTIVITY_GET_APP_VERSION_NAME_METHOD_NAME,
                        ACTIVITY_GET_APP_VERSION_NAME_METHOD_SIGNATURE);
}

std::string JniUtils::getAppVersionCode() {
    return activityText(ACTIVITY_GET_APP_VERSION_CODE_METHOD_NAME,
                        ACTIVITY_GET_APP_VERSION_CODE_METHOD_SIGNATURE);
}

std::string JniUtils::getGamePackageName() {
    return activityText(ACTIVITY_GET_GAME_PACKAGE_NAME_METHOD_NAME,
                        ACTIVITY_GET_GAME_PACKAGE_NAME_METHOD_SIGNATURE);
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

bool JniUtils::hasNetwork() {
    return activityText(ACTIVITY_HAS_NETWORK_METHOD_NAME, ACTIVITY_HAS_NETWORK_METHOD_SIGNATURE, "true") ==
           "true";
}

std::string JniUtils::getScreenDensity() {
    return "1.5";
}

void JniUtils::rateGame() {
    activityCall(ACTIVITY_RATE_GAME_METHOD_NAME, ACTIVITY_RATE_GAME_METHOD_SIGNATURE);
}

void JniUtils::AdMobSetAdViewVisibility(bool show, AdPositionType position) {
    const int visibility = (Player::isPaid() || !show) ? AD_VIEW_HIDDEN : AD_VIEW_VISIBLE;
    activityCall(ACTIVITY_SET_AD_VIEW_VISIBILITY_METHOD_NAME,
                 ACTIVITY_SET_AD_VIEW_VISIBILITY_METHOD_SIGNATURE, {visibility, static_cast<int>(position)});
}

void JniUtils::showInterstitial() {
    activityCall(ACTIVITY_SHOW_INTERSTITIAL_METHOD_NAME, ACTIVITY_SHOW_INTERSTITIAL_METHOD_SIGNATURE);
}

void JniUtils::cancelAllNotifications() {
    activityCall(ACTIVITY_CANCEL_ALL_NOTIFICATIONS_METHOD_NAME,
                 ACTIVITY_CANCEL_ALL_NOTIFICATIONS_METHOD_SIGNATURE);
}

void JniUtils::showNews(int a, int b, int c, const std::string& url, float scale) {
    if (url.empty()) return;
    activityCall(ACTIVITY_SHOW_NEWS_METHOD_NAME, ACTIVITY_SHOW_NEWS_METHOD_SIGNATURE, {a, b, c, url, scale});
}

void JniUtils::removeNews() {
    activityCall(ACTIVITY_REMOVE_NEWS_METHOD_NAME, ACTIVITY_REMOVE_NEWS_METHOD_SIGNATURE);
}

void JniUtils::downloadNewApk(const std::string& url) {
    activityCall(ACTIVITY_DOWNLOAD_NEW_APK_METHOD_NAME, ACTIVITY_DOWNLOAD_NEW_APK_METHOD_SIGNATURE, {url});
}

void JniUtils::showFeaturedDlg4Pause() {
    activityCall(ACTIVITY_SHOW_FEATURED_DLG_4_PAUSE_METHOD_NAME,
                 ACTIVITY_SHOW_FEATURED_DLG_4_PAUSE_METHOD_SIGNATURE);
}

void JniUtils::showFeaturedDlg() {
    activityCall(ACTIVITY_SHOW_FEATURED_DLG_METHOD_NAME, ACTIVITY_SHOW_FEATURED_DLG_METHOD_SIGNATURE);
}

bool JniUtils::isFeaturedDataReady() {
    return platform::callStaticBool(ACTIVITY_CLASS_NAME, ACTIVITY_IS_FEATURED_DATA_READY_METHOD_NAME,
                                    ACTIVITY_IS_FEATURED_DATA_READY_METHOD_SIGNATURE, {}, false);
}

void JniUtils::checkNewApk(const std::string&) {}
