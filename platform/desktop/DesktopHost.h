#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/JavaBackend.h"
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
    std::string packageName = "com.varnholde.brindlecaskorn";
};

// The Java side on Linux. It answers the activity's device-information methods (hardware
// identifiers replaced by per-install random ones, see DeviceIdentity) and the preference store
// of com/mirel/framework/PreferencesHelper (see PreferenceStore). The store's secure texts (the
// account key) are kept apart from the plain values, in a private file of their own, so that a
// copy of the preference file never carries a credential. Every other method is
// "not found", so callers fall back to their defaults as on a device whose Java side lacks it.
class DesktopHost : public JavaBackend {
public:
    static constexpr const char* ACTIVITY_CLASS = "com/varnholde/brindlecaskorn/GameActivity";
    static constexpr const char* PREFERENCES_CLASS = "com/mirel/framework/PreferencesHelper";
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

private:
    using Handler = std::function<JavaValue(const JavaArgs&)>;
    void add(const char* classPath, const char* method, const char* signature, Handler handler);
    void addActivityMethods();
    void addPreferenceMethods();

    DesktopHostConfig m_config;
    DeviceIdentity m_identity;
    std::unique_ptr<PreferenceStore> m_preferences;
    std::unique_ptr<PreferenceStore> m_securePreferences;
    std::map<std::string, std::pair<std::string, Handler>> m_methods;  // key -> (signature, handler)
};

}  // namespace platform
