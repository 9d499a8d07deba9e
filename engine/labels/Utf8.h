#pragma once

#include <cstddef>
#include <string>

namespace engine::utf8 {

// The code point that stands for every byte that does not start a valid sequence.
constexpr char32_t REPLACEMENT = 0xFFFD;

// Code points of UTF-8 text. Each byte of a malformed, overlong or surrogate sequence becomes one
// REPLACEMENT, so a character count never depends on how bad input happens to be cut.
std::u32string decode(const std::string& text);
// UTF-8 of code points; code points that are not characters become REPLACEMENT.
std::string encode(const std::u32string& codePoints);
void append(std::string& out, char32_t codePoint);

// Characters as `decode` counts them.
std::size_t length(const std::string& text);
// The first `maxChars` characters; the text itself when it is not longer.
std::string truncate(const std::string& text, std::size_t maxChars);
// The text without its last character.
std::string dropLast(const std::string& text);

}  // namespace engine::utf8
