/*
 * Splits a picture into a lossy JPEG for the colour and a lossless PNG for the alpha, and joins
 * both behind a header that holds their lengths. encode converts the input to RGBA bytes, fills
 * two RGB surfaces in one pass and compresses them before it fills in the header, since the
 * lengths are not known earlier.
 */
#include "tools/respack/PackedPictureWriter.h"

#include <stdexcept>
#include <string>

#include "tools/respack/SdlHandles.h"

namespace respack {

namespace {

SurfacePtr makeRgbSurface(int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    if (!surface) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    return surface;
}

// Overwrites four bytes that must already exist: 0x12345 is stored as 45 23 01 00.
void putLittleEndian(std::vector<uint8_t>& bytes, std::size_t at, std::size_t value) {
    if (value > 0xffffffffu) throw std::runtime_error("packed picture part larger than 4 GiB");
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

std::vector<uint8_t> PackedPictureWriter::encode(SDL_Surface* picture) {
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw std::runtime_error(std::string("cannot convert the picture: ") + SDL_GetError());
    const int width = rgba->w;
    const int height = rgba->h;
    SurfacePtr colour = makeRgbSurface(width, height);
    SurfacePtr alpha = makeRgbSurface(width, height);

    for (int y = 0; y < height; ++y) {
        // Rows are found through pitch, as SDL may pad them beyond the width of their pixels.
        const uint8_t* source = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        uint8_t* colourRow = static_cast<uint8_t*>(colour->pixels) + y * colour->pitch;
        uint8_t* alphaRow = static_cast<uint8_t*>(alpha->pixels) + y * alpha->pitch;
        for (int x = 0; x < width; ++x) {
            const unsigned a = source[4 * x + 3];
            for (int c = 0; c < 3; ++c) {
                // Adding 127 rounds to the nearest: 101 at alpha 128 is 12928, plus 127 is 13055,
                // and / 255 gives 51, where plain division gives 50. Alpha 255 keeps the value and
                // alpha 0 gives 0.
                colourRow[3 * x + c] = static_cast<uint8_t>((source[4 * x + c] * a + 127) / 255);
                alphaRow[3 * x + c] = static_cast<uint8_t>(a);
            }
        }
    }

    const std::vector<uint8_t> jpeg = encodeJpeg(colour.get(), JPEG_QUALITY);
    const std::vector<uint8_t> png = encodePng(alpha.get());
    std::vector<uint8_t> bytes(HEADER_SIZE, 0);
    putLittleEndian(bytes, JPEG_LENGTH_AT, jpeg.size());
    putLittleEndian(bytes, PNG_LENGTH_AT, png.size());
    // The PNG follows the JPEG without padding, so the header size and the two lengths are enough
    // to find both.
    bytes.insert(bytes.end(), jpeg.begin(), jpeg.end());
    bytes.insert(bytes.end(), png.begin(), png.end());
    return bytes;
}

}  // namespace respack
