#include <SDL_image.h>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#define BC_LSAN 1
#else
#define BC_LSAN 0
#endif

#include <cstdio>
#include <optional>
#include <string>

#include "OffscreenRenderTest.h"
#include "engine/base/Log.h"
#include "engine/render/sdl/SdlWindowRenderer.h"
#include "engine/textures/Image.h"

using namespace engine;
using testing_support::colorNear;

namespace {

std::string tempPath(const std::string& name) {
    return ::testing::TempDir() + name;
}

// The pixel of a loaded PNG, whatever its pixel format.
Color4B pngPixel(SDL_Surface* surface, int x, int y) {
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
    setLogSink(nullptr);
}

class SdlWindowRendererTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    void TearDown() override { setLogSink(nullptr); }
};

TEST_P(SdlWindowRendererTest, FrameCanBeReadAfterItWasPresented) {
#if BC_LSAN
    // The system's OpenGL libraries behind the accelerated renderer leak; ours are checked with
    // the software one.
    std::optional<__lsan::ScopedDisabler> systemLibrariesLeak;
    if (!GetParam()) systemLibrariesLeak.emplace();
#endif
    setLogSink([](const char*, const std::string&) {});
    SdlWindowRenderer::Options options;
    options.title = "test";
    options.width = 40;
    options.height = 30;
    options.vsync = false;
    options.software = GetParam();
    auto window = SdlWindowRenderer::create(options);
    if (!window && !GetParam()) GTEST_SKIP() << "no accelerated renderer here";
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getPixelWidth(), 40);
    EXPECT_EQ(window->getPixelHeight(), 30);
    window->setViewport(Size(40, 30), 1.f, 1.f, Vec2());
    for (int frame = 0; frame < 2; ++frame) {
        window->clear(Color4F(0.f, 0.f, 1.f, 1.f));
        Quad q;
        q.corners[0] = Vec2(0, 0);
        q.corners[1] = Vec2(10, 0);
        q.corners[2] = Vec2(0, 10);
        q.corners[3] = Vec2(10, 10);
        q.color = frame == 0 ? Color4B(255, 0, 0, 255) : Color4B(0, 255, 0, 255);
        window->drawQuad(q);
        window->present();
    }
    Image frame;
    ASSERT_TRUE(window->readPixels(frame));
    ASSERT_EQ(frame.getWidth(), 40);
    const uint8_t* bottomLeft = frame.getData().data() + (25 * 40 + 5) * 4;
    const uint8_t* topRight = frame.getData().data() + (5 * 40 + 35) * 4;
    EXPECT_TRUE(window->hasFrameTexture());
    EXPECT_TRUE(
        colorNear(Color4B(bottomLeft[0], bottomLeft[1], bottomLeft[2], 255), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(colorNear(Color4B(topRight[0], topRight[1], topRight[2], 255), Color4B(0, 0, 255, 255)));
    const std::string path = tempPath("sdl_window_shot.png");
    EXPECT_TRUE(window->saveScreenshot(path));
    std::remove(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Renderers, SdlWindowRendererTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Software" : "Accelerated";
                         });

}  // namespace
