/*
 * Answers the game's static Java calls from memory. callStatic chooses first by class path and
 * then by method name: activity calls read the public fields, preference calls read and write the
 * two maps. A call it does not serve gives std::nullopt, while a setter that worked gives a
 * default JavaValue, so the two outcomes stay distinct. The ...At methods read the plain map
 * directly, past callStatic.
 */
#include "MemoryJavaSide.h"

using platform::JavaValue;

namespace {
constexpr const char* PREFERENCES = "com/mirel/framework/PreferencesHelper";
constexpr const char* ACTIVITY = "com/varnholde/brindlecaskorn/GameActivity";

JavaValue valueOr(const std::map<std::string, JavaValue>& values, const std::string& key,
                  const JavaValue& fallback) {
    auto it = values.find(key);
    // The fallback also states the kind wanted: a key stored as an int but read with a bool
    // default yields that default.
    return it != values.end() && it->second.kind() == fallback.kind() ? it->second : fallback;
}
}  // namespace

std::optional<JavaValue> MemoryJavaSide::callStatic(const std::string& classPath, const std::string& method,
                                                    const std::string&, const platform::JavaArgs& args) {
    if (classPath == ACTIVITY) {
        if (method == "getGamePackageName") return JavaValue(packageName);
        if (method == "getAppVersionCode") return JavaValue(versionCode);
        if (method == "getDeviceID") return JavaValue(deviceId);
        if (method == "getLocale") return JavaValue(locale);
        // While the store is unreachable this falls through to std::nullopt and no purchase is
        // noted.
        if (method == "purchaseItem" && storeReachable && !args.empty()) {
            purchases.push_back(args[0].asString());
            return JavaValue();
        }
        return std::nullopt;
    }
    if (classPath != PREFERENCES || args.empty()) return std::nullopt;
    // For the methods below, args[0] is the key and args[1] the default or the new value, so
    // callers pass both.
    const std::string& key = args[0].asString();
    if (method == "getBoolForKey" || method == "getIntForKey" || method == "getFloatForKey" ||
        method == "getStringForKey")
        return valueOr(values, key, args[1]);
    if (method == "setBoolForKey" || method == "setIntForKey" || method == "setFloatForKey" ||
        method == "setStringForKey") {
        // The new value replaces the old one together with its kind.
        values[key] = args[1];
        return JavaValue();
    }
    if (method == "getSecureStringForKey") {
        // The protected texts have their own map, so the same key may hold a plain value as well.
        auto it = secure.find(key);
        return JavaValue(it != secure.end() ? it->second : args[1].asString());
    }
    if (method == "setSecureStringForKey") {
        secure[key] = args[1].asString();
        return JavaValue();
    }
    return std::nullopt;
}

int MemoryJavaSide::intAt(const std::string& key) const {
    // The odd default lets a test tell a stored 0 from a key that is absent or not an int.
    return valueOr(values, key, JavaValue(-123456)).asInt();
}

bool MemoryJavaSide::boolAt(const std::string& key) const {
    // An absent key and a stored false both give false here; has() tells them apart.
    auto it = values.find(key);
    return it != values.end() && it->second.kind() == JavaValue::Kind::BOOL && it->second.asBool();
}

float MemoryJavaSide::floatAt(const std::string& key) const {
    return valueOr(values, key, JavaValue(-1.f)).asFloat();
}

std::string MemoryJavaSide::textAt(const std::string& key) const {
    return valueOr(values, key, JavaValue(std::string())).asString();
}
