#include <cmath>

#include "OffscreenRenderTest.h"

using namespace engine;
using testing_support::colorNear;

namespace {

const Color4B RED{255, 0, 0, 255};
const Color4B GREEN{0, 255, 0, 255};
const Color4B BLUE{0, 0, 255, 255};
const Color4B WHITE{255, 255, 255, 255};
const Color4B BLACK{0, 0, 0, 255};

// The quad turned by `degrees` (counter-clockwise, y up) about `centre`.
Quad rotated(Quad q, const Vec2& centre, float degrees) {
    const float r = degrees * 3.14159265f / 180.f;
    for (Vec2& p : q.corners) {
        const Vec2 d = p - centre;
        p = centre + Vec2(d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r));
    }
    return q;
}

class SdlRendererDrawTest : public testing_support::OffscreenRenderTest {
protected:
    // Quadrants of 4 x 4 texels: red, green above blue, white. (SDL's software renderer samples
    // turned triangles up to a texel short, so 2 x 2 texels would not show their quadrants.)
    static RefPtr<Texture2D> quadrants() {
        std::vector<Color4B> texels;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                texels.push_back(y < 4 ? (x < 4 ? RED : GREEN) : (x < 4 ? BLUE : WHITE));
        return makeTexture(texels, 8, 8);
    }
};

TEST_F(SdlRendererDrawTest, TextureRowsRunDownWhileDesignPointsRunUp) {
    auto texture = makeTexture({RED, GREEN, BLUE, WHITE}, 2, 2);
    // Design (8, 8)-(40, 40) is columns 8-40, rows 24-56.
    renderer().drawQuad(textureQuad(Rect(8, 8, 32, 32), texture.get()));
    EXPECT_TRUE(colorNear(pixel(16, 32), RED));  // the texture's top row is on top
    EXPECT_TRUE(colorNear(pixel(32, 32), GREEN));
    EXPECT_TRUE(colorNear(pixel(16, 48), BLUE));
    EXPECT_TRUE(colorNear(pixel(32, 48), WHITE));
    EXPECT_TRUE(colorNear(pixel(4, 60), BLACK));
    EXPECT_TRUE(colorNear(pixel(44, 20), BLACK));
}

TEST_F(SdlRendererDrawTest, TexRectPicksASubRectangle) {
    auto atlas = makeTexture({RED, GREEN, BLUE, WHITE, WHITE, WHITE, WHITE, WHITE}, 4, 2);
    Quad q = textureQuad(Rect(0, 0, 32, 32), atlas.get());
    q.texRect = Rect(1, 0, 2, 1);  // green and blue of the top row
    renderer().drawQuad(q);
    EXPECT_TRUE(colorNear(pixel(8, 48), GREEN));
    EXPECT_TRUE(colorNear(pixel(24, 48), BLUE));
}

TEST_F(SdlRendererDrawTest, TexRectOutsideTheTextureDoesNotLoseTheOtherQuads) {
    auto atlas = makeTexture({RED, GREEN}, 2, 1);
    Quad good = textureQuad(Rect(0, 0, 16, 16), atlas.get());
    Quad bad = textureQuad(Rect(32, 0, 16, 16), atlas.get());
    bad.texRect = Rect(1, 0, 4, 1);  // runs past the right edge
    renderer().drawQuad(good);
    renderer().drawQuad(bad);
    renderer().present();
    EXPECT_TRUE(colorNear(pixel(4, 56), RED));
    EXPECT_TRUE(colorNear(pixel(12, 56), GREEN));
    EXPECT_TRUE(colorNear(pixel(40, 56), GREEN));  // the part inside the texture
}

TEST_F(SdlRendererDrawTest, VertexColourAndOpacityModulate) {
    auto white = makeTexture({WHITE}, 1, 1);
    fill(Color4B(0, 0, 200, 255));
    Quad tinted = textureQuad(Rect(0, 0, 16, 16), white.get());
    tinted.color = Color4B(255, 128, 0, 255);
    Quad faded = textureQuad(Rect(16, 0, 16, 16), white.get());
    faded.color = Color4B(255, 255, 255, 128);
    const Quad solid = solidQuad(Rect(32, 0, 16, 16), Color4B(0, 255, 0, 64));
    renderer().drawQuad(tinted);
    renderer().drawQuad(faded);
    renderer().drawQuad(solid);
    EXPECT_TRUE(colorNear(pixel(8, 56), Color4B(255, 128, 0, 255)));
    EXPECT_TRUE(colorNear(pixel(24, 56), Color4B(128, 128, 228, 255)));
    EXPECT_TRUE(colorNear(pixel(40, 56), Color4B(0, 64, 150, 255)));
}

