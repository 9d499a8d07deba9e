/*
 * Starts widget tests with empty caches, makes textures and frames of known colours, and reads
 * drawn pixels back. The caches are singletons, so SetUp and TearDown both empty them; otherwise
 * pictures of one test would turn up in the next. Pixel checks need a fixed order: useOffscreen
 * installs the renderer, shot runs a frame and fills m_shot, and at looks up a point in m_shot.
 */
#include "WidgetTest.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/labels/BMFontCache.h"
#include "engine/render/sdl/SdlOffscreenRenderer.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "frame/ResourceManager.h"

using namespace engine;

void WidgetTest::SetUp() {
    // Set ahead of the base SetUp, so that SDL finds it whenever its video part starts. The 1
    // replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    FrameTest::SetUp();
    FileUtils::getInstance()->reset();
    FileUtils::getInstance()->setSearchPaths({BC_RESOURCE_DIR});
    TextureCache::getInstance()->removeAllTextures();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    ResourceManager::getInstance()->reset();
    // Installed as the last step, so messages from the resets above do not land in m_log.
    setLogSink([this](const char* tag, const std::string& message) {
        m_log.push_back(std::string(tag) + ": " + message);
    });
}

void WidgetTest::TearDown() {
    FrameTest::TearDown();
    ResourceManager::getInstance()->reset();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    BMFontCache::getInstance()->purge();
    FileUtils::getInstance()->reset();
}

RefPtr<Texture2D> WidgetTest::solidTexture(int w, int h, const Color4B& color) {
    return texture(std::vector<Color4B>(static_cast<std::size_t>(w * h), color), w, h);
}

// Flattens the texels to four bytes each in the order r, g, b, a. The list has to hold w x h
// entries, row after row.
RefPtr<Texture2D> WidgetTest::texture(const std::vector<Color4B>& texels, int w, int h) {
    std::vector<uint8_t> rgba;
    for (const Color4B& c : texels)
        rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    return RefPtr<Texture2D>(Texture2D::create(std::move(rgba), w, h, false));
}

SpriteFrame* WidgetTest::frameOf(Texture2D* texture, const std::string& name) {
    SpriteFrame* frame = SpriteFrame::create(texture, Rect(Vec2(), texture->getContentSize()));
    if (!name.empty()) SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    return frame;
}

void WidgetTest::useOffscreen() {
    auto renderer = SdlOffscreenRenderer::create(1024, 614);
    // A failed ASSERT leaves only this function, not the test. m_offscreen then stays null, and
    // shot reports that in turn.
    ASSERT_TRUE(renderer);
    // The plain pointer is taken before the move. Director owns the renderer afterwards, so
    // m_offscreen is valid only as long as Director keeps it.
    m_offscreen = renderer.get();
    Director::getInstance()->setRenderer(std::move(renderer));
}

void WidgetTest::shot(const std::string& name) {
    ASSERT_NE(m_offscreen, nullptr) << "useOffscreen() first";
    frame();
    ASSERT_TRUE(m_offscreen->readPixels(m_shot));
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "widgets";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(m_offscreen->saveScreenshot((folder / (name + ".png")).string()));
}

Color4B WidgetTest::at(float x, float y) const {
    const int column = static_cast<int>(x);
    // Rows of the picture count from the top, but y counts from the bottom: with a height of 614,
    // y = 100 is row 613 - 100 = 513.
    const int row = m_shot.getHeight() - 1 - static_cast<int>(y);
    if (column < 0 || row < 0 || column >= m_shot.getWidth() || row >= m_shot.getHeight()) {
        // ASSERT macros cannot be used in a function that returns a value, so the failure is noted
        // and a default colour returned.
        ADD_FAILURE() << "no pixel at " << x << ", " << y;
        return Color4B();
    }
    const uint8_t* p =
        m_shot.getData().data() + (static_cast<std::size_t>(row) * m_shot.getWidth() + column) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

::testing::AssertionResult colorNear(const Color4B& actual, const Color4B& expected, int tolerance) {
    // The channels are compared as int, so that a difference can go below zero before abs.
    auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ") vs ("
           << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ")";
}
