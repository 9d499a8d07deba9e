#include "OffscreenRenderTest.h"
#include "engine/base/Log.h"

using namespace engine;
using testing_support::colorNear;

namespace {

constexpr BlendFactor ONE = BlendFactor::ONE;
constexpr BlendFactor ZERO = BlendFactor::ZERO;
constexpr BlendFactor SRC_ALPHA = BlendFactor::SRC_ALPHA;
constexpr BlendFactor DST_COLOR = BlendFactor::DST_COLOR;
constexpr BlendFactor ONE_MINUS_SRC_ALPHA = BlendFactor::ONE_MINUS_SRC_ALPHA;

struct BlendCase {
    const char* name;
    bool premultipliedTexture;
    bool solid;     // no texture: the texel is the vertex colour
    Color4B texel;  // as the texture stores it
    Color4B color;  // the quad's vertex colour (straight)
    BlendFunc blend;
    Color4B background;
    Color4B expected;  // what OpenGL draws for the same quad
};

class SdlBlendTest : public testing_support::OffscreenRenderTest {};

TEST_F(SdlBlendTest, BlendsGiveWhatTheirFactorsSay) {
    const Color4B white{255, 255, 255, 255};
    const Color4B navy{0, 0, 100, 255};
    const BlendCase cases[] = {
        {"alpha over",
         false,
         false,
         {255, 0, 0, 128},
         white,
         BlendFunc::ALPHA_NON_PREMULTIPLIED,
         navy,
         {128, 0, 50, 255}},
        {"premultiplied over",
         true,
         false,
         {128, 0, 0, 128},
         white,
         BlendFunc::ALPHA_PREMULTIPLIED,
         navy,
         {128, 0, 50, 255}},
        // Opacity of a premultiplied texture: the straight vertex alpha scales colour and alpha.
        {"premultiplied at half opacity",
         true,
         false,
         {255, 0, 0, 255},
         {255, 255, 255, 128},
         BlendFunc::ALPHA_PREMULTIPLIED,
         navy,
         {128, 0, 50, 255}},
        {"premultiplied tinted",
         true,
         false,
         {128, 128, 128, 128},
         {255, 0, 255, 255},
         BlendFunc::ALPHA_PREMULTIPLIED,
         navy,
         {128, 0, 178, 255}},
        // {ONE, ONE} adds the source colour as it is.
        {"additive premultiplied",
         true,
         false,
         {100, 50, 0, 128},
         white,
         BlendFunc::ADDITIVE,
         navy,
         {100, 50, 100, 255}},
        {"additive premultiplied at half opacity",
         true,
         false,
         {200, 100, 0, 255},
         {255, 255, 255, 128},
         BlendFunc::ADDITIVE,
         navy,
         {100, 50, 100, 255}},
        {"additive straight ignores alpha",
         false,
         false,
         {100, 50, 0, 0},
         white,
         BlendFunc::ADDITIVE,
         navy,
         {100, 50, 100, 255}},
        {"additive straight ignores opacity",
         false,
         false,
         {100, 50, 0, 255},
         {255, 255, 255, 0},
         BlendFunc::ADDITIVE,
         navy,
         {100, 50, 100, 255}},
        {"additive saturates",
         true,
         false,
         {200, 200, 200, 255},
         white,
         BlendFunc::ADDITIVE,
         {100, 100, 100, 255},
         {255, 255, 255, 255}},
        {"additive solid", false, true, {}, {100, 50, 0, 10}, BlendFunc::ADDITIVE, navy, {100, 50, 100, 255}},
        {"alpha-weighted add",
         false,
         false,
         {200, 100, 0, 128},
         white,
         {SRC_ALPHA, ONE},
         navy,
         {100, 50, 100, 255}},
        {"multiply",
         false,
         false,
         {128, 255, 0, 255},
         white,
         {DST_COLOR, ZERO},
         {200, 200, 200, 255},
         {100, 200, 0, 255}},
        // Premultiplied (0, 64, 128) x 200 / 255 + 200 x (1 - 128 / 255)
        {"multiply over",
         true,
         false,
         {0, 64, 128, 128},
         white,
         {DST_COLOR, ONE_MINUS_SRC_ALPHA},
         {200, 200, 200, 255},
         {100, 150, 200, 255}},
        {"replace", false, false, {10, 20, 30, 255}, white, {ONE, ZERO}, navy, {10, 20, 30, 255}},
    };
    for (const BlendCase& c : cases) {
        fill(c.background);
        auto texture = makeTexture({c.texel}, 1, 1, c.premultipliedTexture);
        Quad q =
            c.solid ? solidQuad(Rect(8, 8, 16, 16), c.color) : textureQuad(Rect(8, 8, 16, 16), texture.get());
        q.color = c.color;
        q.blend = c.blend;
        renderer().drawQuad(q);
        EXPECT_TRUE(colorNear(pixel(16, 48), c.expected)) << c.name;
        EXPECT_TRUE(colorNear(pixel(40, 20), c.background)) << c.name << ": outside the quad";
    }
}

TEST_F(SdlBlendTest, InexactBlendIsDrawnAsAlphaBlendingAndLoggedOnce) {
    std::vector<std::string> lines;
    setLogSink([&](const char*, const std::string& line) { lines.push_back(line); });
    auto texture = makeTexture({Color4B(255, 0, 0, 128)}, 1, 1);
    Quad q = textureQuad(Rect(0, 0, 16, 16), texture.get());
    q.blend = BlendFunc::ALPHA_PREMULTIPLIED;  // premultiplied blend on straight colour
    renderer().drawQuad(q);
    q.corners[0].x = q.corners[2].x = 32;
    q.corners[1].x = q.corners[3].x = 48;
    renderer().drawQuad(q);
    EXPECT_TRUE(colorNear(pixel(8, 56), Color4B(128, 0, 0, 255)));
    EXPECT_TRUE(colorNear(pixel(40, 56), Color4B(128, 0, 0, 255)));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("alpha blending"), std::string::npos);
}

}  // namespace
