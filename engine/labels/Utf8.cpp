#include "engine/labels/Utf8.h"

namespace engine::utf8 {

namespace {
// Decodes one character at `pos`; returns the bytes it takes (1 for a bad byte, which gives
// REPLACEMENT).
std::size_t decodeOne(const std::string& text, std::size_t pos, char32_t& out) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    out = REPLACEMENT;
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    std::size_t extra;
    char32_t value;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, value = lead & 0x07, minimum = 0x10000;
    } else {
        return 1;
    }
    if (pos + extra >= text.size()) return 1;
    for (std::size_t i = 1; i <= extra; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) return 1;
        value = (value << 6) | (next & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 1;
    out = value;
    return extra + 1;
}
}  // namespace

std::u32string decode(const std::string& text) {
    std::u32string result;
    result.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t cp;
        pos += decodeOne(text, pos, cp);
        result.push_back(cp);
    }
    return result;
}

void append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = REPLACEMENT;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string encode(const std::u32string& codePoints) {
    std::string result;
    result.reserve(codePoints.size());
    for (char32_t cp : codePoints)
        append(result, cp);
    return result;
}

std::size_t length(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        char32_t cp;
        pos += decodeOne(text, pos, cp);
    }
    return count;
}

std::string truncate(const std::string& text, std::size_t maxChars) {
    std::size_t pos = 0;
    for (std::size_t count = 0; pos < text.size() && count < maxChars; ++count) {
        char32_t cp;
        pos += decodeOne(text, pos, cp);
    }
    return text.substr(0, pos);
}

std::string dropLast(const std::string& text) {
    std::size_t pos = 0;
    std::size_t last = 0;
    while (pos < text.size()) {
        last = pos;
        char32_t cp;
        pos += decodeOne(text, pos, cp);
    }
    return text.substr(0, last);
}

}  // namespace engine::utf8
