#include "OffscreenRenderTest.h"

using namespace engine;
using testing_support::colorNear;

namespace {

class SdlLookTest : public testing_support::OffscreenRenderTest {};

struct RenderedLookCase {
    const char* name;
    Color4B texel;
    bool premultiplied;
    Look look;
    Color4B tint;
    Color4B color;
    Color4B expected;  // over black
};

TEST_F(SdlLookTest, LooksShadeTheDrawnPixels) {
    const Color4B white{255, 255, 255, 255};
    const RenderedLookCase cases[] = {
        {"grey ignores the vertex colour",
         {255, 0, 0, 255},
         false,
         Look::GRAYSCALE,
         {},
         {0, 0, 255, 255},
         {76, 76, 76, 255}},
        {"grey keeps the opacity",
         {255, 0, 0, 255},
         false,
         Look::GRAYSCALE,
         {},
         {0, 0, 255, 128},
         {38, 38, 38, 255}},
        {"grey of a premultiplied texel",
         {128, 0, 0, 128},
         true,
         Look::GRAYSCALE,
         {},
         white,
         {38, 38, 38, 255}},
        {"red flash",
         {255, 255, 255, 255},
         false,
         Look::TINT_MIX,
         {250, 10, 10, 60},
         white,
         {254, 197, 197, 255}},
        {"tint then vertex colour",
         {255, 255, 255, 255},
         false,
         Look::TINT_MIX,
         {250, 10, 10, 60},
         {255, 0, 255, 255},
         {254, 0, 197, 255}},
        // Straight white at half alpha, half blue (f = 1 x 128 / 255), then drawn at half alpha.
        {"tint on a premultiplied texel",
         {128, 128, 128, 128},
         true,
         Look::TINT_MIX,
         {0, 0, 255, 255},
         white,
         {64, 64, 128, 255}},
        {"tint of strength zero",
         {10, 200, 30, 255},
         false,
         Look::TINT_MIX,
         {250, 10, 10, 0},
         white,
         {10, 200, 30, 255}},
    };
    for (const RenderedLookCase& c : cases) {
        fill(Color4B(0, 0, 0, 255));
        auto texture = makeTexture({c.texel}, 1, 1, c.premultiplied);
        Quad q = textureQuad(Rect(0, 0, 16, 16), texture.get());
        q.look = c.look;
        q.tint = c.tint;
        q.color = c.color;
        renderer().drawQuad(q);
        EXPECT_TRUE(colorNear(pixel(8, 56), c.expected)) << c.name;
    }
}

TEST_F(SdlLookTest, OneTextureDrawsWithSeveralLooksInAFrame) {
    auto texture = makeTexture({Color4B(255, 0, 0, 255)}, 1, 1);
    Quad normal = textureQuad(Rect(0, 0, 16, 16), texture.get());
    Quad grey = normal;
    grey.look = Look::GRAYSCALE;
    grey.corners[0].x = grey.corners[2].x = 16;
    grey.corners[1].x = grey.corners[3].x = 32;
    Quad tinted = normal;
    tinted.look = Look::TINT_MIX;
    tinted.tint = Color4B(0, 0, 255, 255);
    tinted.corners[0].x = tinted.corners[2].x = 32;
    tinted.corners[1].x = tinted.corners[3].x = 48;
    renderer().drawQuad(normal);
    renderer().drawQuad(grey);
    renderer().drawQuad(tinted);
    EXPECT_TRUE(colorNear(pixel(8, 56), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(colorNear(pixel(24, 56), Color4B(76, 76, 76, 255)));
    EXPECT_TRUE(colorNear(pixel(40, 56), Color4B(0, 0, 255, 255)));
}

}  // namespace
