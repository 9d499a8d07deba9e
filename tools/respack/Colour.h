#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace respack {

// A straight (not premultiplied) RGBA colour of a placeholder picture.
struct Colour {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    // "#rrggbb" or "#rrggbbaa"; nothing for anything else.
    static std::optional<Colour> parse(const std::string& text);
    // A mid-bright colour picked by a hash of the name, so neighbouring frames tell apart.
    static Colour fromName(const std::string& name);

    Colour scaled(float factor) const;
    // Rec. 601 luma, 0..255.
    int luma() const { return (299 * r + 587 * g + 114 * b) / 1000; }
    bool operator==(const Colour& other) const {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
};

// FNV-1a, 32 bit: stable across runs, used wherever output must depend only on the sources.
uint32_t stableHash(const std::string& text);

}  // namespace respack
