/*
 * Turns each typed get or set into one static call on a single Java class, naming the method and
 * its JNI signature. A null key is turned away before the call is made, and null texts become
 * empty ones through one helper. Getters hand back the caller's default where no call is made.
 */
#include "frame/PreferencesJni.h"

#include "platform/JavaCall.h"

namespace {
constexpr const char* CLASS_NAME = "com/mirel/framework/PreferencesHelper";

// Building a std::string from a null pointer is undefined behaviour, so null is mapped to an empty
// string first.
std::string text(const char* value) {
    return value ? value : "";
}
}  // namespace

bool getBoolForKeyJNI(const char* key, bool defaultValue) {
    if (!key) return defaultValue;
    return platform::callStaticBool(CLASS_NAME, "getBoolForKey", "(Ljava/lang/String;Z)Z",
                                    {key, defaultValue}, defaultValue);
}

int getIntForKeyJNI(const char* key, int defaultValue) {
    if (!key) return defaultValue;
    return platform::callStaticInt(CLASS_NAME, "getIntForKey", "(Ljava/lang/String;I)I", {key, defaultValue},
                                   defaultValue);
}

float getFloatForKeyJNI(const char* key, float defaultValue) {
    if (!key) return defaultValue;
    return platform::callStaticFloat(CLASS_NAME, "getFloatForKey", "(Ljava/lang/String;F)F",
                                     {key, defaultValue}, defaultValue);
}

std::string getStringForKeyJNI(const char* key, const char* defaultValue) {
    // A null default comes back as an empty string, so the caller gets a valid std::string either
    // way.
    if (!key) return text(defaultValue);
    return platform::callStaticString(CLASS_NAME, "getStringForKey",
                                      "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                                      {key, text(defaultValue)}, text(defaultValue));
}

void setBoolForKeyJNI(const char* key, bool value) {
    if (!key) return;
    platform::callStaticVoid(CLASS_NAME, "setBoolForKey", "(Ljava/lang/String;Z)V", {key, value});
}

void setIntForKeyJNI(const char* key, int value) {
    if (!key) return;
    platform::callStaticVoid(CLASS_NAME, "setIntForKey", "(Ljava/lang/String;I)V", {key, value});
}

void setFloatForKeyJNI(const char* key, float value) {
    if (!key) return;
    platform::callStaticVoid(CLASS_NAME, "setFloatForKey", "(Ljava/lang/String;F)V", {key, value});
}

void setStringForKeyJNI(const char* key, const char* value) {
    if (!key) return;
    // A null value is passed to Java as empty text; it does not ask for the key to be removed.
    platform::callStaticVoid(CLASS_NAME, "setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V",
                             {key, text(value)});
}

// Differs from getStringForKeyJNI only in the Java method it names. Preferences has no wrapper for
// it, so callers use this function directly.
std::string getSecureStringForKeyJNI(const char* key, const char* defaultValue) {
    if (!key) return text(defaultValue);
    return platform::callStaticString(CLASS_NAME, "getSecureStringForKey",
                                      "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                                      {key, text(defaultValue)}, text(defaultValue));
}

void setSecureStringForKeyJNI(const char* key, const char* value) {
    if (!key) return;
    platform::callStaticVoid(CLASS_NAME, "setSecureStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V",
                             {key, text(value)});
}
