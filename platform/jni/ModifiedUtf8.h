#pragma once

#include <string>

namespace platform {

// The JVM's string functions (NewStringUTF, GetStringUTFChars) speak "modified UTF-8": a NUL is
// the two bytes C0 80, and a character beyond U+FFFF is its two UTF-16 surrogates, three bytes
// each. The game's texts are standard UTF-8 (player names may hold emoji), so every text crosses
// the boundary through these two conversions. Bytes that are not valid in the source encoding
// become U+FFFD, so the JVM is never handed a malformed string.
std::string toModifiedUtf8(const std::string& utf8);
std::string fromModifiedUtf8(const std::string& modified);

}  // namespace platform
