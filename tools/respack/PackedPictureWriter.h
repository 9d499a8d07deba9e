#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace respack {

// The packed picture file (".bin"): a 64-byte little-endian header whose u32 at 0x24 is the JPEG
// length and whose u32 at 0x28 is the PNG length, then the JPEG of the premultiplied colour, then a
// PNG of the same size whose first channel is the alpha. The other header bytes are zero.
class PackedPictureWriter {
public:
    static constexpr std::size_t HEADER_SIZE = 0x40;
    static constexpr std::size_t JPEG_LENGTH_AT = 0x24;
    static constexpr std::size_t PNG_LENGTH_AT = 0x28;
    static constexpr int JPEG_QUALITY = 95;

    // `picture` holds straight (not premultiplied) RGBA.
    static std::vector<uint8_t> encode(SDL_Surface* picture);
};

}  // namespace respack
