/*
 * Hands each read and write straight to the matching JNI function and keeps no copy of any value,
 * so the shared instance carries no state of its own.
 */
#include "frame/Preferences.h"

#include "frame/PreferencesJni.h"

Preferences* Preferences::getInstance() {
    static Preferences s_instance;
    return &s_instance;
}

bool Preferences::getBoolForKey(const char* key, bool defaultValue) const {
    return getBoolForKeyJNI(key, defaultValue);
}

int Preferences::getIntForKey(const char* key, int defaultValue) const {
    return getIntForKeyJNI(key, defaultValue);
}

float Preferences::getFloatForKey(const char* key, float defaultValue) const {
    return getFloatForKeyJNI(key, defaultValue);
}

// Only the characters before the first NUL of a default or value cross over, because both pass on
// as C strings through c_str().
std::string Preferences::getStringForKey(const char* key, const std::string& defaultValue) const {
    return getStringForKeyJNI(key, defaultValue.c_str());
}

void Preferences::setBoolForKey(const char* key, bool value) {
    setBoolForKeyJNI(key, value);
}
void Preferences::setIntForKey(const char* key, int value) {
    setIntForKeyJNI(key, value);
}
void Preferences::setFloatForKey(const char* key, float value) {
    setFloatForKeyJNI(key, value);
}

void Preferences::setStringForKey(const char* key, const std::string& value) {
    setStringForKeyJNI(key, value.c_str());
}
