#pragma once

#include <cstdint>
#include <string>

// How the profile's values sit in the preference store: indexed keys, integers that must lie in a
// range, and times kept as decimal text. A value outside its range (an old build, a hand-edited
// file) reads as the key's default, so it can never index a table or set an impossible state.
class SaveStore {
public:
    // The key with the index put in ("prefs_key_buff_%d" and 3 give "prefs_key_buff_3").
    static std::string key(const char* format, int index);

    // The stored int when it lies in [min, max], else the default.
    static int getBoundedInt(const std::string& key, int defaultValue, int min, int max);
    // Seconds since 1970 stored as decimal text; absent or not a number reads as 0.
    static int64_t getTime(const std::string& key);
    static void setTime(const std::string& key, int64_t seconds);

    // a + b held in the int range (an earn that would overflow stops at the largest value).
    static int cappedAdd(int a, int64_t b);
};
