#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace respack {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

// Keeps SDL_ttf initialised while alive (SDL_ttf counts its users).
class TtfLibrary {
public:
    TtfLibrary();
    ~TtfLibrary();
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
};

// An empty (transparent) RGBA8888 surface; throws when SDL cannot make it.
SurfacePtr makeRgbaSurface(int width, int height);
// Opens a TrueType font at a pixel size; throws naming the file when it cannot.
FontPtr openFont(const std::filesystem::path& file, int size);

// Encoded pictures in memory.
std::vector<uint8_t> encodePng(SDL_Surface* surface);
std::vector<uint8_t> encodeJpeg(SDL_Surface* surface, int quality);

}  // namespace respack
