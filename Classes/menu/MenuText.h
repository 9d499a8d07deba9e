#pragma once

#include <string>

// The menu's texts by localisation key. A key the strings file lacks gives "", also as a format,
// so a missing text never reaches a label or a format call as null.
class MenuText {
public:
    static std::string get(const std::string& key);
    // The text with its first "%d" replaced by the number ("%%" gives "%"); the text itself is
    // never used as a printf format.
    static std::string format(const std::string& key, int value);
    static std::string formatText(const std::string& text, int value);
};
