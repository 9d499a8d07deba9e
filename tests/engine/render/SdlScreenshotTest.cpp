/*
 * Checks that a saved screenshot holds the presented frame: quads go through the offscreen
 * renderer, the frame is written as a PNG, and the file is loaded again and compared at three
 * spots. Scene y runs upwards while PNG rows run downwards, so the quad at the scene's bottom is
 * looked up near the last row. The failure tests swap in a log sink and count the lines that a
 * refused save or a refused size leaves.
 */
#include <SDL_image.h>

#include <cstdio>
#include <string>

#include "OffscreenRenderTest.h"
#include "engine/base/Log.h"

using namespace engine;
using testing_support::colorNear;

namespace {

std::string tempPath(const std::string& name) {
    return ::testing::TempDir() + name;
}

// The pixel of a loaded PNG, whatever its pixel format.
Color4B pngPixel(SDL_Surface* surface, int x, int y) {
    // A fixed R, G, B, A byte order lets the channels be read by index; rows are stepped by pitch
    // because a surface may pad them.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    const Color4B c(p[0], p[1], p[2], p[3]);
    SDL_FreeSurface(rgba);
    return c;
}

class SdlScreenshotTest : public testing_support::OffscreenRenderTest {};

TEST_F(SdlScreenshotTest, SavedPngHoldsTheFrame) {
    fill(Color4B(0, 0, 80, 255));
    renderer().drawQuad(solidQuad(Rect(0, 0, 16, 16), Color4B(255, 128, 0, 255)));
    // A blend that leaves the frame's alpha below 255: the screenshot is still opaque.
    Quad replace = solidQuad(Rect(48, 48, 16, 16), Color4B(0, 200, 0, 100));
    replace.blend = BlendFunc{BlendFactor::ONE, BlendFactor::ZERO};
    renderer().drawQuad(replace);
    renderer().present();
    const std::string path = tempPath("sdl_screenshot.png");
    // A file left by an earlier run must not pass for this save's result.
    std::remove(path.c_str());
    ASSERT_TRUE(renderer().saveScreenshot(path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, SIZE);
    EXPECT_EQ(loaded->h, SIZE);
    EXPECT_TRUE(colorNear(pngPixel(loaded, 8, 56), Color4B(255, 128, 0, 255), 2, true));
    EXPECT_TRUE(colorNear(pngPixel(loaded, 30, 30), Color4B(0, 0, 80, 255), 2, true));
    EXPECT_TRUE(colorNear(pngPixel(loaded, 56, 8), Color4B(0, 200, 0, 255), 2, true));
    SDL_FreeSurface(loaded);
    std::remove(path.c_str());
}

TEST_F(SdlScreenshotTest, UnwritablePathFailsWithALogLine) {
    std::vector<std::string> lines;
    setLogSink([&](const char*, const std::string& line) { lines.push_back(line); });
    const std::string path = tempPath("no-such-folder/shot.png");
    EXPECT_FALSE(renderer().saveScreenshot(path));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(path), std::string::npos);
}

TEST(SdlOffscreenRendererTest, RefusesAnEmptySize) {
    std::vector<std::string> lines;
    setLogSink([&](const char*, const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(SdlOffscreenRenderer::create(0, 10), nullptr);
    EXPECT_EQ(SdlOffscreenRenderer::create(10, -1), nullptr);
    EXPECT_EQ(lines.size(), 2u);
    // The sink writes to a local vector, so it has to go before the test returns.
    setLogSink(nullptr);
}

}  // namespace
