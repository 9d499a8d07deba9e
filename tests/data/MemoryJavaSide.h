#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/JavaBackend.h"

// The Java side kept in memory for the data tests: the preference store (typed values, and the
// protected texts apart from them) and the activity's device texts. A get returns its default
// when the key is absent or holds another kind, as the real store does. Not thread-safe; the
// profile runs on one thread.
class MemoryJavaSide : public platform::JavaBackend {
public:
    std::optional<platform::JavaValue> callStatic(const std::string& classPath, const std::string& method,
                                                  const std::string& signature,
                                                  const platform::JavaArgs& args) override;

    // The plain store and the protected one, for tests to read and write directly.
    std::map<std::string, platform::JavaValue> values;
    std::map<std::string, std::string> secure;

    std::string packageName = "com.varnholde.brindlecaskorn";
    std::string versionCode = "7";
    std::string deviceId = "device-1";
    std::string locale = "en_US";
    // The store: unreachable unless set, in which case each purchase started is noted here and
    // the test answers it (IAPManager::onBuy or cancelBuy) as the store would.
    bool storeReachable = false;
    std::vector<std::string> purchases;

    bool has(const std::string& key) const { return values.count(key) != 0; }
    int intAt(const std::string& key) const;
    bool boolAt(const std::string& key) const;
    float floatAt(const std::string& key) const;
    std::string textAt(const std::string& key) const;
};
