#pragma once

#include <string>

namespace localserver {

// Account keys and sessions: made from the cryptographic source, kept only as salted digests,
// compared in constant time.
class Secrets {
public:
    // `bytes` random bytes as lowercase hexadecimal; throws when the source fails.
    static std::string randomHex(std::size_t bytes);
    // SHA-256 of salt and text, as lowercase hexadecimal.
    static std::string digest(const std::string& salt, const std::string& text);
    // Equal texts, taking the same time wherever they differ.
    static bool sameText(const std::string& a, const std::string& b);
};

}  // namespace localserver
