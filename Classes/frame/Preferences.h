#pragma once

#include <string>

// The game's only persistent key/value store. The store itself belongs to the Java side; every
// call goes there at once (see PreferencesJni.h), so a value set is read back by the next get.
// Each getter returns its default when the key was never written.
class Preferences {
public:
    static Preferences* getInstance();

    bool getBoolForKey(const char* key, bool defaultValue) const;
    int getIntForKey(const char* key, int defaultValue) const;
    float getFloatForKey(const char* key, float defaultValue) const;
    std::string getStringForKey(const char* key, const std::string& defaultValue) const;
    void setBoolForKey(const char* key, bool value);
    void setIntForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setStringForKey(const char* key, const std::string& value);

    // The same with keys built at run time ("prefs_key_%d" and the like).
    bool getBoolForKey(const std::string& key, bool defaultValue) const {
        return getBoolForKey(key.c_str(), defaultValue);
    }
    int getIntForKey(const std::string& key, int defaultValue) const {
        return getIntForKey(key.c_str(), defaultValue);
    }
    float getFloatForKey(const std::string& key, float defaultValue) const {
        return getFloatForKey(key.c_str(), defaultValue);
    }
    std::string getStringForKey(const std::string& key, const std::string& defaultValue) const {
        return getStringForKey(key.c_str(), defaultValue);
    }
    void setBoolForKey(const std::string& key, bool value) { setBoolForKey(key.c_str(), value); }
    void setIntForKey(const std::string& key, int value) { setIntForKey(key.c_str(), value); }
    void setFloatForKey(const std::string& key, float value) { setFloatForKey(key.c_str(), value); }
    void setStringForKey(const std::string& key, const std::string& value) {
        setStringForKey(key.c_str(), value);
    }

private:
    Preferences() = default;
};
