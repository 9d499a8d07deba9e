#include "OffscreenRenderTest.h"

#include <cstdlib>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/textures/Image.h"

namespace testing_support {

using namespace engine;

void OffscreenRenderTest::SetUp() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    m_renderer = SdlOffscreenRenderer::create(SIZE, SIZE);
    ASSERT_TRUE(m_renderer);
    m_renderer->setViewport(Size(SIZE, SIZE), 1.f, 1.f, Vec2());
    m_renderer->clear(Color4F(0.f, 0.f, 0.f, 1.f));
}

void OffscreenRenderTest::TearDown() {
    m_renderer.reset();
    AutoreleasePool::getInstance()->clear();
    setLogSink(nullptr);
}

Color4B OffscreenRenderTest::pixel(int x, int y) {
    Image frame;
    if (!m_renderer->readPixels(frame) || x < 0 || y < 0 || x >= frame.getWidth() || y >= frame.getHeight()) {
        ADD_FAILURE() << "no pixel at " << x << ", " << y;
        return Color4B();
    }
    const uint8_t* p = frame.getData().data() + (static_cast<std::size_t>(y) * frame.getWidth() + x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

Quad OffscreenRenderTest::solidQuad(const Rect& r, const Color4B& color) {
    Quad q;
    q.corners[0] = Vec2(r.getMinX(), r.getMinY());
    q.corners[1] = Vec2(r.getMaxX(), r.getMinY());
    q.corners[2] = Vec2(r.getMinX(), r.getMaxY());
    q.corners[3] = Vec2(r.getMaxX(), r.getMaxY());
    q.color = color;
    return q;
}

Quad OffscreenRenderTest::textureQuad(const Rect& rect, const Texture2D* texture) {
    Quad q = solidQuad(rect, Color4B(255, 255, 255, 255));
    q.texture = texture;
    q.texRect = Rect(0.f, 0.f, static_cast<float>(texture->getPixelsWide()),
                     static_cast<float>(texture->getPixelsHigh()));
    if (texture->hasPremultipliedAlpha()) q.blend = BlendFunc::ALPHA_PREMULTIPLIED;
    return q;
}

RefPtr<Texture2D> OffscreenRenderTest::makeTexture(const std::vector<Color4B>& texels, int width, int height,
                                                   bool premultiplied) {
    std::vector<uint8_t> rgba;
    for (const Color4B& c : texels)
        rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    RefPtr<Texture2D> texture(Texture2D::create(std::move(rgba), width, height, premultiplied));
    EXPECT_TRUE(texture);
    texture->setAliasTexParameters();
    return texture;
}

void OffscreenRenderTest::fill(const Color4B& color) {
    m_renderer->clear(Color4F(color.r / 255.f, color.g / 255.f, color.b / 255.f, 1.f));
}

::testing::AssertionResult colorNear(const Color4B& a, const Color4B& e, int tolerance, bool compareAlpha) {
    auto close = [&](int x, int y) { return std::abs(x - y) <= tolerance; };
    if (close(a.r, e.r) && close(a.g, e.g) && close(a.b, e.b) && (!compareAlpha || close(a.a, e.a)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << int(a.r) << ", " << int(a.g) << ", " << int(a.b) << ", " << int(a.a) << ") vs expected ("
           << int(e.r) << ", " << int(e.g) << ", " << int(e.b) << ", " << int(e.a) << ")";
}

}  // namespace testing_support
