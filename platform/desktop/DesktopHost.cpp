#include "platform/desktop/DesktopHost.h"

#include "engine/base/Log.h"
#include "platform/JniSignature.h"

namespace platform {

namespace {
constexpr const char* STRING_RESULT = "()Ljava/lang/String;";
constexpr const char* TAG = "desktop";

std::string withSlash(std::string path) {
    if (path.empty()) path = ".";
    if (path.back() != '/') path.push_back('/');
    return path;
}

std::string methodKey(const std::string& classPath, const std::string& method, const std::string& signature) {
    return classPath + '.' + method + signature;
}
}  // namespace

DesktopHost::DesktopHost(DesktopHostConfig config) : m_config(std::move(config)) {
    const std::string dir = withSlash(m_config.writablePath);
    m_identity = DeviceIdentity::loadOrCreate(dir + IDENTITY_FILE);
    m_preferences = std::make_unique<PreferenceStore>(dir + PREFERENCES_FILE);
    m_securePreferences = std::make_unique<PreferenceStore>(dir + SECURE_PREFERENCES_FILE);
    m_store = std::make_unique<DesktopStore>(DesktopStore::parseOutcome(m_config.purchaseResult),
                                             m_config.purchaseCallbacks);
    addActivityMethods();
    addPreferenceMethods();
    addServiceMethods();
}

void DesktopHost::add(const char* classPath, const char* method, const char* signature, Handler handler) {
    m_methods[methodKey(classPath, method, signature)] = {signature, std::move(handler)};
}

void DesktopHost::addActivityMethods() {
    const auto text = [](std::string value) { return [value](const JavaArgs&) { return JavaValue(value); }; };
    const auto number = [](int value) { return [value](const JavaArgs&) { return JavaValue(value); }; };
    add(ACTIVITY_CLASS, "getVersionCode", "()I", number(m_config.versionCode));
    add(ACTIVITY_CLASS, "getDeviceModel", STRING_RESULT, text(m_config.deviceModel));
    add(ACTIVITY_CLASS, "getIMEI", STRING_RESULT, text(m_identity.imei));
    add(ACTIVITY_CLASS, "getAndroidID", STRING_RESULT, text(m_identity.androidId));
    add(ACTIVITY_CLASS, "getSDKInt", "()I", number(m_config.sdkInt));
    add(ACTIVITY_CLASS, "getCountry", STRING_RESULT, text(m_config.country));
    add(ACTIVITY_CLASS, "getAppVersionCode", STRING_RESULT, text(std::to_string(m_config.versionCode)));
    add(ACTIVITY_CLASS, "getDeviceID", STRING_RESULT, text(m_identity.deviceId));
    add(ACTIVITY_CLASS, "getDeviceType", STRING_RESULT, text(m_config.deviceModel));
    add(ACTIVITY_CLASS, "getOsVersion", STRING_RESULT, text(m_config.osVersion));
    add(ACTIVITY_CLASS, "getLocale", STRING_RESULT, text(m_config.locale));
    add(ACTIVITY_CLASS, "getNewGUID", STRING_RESULT, [](const JavaArgs&) { return JavaValue(newUuid()); });
    add(ACTIVITY_CLASS, "getAppVersionName", STRING_RESULT, text(m_config.versionName));
    add(ACTIVITY_CLASS, "getGamePackageName", STRING_RESULT, text(m_config.packageName));
    add(ACTIVITY_CLASS, "hasNetwork", STRING_RESULT, text("true"));
}

void DesktopHost::addServiceMethods() {
    // A method with nothing to do on the desktop: the call is logged.
    const auto logged = [](const char* what) {
        return [what](const JavaArgs&) {
            engine::log(TAG, "%s", what);
            return JavaValue();
        };
    };
    const char* A = ACTIVITY_CLASS;
    add(A, "rateGame", "()V", logged("rateGame: the rating page would open"));
    add(A, "setAdViewVisibility", "(II)V", [](const JavaArgs& a) {
        engine::log(TAG, "setAdViewVisibility(%d, %d): the banner would be %s", a[0].asInt(), a[1].asInt(),
                    a[0].asInt() == 0 ? "shown" : "hidden");
        return JavaValue();
    });
    add(A, "showInterstitial", "()V", logged("showInterstitial: a full-screen advertisement would show"));
    add(A, "cancelAllNotifications", "()V",
        logged("cancelAllNotifications: no notification is scheduled here"));
    add(A, "showNews", "(IIILjava/lang/String;F)V", [](const JavaArgs& a) {
        engine::log(TAG, "showNews(%d, %d, %d, %s, %g): the news panel would show", a[0].asInt(),
                    a[1].asInt(), a[2].asInt(), a[3].asString().c_str(), static_cast<double>(a[4].asFloat()));
        return JavaValue();
    });
    add(A, "removeNews", "()V", logged("removeNews: the news panel would close"));
    add(A, "downloadNewApk", "(Ljava/lang/String;)V", [](const JavaArgs& a) {
        engine::log(TAG, "downloadNewApk(%s): refused, the desktop build installs no packages",
                    a[0].asString().c_str());
        return JavaValue();
    });
    add(A, "showFeaturedDlg4Pause", "()V", logged("showFeaturedDlg4Pause: the featured dialog would show"));
    add(A, "showFeaturedDlg", "()V", logged("showFeaturedDlg: the featured dialog would show"));
    add(A, "isFeaturedDataReady", "()Z", [](const JavaArgs&) {
        engine::log(TAG, "isFeaturedDataReady: no featured data on the desktop");
        return JavaValue(false);
    });
    DesktopStore& store = *m_store;
    add(A, "purchaseItem", "(Ljava/lang/String;)V", [&store](const JavaArgs& a) {
        store.purchase(a[0].asString());
        return JavaValue();
    });

    add(TAPJOY_CLASS, "setUserID", "(Ljava/lang/String;)V", [](const JavaArgs& a) {
        engine::log(TAG, "setUserID(%s): the offer wall knows the player", a[0].asString().c_str());
        return JavaValue();
    });
    add(TAPJOY_CLASS, "showOffers", "()V", logged("showOffers: the offer wall would open"));

    add(PURCHASE_HELPER_CLASS, "initPurchase", "()V",
        logged("initPurchase: the desktop store needs no set-up"));
    add(PURCHASE_HELPER_CLASS, "confirmPurchaseOnline", "(Ljava/lang/String;Ljava/lang/String;)V",
        logged("confirmPurchaseOnline: nothing to confirm on the desktop"));
}

void DesktopHost::addPreferenceMethods() {
    PreferenceStore& store = *m_preferences;
    PreferenceStore& secure = *m_securePreferences;
    const char* P = PREFERENCES_CLASS;
    add(P, "getBoolForKey", "(Ljava/lang/String;Z)Z",
        [&store](const JavaArgs& a) { return JavaValue(store.getBool(a[0].asString(), a[1].asBool())); });
    add(P, "getIntForKey", "(Ljava/lang/String;I)I",
        [&store](const JavaArgs& a) { return JavaValue(store.getInt(a[0].asString(), a[1].asInt())); });
    add(P, "getFloatForKey", "(Ljava/lang/String;F)F",
        [&store](const JavaArgs& a) { return JavaValue(store.getFloat(a[0].asString(), a[1].asFloat())); });
    add(P, "getStringForKey", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
        [&store](const JavaArgs& a) { return JavaValue(store.getString(a[0].asString(), a[1].asString())); });
    add(P, "getSecureStringForKey", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
        [&secure](const JavaArgs& a) {
            return JavaValue(secure.getString(a[0].asString(), a[1].asString()));
        });
    add(P, "setBoolForKey", "(Ljava/lang/String;Z)V", [&store](const JavaArgs& a) {
        store.setBool(a[0].asString(), a[1].asBool());
        return JavaValue();
    });
    add(P, "setIntForKey", "(Ljava/lang/String;I)V", [&store](const JavaArgs& a) {
        store.setInt(a[0].asString(), a[1].asInt());
        return JavaValue();
    });
    add(P, "setFloatForKey", "(Ljava/lang/String;F)V", [&store](const JavaArgs& a) {
        store.setFloat(a[0].asString(), a[1].asFloat());
        return JavaValue();
    });
    add(P, "setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V", [&store](const JavaArgs& a) {
        store.setString(a[0].asString(), a[1].asString());
        return JavaValue();
    });
    add(P, "setSecureStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V", [&secure](const JavaArgs& a) {
        secure.setString(a[0].asString(), a[1].asString());
        return JavaValue();
    });
}

std::optional<JavaValue> DesktopHost::callStatic(const std::string& classPath, const std::string& method,
                                                 const std::string& signature, const JavaArgs& args) {
    auto it = m_methods.find(methodKey(classPath, method, signature));
    if (it == m_methods.end()) return std::nullopt;
    const auto parsed = JniSignature::parse(it->second.first);
    if (!parsed || !parsed->accepts(args)) {
        // JNI would crash on such a call; the host refuses it instead.
        engine::log("java", "%s.%s%s called with %zu arguments of the wrong kinds", classPath.c_str(),
                    method.c_str(), signature.c_str(), args.size());
        return std::nullopt;
    }
    return it->second.second(args);
}

}  // namespace platform
