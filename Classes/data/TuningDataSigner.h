#pragma once

#include <cstddef>
#include <string>

// The signed form of the tuning data file: the JSON text, one separator byte, then the 32
// lowercase hexadecimal digits of MD5(salt + JSON text). The game checks its private copy this
// way and the resource-pack tool writes the packaged file the same way, so both share this class.
// It depends on nothing but the MD5 digest.
class TuningDataSigner {
public:
    static constexpr std::size_t DIGEST_LENGTH = 32;
    // What the writer puts between the text and the digest; the reader ignores the byte.
    static constexpr char SEPARATOR = '\n';

    // The 32 lowercase hexadecimal digits of the MD5 of the bytes.
    static std::string md5(const std::string& bytes);
    // JSON text + separator + md5(salt + JSON text).
    static std::string sign(const std::string& json, const std::string& salt);

    struct Check {
        bool ok = false;       // long enough, and the stored digest equals the computed one
        std::string json;      // the text before the separator (empty for a file too short)
        std::string computed;  // md5(salt + json); empty for a file too short
        std::string stored;    // the last 32 bytes as they are; empty for a file too short
    };
    // Splits a signed file and compares the digests as text (so upper-case digits fail). A file of
    // 32 bytes or fewer has no room for a separator and a digest and fails.
    static Check verify(const std::string& file, const std::string& salt);
};
