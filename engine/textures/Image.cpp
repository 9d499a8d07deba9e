/*
 * Turns PNG or JPEG bytes, or pixels the caller already has, into the tightly packed RGBA rows an
 * Image holds. ImageHeader::read vets the bytes first, SDL_image decodes them, and SDL converts
 * the result to one byte order before the rows are copied out. The file variant only fetches the
 * bytes and hands them to the memory variant.
 */
#include "engine/textures/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/Texture2D.h"

namespace engine {

bool Image::initWithImageData(const uint8_t* data, std::size_t length, ImageHeader::Format only) {
    // Cleared before the checks, so each failed return below leaves empty() true and a size of 0 x
    // 0.
    m_pixels.clear();
    m_width = m_height = 0;
    if (!data || length == 0 || length > static_cast<std::size_t>(INT32_MAX)) return false;
    ImageHeader header;
    if (!ImageHeader::read(data, length, header)) return false;
    if (only != ImageHeader::Format::ANY && header.format != only) return false;
    if (header.width <= 0 || header.height <= 0) return false;
    if (header.width > Texture2D::MAX_SIZE || header.height > Texture2D::MAX_SIZE) {
        log("Image", "a picture of %d x %d is larger than a texture may be (%d); it is not decoded",
            header.width, header.height, Texture2D::MAX_SIZE);
        return false;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(length));
    if (!stream) return false;
    // The decoder of the format the header names, never SDL_image's guess among all it knows.
    SDL_Surface* decoded =
        header.format == ImageHeader::Format::PNG ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream);
    SDL_RWclose(stream);
    if (!decoded) return false;
    // The size limit was tested on the header's numbers, so a surface of another size is refused.
    if (decoded->w != header.width || decoded->h != header.height) {
        SDL_FreeSurface(decoded);
        return false;
    }
    // Read before the conversion, because the RGBA32 surface has an alpha mask whatever the source
    // had. A palette picture has no mask of its own, so one palette entry with alpha below 255
    // decides it.
    m_hasAlpha = decoded->format->Amask != 0 || SDL_HasColorKey(decoded) == SDL_TRUE ||
                 (decoded->format->palette != nullptr && decoded->format->palette->ncolors > 0 && [&] {
                     for (int i = 0; i < decoded->format->palette->ncolors; ++i)
                         if (decoded->format->palette->colors[i].a != 255) return true;
                     return false;
                 }());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);  // bytes R, G, B, A
    SDL_FreeSurface(decoded);
    if (!rgba) return false;
    m_width = rgba->w;
    m_height = rgba->h;
    m_pixels.resize(static_cast<std::size_t>(m_width) * m_height * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < m_height; ++y) {
        // Copied row by row because pitch may exceed width * 4; padding is dropped, so a 3 x 2
        // picture takes exactly 24 bytes.
        std::memcpy(&m_pixels[static_cast<std::size_t>(y) * m_width * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(m_width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

bool Image::initWithImageFile(const std::string& path) {
    std::vector<uint8_t> data;
    if (!FileUtils::getInstance()->getFileData(path, data)) return false;
    return initWithImageData(data.data(), data.size());
}

bool Image::initWithRawData(std::vector<uint8_t> rgba, int width, int height, bool hasAlpha) {
    // A 2 x 2 picture needs exactly 16 bytes; on a mismatch the previous picture stays as it was.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4)
        return false;
    m_pixels = std::move(rgba);
    m_width = width;
    m_height = height;
    m_hasAlpha = hasAlpha;
    return true;
}

}  // namespace engine
