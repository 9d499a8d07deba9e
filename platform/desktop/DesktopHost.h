#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/JavaBackend.h"
#include "platform/desktop/DesktopStore.h"
#include "platform/desktop/DeviceIdentity.h"
#include "platform/desktop/PreferenceStore.h"

namespace platform {

// What the desktop host reports as the device; the runner fills it from the game's settings.
struct DesktopHostConfig {
    std::string writablePath;  // directory of the private files (ends with '/' or not)
    int versionCode = 1;
    std::string deviceModel = "Desktop";
    int sdkInt = 17;
    std::string country = "US";
    std::string osVersion = "Linux";
    std::string locale = "en_US";
    std::string versionName = "1.0";
    std::string packageName = "com.varnholde.brindlecaskorn";
    // How the desktop store ends every purchase: "complete" or "cancel".
    std::string purchaseResult = "cancel";
    // Where the store reports the end of a purchase (the activity's native methods).
    PurchaseCallbacks purchaseCallbacks;
};

// The Java side on Linux. It answers every static method the game calls:
// - the activity's device information (hardware identifiers replaced by per-install random ones,
//   see DeviceIdentity), a network that is always there and a fresh random UUID per request;
// - the preference store of com/mirel/framework/PreferencesHelper (see PreferenceStore), whose
//   secure texts (the account key) are kept apart from the plain values, in a private file of
//   their own, so that a copy of the preference file never carries a credential;
// - advertising, the offer wall, notifications, news, the featured dialog, the rating prompt and
//   the billing class, which have nothing to show here: each call is logged (tag "desktop");
// - the package download, which is refused (logged): the desktop build installs no packages;
// - purchases, which the DesktopStore ends as the configuration says, reporting back later
//   through the configured native methods.
// Any other method is "not found", so callers fall back to their defaults.
class DesktopHost : public JavaBackend {
public:
    static constexpr const char* ACTIVITY_CLASS = "com/varnholde/brindlecaskorn/GameActivity";
    static constexpr const char* PREFERENCES_CLASS = "com/mirel/framework/PreferencesHelper";
    static constexpr const char* TAPJOY_CLASS = "com/varnholde/brindlecaskorn/TapjoyHelper";
    static constexpr const char* PURCHASE_HELPER_CLASS = "com/mirel/framework/billing/PurchaseHelper";
    static constexpr const char* PREFERENCES_FILE = "preferences.json";
    static constexpr const char* SECURE_PREFERENCES_FILE = "secure_preferences.json";
    static constexpr const char* IDENTITY_FILE = "device_ids.json";

    explicit DesktopHost(DesktopHostConfig config);

    std::optional<JavaValue> callStatic(const std::string& classPath, const std::string& method,
                                        const std::string& signature, const JavaArgs& args) override;

    PreferenceStore& preferences() { return *m_preferences; }
    // The secure texts, kept as the plain texts of a store of their own.
    PreferenceStore& securePreferences() { return *m_securePreferences; }
    const DeviceIdentity& identity() const { return m_identity; }
    DesktopStore& store() { return *m_store; }
    const DesktopStore& store() const { return *m_store; }

private:
    using Handler = std::function<JavaValue(const JavaArgs&)>;
    void add(const char* classPath, const char* method, const char* signature, Handler handler);
    void addActivityMethods();
    void addPreferenceMethods();
    void addServiceMethods();

    DesktopHostConfig m_config;
    DeviceIdentity m_identity;
    std::unique_ptr<PreferenceStore> m_preferences;
    std::unique_ptr<PreferenceStore> m_securePreferences;
    std::unique_ptr<DesktopStore> m_store;
    std::map<std::string, std::pair<std::string, Handler>> m_methods;  // key -> (signature, handler)
};

}  // namespace platform
