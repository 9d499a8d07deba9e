#pragma once

#include <string>

// The native side of the Java preference store (com/mirel/framework/PreferencesHelper). Each
// forwards one call to the Java side; a getter returns its default when the key is absent (the
// Java side returns the default it is given) or when the method cannot be found, and a setter
// whose method cannot be found does nothing. A null key is refused the same way.
bool getBoolForKeyJNI(const char* key, bool defaultValue);
int getIntForKeyJNI(const char* key, int defaultValue);
float getFloatForKeyJNI(const char* key, float defaultValue);
std::string getStringForKeyJNI(const char* key, const char* defaultValue);
void setBoolForKeyJNI(const char* key, bool value);
void setIntForKeyJNI(const char* key, int value);
void setFloatForKeyJNI(const char* key, float value);
void setStringForKeyJNI(const char* key, const char* value);
// The store's protected texts: the account key lives there (Player::getPassword).
std::string getSecureStringForKeyJNI(const char* key, const char* defaultValue);
void setSecureStringForKeyJNI(const char* key, const char* value);