TEST_F(SdlRendererDrawTest, RotatedQuadCoversItsTurnedShape) {
    // A square of half-side 14 turned 45 degrees: a diamond reaching 19.8 from its centre.
    renderer().drawQuad(rotated(solidQuad(Rect(18, 18, 28, 28), RED), Vec2(32, 32), 45.f));
    EXPECT_TRUE(colorNear(pixel(32, 32), RED));
    EXPECT_TRUE(colorNear(pixel(32 + 17, 32), RED));  // beyond the unturned square's side
    EXPECT_TRUE(colorNear(pixel(32, 32 - 17), RED));
    EXPECT_TRUE(colorNear(pixel(32 + 12, 32 + 12), BLACK));  // a corner of the unturned square
    EXPECT_TRUE(colorNear(pixel(32 - 12, 32 - 12), BLACK));
}

TEST_F(SdlRendererDrawTest, RotatedTextureTurnsWithItsQuad) {
    auto texture = quadrants();
    renderer().drawQuad(rotated(textureQuad(Rect(16, 16, 32, 32), texture.get()), Vec2(32, 32), 90.f));
    // A quarter turn counter-clockwise: the top-left texel moves to the bottom-left.
    EXPECT_TRUE(colorNear(pixel(24, 40), RED));
    EXPECT_TRUE(colorNear(pixel(24, 24), GREEN));
    EXPECT_TRUE(colorNear(pixel(40, 40), BLUE));
    EXPECT_TRUE(colorNear(pixel(40, 24), WHITE));
}

TEST_F(SdlRendererDrawTest, ViewportScalesAndOffsetsDesignPoints) {
    renderer().setViewport(Size(100, 100), 0.5f, 0.5f, Vec2(7, 3));
    // Design (20, 20)-(40, 40): columns 7 + 10 to 7 + 20, rows from the bottom 3 + 10 to 3 + 20.
    renderer().drawQuad(solidQuad(Rect(20, 20, 20, 20), GREEN));
    EXPECT_TRUE(colorNear(pixel(22, 46), GREEN));
    EXPECT_TRUE(colorNear(pixel(18, 42), GREEN));
    EXPECT_TRUE(colorNear(pixel(26, 50), GREEN));
    EXPECT_TRUE(colorNear(pixel(15, 46), BLACK));
    EXPECT_TRUE(colorNear(pixel(29, 46), BLACK));
    EXPECT_TRUE(colorNear(pixel(22, 39), BLACK));
    EXPECT_TRUE(colorNear(pixel(22, 53), BLACK));
}

TEST_F(SdlRendererDrawTest, BatchedQuadsKeepTheirOrder) {
    auto green = makeTexture({GREEN}, 1, 1);
    renderer().drawQuad(solidQuad(Rect(0, 0, 30, 30), RED));
    renderer().drawQuad(textureQuad(Rect(10, 0, 30, 30), green.get()));
    renderer().drawQuad(solidQuad(Rect(20, 0, 30, 30), BLUE));
    for (int i = 0; i < 10; ++i)
        renderer().drawQuad(textureQuad(Rect(2.f * i, 40, 2, 2), green.get()));
    renderer().present();
    EXPECT_TRUE(colorNear(pixel(5, 50), RED));
    EXPECT_TRUE(colorNear(pixel(15, 50), GREEN));
    EXPECT_TRUE(colorNear(pixel(25, 50), BLUE));
    EXPECT_TRUE(colorNear(pixel(45, 50), BLUE));
    EXPECT_TRUE(colorNear(pixel(19, 23), GREEN));
    // Three changes of texture, then ten quads of one texture in one call.
    EXPECT_EQ(renderer().getDrawCallCount(), 4u);
}

TEST_F(SdlRendererDrawTest, ClearFillsTheWholeFrame) {
    renderer().pushClip(Rect(0, 0, 8, 8));
    renderer().clear(Color4F(1.f, 0.f, 0.f, 1.f));
    EXPECT_TRUE(colorNear(pixel(40, 10), RED));
    renderer().popClip();
}

}  // namespace
