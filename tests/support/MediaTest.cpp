/*
 * Makes small pictures and text files for tests and sets up the engine's file, texture and frame
 * singletons around a scratch folder. The picture writers share surfaceOf, which wraps or converts
 * the pixels for SDL_image. The fixture builds on EngineTest: its own set-up comes after the
 * base's, its own tear-down before it.
 */
#include "support/MediaTest.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"

namespace media_test {

Pixels solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Pixels pixels;
    for (int i = 0; i < w * h; ++i)
        pixels.insert(pixels.end(), {r, g, b, a});
    return pixels;
}

namespace {
// Returns a surface the caller must free, or null. With alpha it borrows the memory of `rgba`, so
// the pixels must outlive it; without alpha it is a converted copy.
SDL_Surface* surfaceOf(int w, int h, const Pixels& rgba, bool withAlpha) {
    // SDL gets only a pointer and a row length, so a buffer of the wrong size is refused here: 2 x
    // 2 pixels need exactly 16 bytes.
    if (rgba.size() != static_cast<std::size_t>(w) * h * 4) return nullptr;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), w, h, 32,
                                                             w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!source || withAlpha) return source;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGB24, 0);
    // The RGB copy has its own pixels, so the wrapper can go; it goes too when the conversion
    // failed and `rgb` is null.
    SDL_FreeSurface(source);
    return rgb;
}
}  // namespace

bool writePng(const std::string& path, int w, int h, const Pixels& rgba, bool withAlpha) {
    SDL_Surface* surface = surfaceOf(w, h, rgba, withAlpha);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

bool writeJpeg(const std::string& path, int w, int h, const Pixels& rgba, int quality) {
    // JPEG has no alpha channel, so the pixels always go through the RGB conversion.
    SDL_Surface* surface = surfaceOf(w, h, rgba, false);
    if (!surface) return false;
    const bool ok = IMG_SaveJPG(surface, path.c_str(), quality) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

std::string fixturePath(const std::string& name) {
    return std::string(BC_SOURCE_DIR) + "/tests/fixtures/engine/" + name;
}

void MediaTest::SetUp() {
    EngineTest::SetUp();
    // TempDir leaves its path empty when it could not make the folder; stopping here keeps an
    // empty search path out of FileUtils.
    ASSERT_FALSE(m_dir.path().empty());
    engine::FileUtils::getInstance()->reset();
    engine::FileUtils::getInstance()->setSearchPaths({m_dir.path()});
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::TextureCache::getInstance()->setFallbackLoader(nullptr);
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    // The sink is set after the base set-up, so lines logged by the first frame are not in m_log.
    // It captures this fixture and has to be removed before the fixture goes.
    engine::setLogSink([this](const char* tag, const std::string& message) {
        m_log.push_back(std::string(tag) + ": " + message);
    });
}

void MediaTest::TearDown() {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::TextureCache::getInstance()->setFallbackLoader(nullptr);
    engine::FileUtils::getInstance()->reset();
    // The base comes last: it removes the log sink, so what the steps above log still reaches
    // m_log.
    EngineTest::TearDown();
}

}  // namespace media_test
