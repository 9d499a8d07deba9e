#pragma once

#include <string>

namespace localserver {

// The few UTF-8 operations the server needs on player texts.
class Utf8 {
public:
    // Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, at most
    // U+10FFFF.
    static bool isValid(const std::string& text);
    // Characters (code points) of a valid text.
    static std::size_t length(const std::string& text);
    // The first n characters of a valid text.
    static std::string prefix(const std::string& text, std::size_t n);
};

}  // namespace localserver
