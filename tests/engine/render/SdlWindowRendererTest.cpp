/*
 * Draws through a window renderer on SDL's offscreen video driver and reads the frame back after
 * present(). The fixture makes one 40 x 30 window per test, software or accelerated by the test
 * parameter; a test then sets the viewport, clears, draws, presents and calls readPixels(). Scene
 * y runs upwards and image rows downwards: in a frame 30 high, a square at y 0 to 10 fills rows 20
 * to 29. A missing accelerated renderer skips the test, a missing software one fails it.
 */
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "OffscreenRenderTest.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/render/sdl/SdlWindowRenderer.h"
#include "engine/textures/Image.h"

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
// Needs both an AddressSanitizer build and the header. The macro is defined either way because it
// is tested by value with #if.
#define BC_LSAN 1
#else
#define BC_LSAN 0
#endif

using namespace engine;
using testing_support::colorNear;

namespace {

Color4B at(const Image& frame, int x, int y) {
    // Rows are packed without padding, 4 bytes a pixel: (5, 25) in a frame 40 wide starts at byte
    // (25 x 40 + 5) x 4 = 4020. Alpha is not read but reported as 255, so comparisons are about
    // colour only.
    const uint8_t* p = frame.getData().data() + (static_cast<std::size_t>(y) * frame.getWidth() + x) * 4;
    return Color4B(p[0], p[1], p[2], 255);
}

Quad square(float x, float y, float size, const Color4B& color, const Texture2D* texture = nullptr) {
    Quad q;
    // Corner order is bottom-left, bottom-right, top-left, top-right, with (x, y) the bottom-left.
    q.corners[0] = Vec2(x, y);
    q.corners[1] = Vec2(x + size, y);
    q.corners[2] = Vec2(x, y + size);
    q.corners[3] = Vec2(x + size, y + size);
    q.color = color;
    q.texture = texture;
    // The whole of a 1 x 1 texture, the only size passed in here.
    if (texture) q.texRect = Rect(0, 0, 1, 1);
    return q;
}

// Runs with the software renderer and with an accelerated one (the offscreen video driver offers
// OpenGL through EGL where the system has it).
class SdlWindowRendererTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // Has to be set before the window is created; the 1 replaces a value already in the
        // environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
#if BC_LSAN
        // The system's OpenGL libraries leak; our own code is checked with the software renderer.
        if (!GetParam()) m_systemLibrariesLeak.emplace();
#endif
        setLogSink([](const char*, const std::string&) {});
        SdlWindowRenderer::Options options;
        options.title = "test";
        options.width = 40;
        options.height = 30;
        options.vsync = false;
        options.software = GetParam();
        m_window = SdlWindowRenderer::create(options);
    }
    void TearDown() override {
        // The window goes first, while the leak disabler still lives, and the sink last, so that
        // anything logged on the way stays quiet.
        m_window.reset();
        AutoreleasePool::getInstance()->clear();
        setLogSink(nullptr);
    }

    std::unique_ptr<SdlWindowRenderer> m_window;
#if BC_LSAN
    // Allocations made while this exists are not reported as leaks; it lasts until the fixture is
    // destroyed.
    std::optional<__lsan::ScopedDisabler> m_systemLibrariesLeak;
#endif
};

TEST_P(SdlWindowRendererTest, FrameCanBeReadAfterItWasPresented) {
    if (!m_window && !GetParam()) GTEST_SKIP() << "no accelerated renderer here";
    ASSERT_TRUE(m_window);
    EXPECT_EQ(m_window->getPixelWidth(), 40);
    EXPECT_EQ(m_window->getPixelHeight(), 30);
    EXPECT_TRUE(m_window->hasFrameTexture());
    m_window->setViewport(Size(40, 30), 1.f, 1.f, Vec2());
    RefPtr<Texture2D> yellow(Texture2D::create({255, 255, 0, 255}, 1, 1, false));

    for (int frame = 0; frame < 2; ++frame) {
        // The yellow texture was used in frame 0, so frame 1 proves that it can still be drawn
        // after the reload.
        if (frame == 1) m_window->reloadDeviceObjects();  // as after a lost device
        m_window->clear(Color4F(0.f, 0.f, 1.f, 1.f));
        m_window->drawQuad(square(0, 0, 10, frame == 0 ? Color4B(255, 0, 0, 255) : Color4B(0, 255, 0, 255)));
        m_window->drawQuad(square(20, 0, 10, Color4B(255, 255, 255, 255), yellow.get()));
        m_window->present();
    }
    Image frame;
    ASSERT_TRUE(m_window->readPixels(frame));
    ASSERT_EQ(frame.getWidth(), 40);
    EXPECT_TRUE(colorNear(at(frame, 5, 25), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(colorNear(at(frame, 25, 25), Color4B(255, 255, 0, 255)));
    EXPECT_TRUE(colorNear(at(frame, 35, 5), Color4B(0, 0, 255, 255)));
    // Separate names keep the two variants off each other's file when they run in parallel.
    const std::string path = ::testing::TempDir() + (GetParam() ? "window_sw.png" : "window_gl.png");
    EXPECT_TRUE(m_window->saveScreenshot(path));
    std::remove(path.c_str());
}

TEST_P(SdlWindowRendererTest, FrameFollowsTheWindowSize) {
    if (!m_window && !GetParam()) GTEST_SKIP() << "no accelerated renderer here";
    ASSERT_TRUE(m_window);
    SDL_SetWindowSize(m_window->getWindow(), 50, 20);
    m_window->setViewport(Size(50, 20), 1.f, 1.f, Vec2());
    m_window->clear(Color4F(0.f, 0.f, 1.f, 1.f));
    EXPECT_EQ(m_window->getPixelWidth(), 50);
    EXPECT_EQ(m_window->getPixelHeight(), 20);
    // Lies wholly beyond the old width of 40, so a frame that kept its first size would lose it.
    m_window->drawQuad(square(40, 10, 10, Color4B(255, 0, 0, 255)));
    m_window->present();
    Image frame;
    ASSERT_TRUE(m_window->readPixels(frame));
    EXPECT_EQ(frame.getWidth(), 50);
    EXPECT_EQ(frame.getHeight(), 20);
    EXPECT_TRUE(colorNear(at(frame, 45, 5), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(colorNear(at(frame, 45, 15), Color4B(0, 0, 255, 255)));
}

INSTANTIATE_TEST_SUITE_P(Renderers, SdlWindowRendererTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Software" : "Accelerated";
                         });

}  // namespace
