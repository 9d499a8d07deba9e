/*
 * Moves profile values between the game and the preference store, replacing what can't be used on
 * the way in. Times pass through text, which holds all 64 bits, while the adding helper works on
 * plain numbers and touches no store.
 */
#include "data/SaveStore.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "frame/Preferences.h"

std::string SaveStore::key(const char* format, int index) {
    char text[96];
    std::snprintf(text, sizeof text, format, index);
    return text;
}

int SaveStore::getBoundedInt(const std::string& key, int defaultValue, int min, int max) {
    const int value = Preferences::getInstance()->getIntForKey(key, defaultValue);
    return value >= min && value <= max ? value : defaultValue;
}

int64_t SaveStore::getTime(const std::string& key) {
    const std::string text = Preferences::getInstance()->getStringForKey(key, "");
    if (text.empty()) return 0;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // strtoll sets errno when the number doesn't fit, and leaves end at the start when it found no
    // digits. Text after the digits is let through, so "12x" reads as 12.
    if (errno != 0 || end == text.c_str()) return 0;
    return value;
}

void SaveStore::setTime(const std::string& key, int64_t seconds) {
    Preferences::getInstance()->setStringForKey(key, std::to_string(seconds));
}

int SaveStore::cappedAdd(int a, int64_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}
