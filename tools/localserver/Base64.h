#pragma once

#include <optional>
#include <string>

namespace localserver {

// Base64 of RFC 4648 with the standard alphabet and padding, as the game's texts travel.
class Base64 {
public:
    static std::string encode(const std::string& bytes);
    // Null when the text is not base64 (a foreign character, a bad length or bad padding).
    static std::optional<std::string> decode(const std::string& text);
};

}  // namespace localserver
