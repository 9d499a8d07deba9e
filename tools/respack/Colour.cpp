/*
 * Makes placeholder colours, either from hex text or from a hash of a name, and changes their
 * brightness. The hashed colour depends on nothing but the name, so the same name gives the same
 * picture in each run.
 */
#include "tools/respack/Colour.h"

#include <algorithm>
#include <cmath>

namespace respack {

uint32_t stableHash(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

std::optional<Colour> Colour::parse(const std::string& text) {
    // The length test comes first, so text[0] is read only from a string of 7 or 9 characters.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 255 and stays there for the six-digit form.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 1; i < text.size(); i += 2) {
        int value = 0;
        for (std::size_t k = i; k < i + 2; ++k) {
            char c = text[k];
            int digit = (c >= '0' && c <= '9')   ? c - '0'
                        : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                        : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                 : -1;
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        // Pairs start at 1, 3, 5 and 7, which integer division maps to bytes 0 to 3; "80" becomes
        // 8 * 16 + 0 = 128.
        bytes[i / 2] = static_cast<uint8_t>(value);
    }
    return Colour{bytes[0], bytes[1], bytes[2], bytes[3]};
}

Colour Colour::fromName(const std::string& name) {
    const uint32_t hash = stableHash(name);
    const float hue = static_cast<float>(hash % 360);
    // Higher bits of the hash vary these two apart from the hue: saturation runs from 0.45 to
    // 0.64, value from 0.60 to 0.84.
    const float saturation = 0.45f + static_cast<float>((hash >> 9) % 20) / 100.0f;
    const float value = 0.6f + static_cast<float>((hash >> 17) % 25) / 100.0f;
    // HSV to RGB.
    const float c = value * saturation;
    // At hue 90, hue / 60 is 1.5, so x is half of c and case 1 gives r = x, g = c.
    const float x = c * (1.0f - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1.0f));
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue / 60.0f)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    auto channel = [m](float v) { return static_cast<uint8_t>(std::lround((v + m) * 255.0f)); };
    return Colour{channel(r), channel(g), channel(b), 255};
}

// Alpha is kept; channels are clamped, so 200 at factor 1.5 gives 255 and does not wrap to 44.
Colour Colour::scaled(float factor) const {
    auto channel = [factor](uint8_t v) {
        return static_cast<uint8_t>(std::clamp(std::lround(v * factor), 0L, 255L));
    };
    return Colour{channel(r), channel(g), channel(b), a};
}

}  // namespace respack
