#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {
class Image;
class Texture2D;
}  // namespace engine

// Pictures packed as a JPEG colour image and a PNG alpha image in one ".bin" file. A request for a
// picture whose name contains ".pvr" that cannot be decoded as it is, is served from the file of the
// same name ending in ".bin" instead:
//
//   offset  size  field (little-endian)
//   0x00    36    not read
//   0x24    4     length of the JPEG colour image
//   0x28    4     length of the PNG alpha image
//   0x2C    20    not read
//   0x40    ...   the JPEG (premultiplied colour), then the PNG (the alpha is its first channel)
//
// The colour part is decoded only as a JPEG and the alpha part only as a PNG, each after its
// header's size passed the texture limit. The result is one premultiplied RGBA texture. It is served through
// the texture cache's fallback loader, so the cache reloads it the same way after the renderer lost its
// context.
class PackedTextureLoader {
public:
    static constexpr std::size_t HEADER_SIZE = 0x40;
    static constexpr std::size_t COLOR_LENGTH_OFFSET = 0x24;
    static constexpr std::size_t ALPHA_LENGTH_OFFSET = 0x28;

    // Plugs the loader into the engine's texture cache.
    static void install();

    // Loads the packed twin of `fullPath` into the texture; false (texture untouched) on any failure:
    // a path of 4 characters or fewer, no file, lengths that do not fit the file, a colour part that
    // is no JPEG or an alpha part that is no PNG, an image that does not decode, images of different
    // sizes, a picture larger than the largest texture.
    static bool loadZCI(const std::string& fullPath, engine::Texture2D& texture);
    // The same from the file's bytes.
    static bool loadFromMemory(const uint8_t* data, std::size_t length, engine::Texture2D& texture);
    // Colour from the first picture, alpha from the first channel of the second, marked premultiplied.
    static bool initWithZCI(const engine::Image& color, const engine::Image& alpha,
                            engine::Texture2D& texture);

    // The ".bin" twin of a path: the path without its last 4 characters, then ".bin".
    static std::string packedPathFor(const std::string& fullPath);
};
