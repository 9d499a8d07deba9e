#include "engine/textures/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/files/FileUtils.h"

namespace engine {

bool Image::initWithImageData(const uint8_t* data, std::size_t length) {
    m_pixels.clear();
    m_width = m_height = 0;
    if (!data || length == 0 || length > static_cast<std::size_t>(INT32_MAX)) return false;
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(length));
    if (!stream) return false;
    SDL_Surface* decoded = IMG_Load_RW(stream, 1);
    if (!decoded) return false;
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
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4)
        return false;
    m_pixels = std::move(rgba);
    m_width = width;
    m_height = height;
    m_hasAlpha = hasAlpha;
    return true;
}

}  // namespace engine
