/*
 * Checks the arithmetic that turns stored texels into the copies SDL draws, with no renderer
 * involved. Looks are tried on single texels first, then premultiplying and its inverse, then
 * convertTexel(), which combines them, and last a whole buffer. The tables are compared with
 * tolerance 0, so a change in rounding shows up as a failure.
 */
#include <gtest/gtest.h>

#include "OffscreenRenderTest.h"
#include "engine/render/sdl/TexelConversion.h"

using namespace engine;
using testing_support::colorNear;

namespace {

struct LookCase {
    const char* name;
    Color4B texel;
    // How the texel is changed; the tint matters to TINT_MIX alone, which is why the grey cases
    // leave it empty.
    Look look;
    Color4B tint;
    Color4B expected;
};

// Grey is 0.299 r + 0.587 g + 0.114 b: pure green gives 149.7, rounded to 150. TINT_MIX moves the
// colour towards the tint by f = texel alpha x tint alpha, both taken as 0 to 1, and leaves the
// texel's alpha as it was.
TEST(TexelConversionTest, LooksOnKnownTexels) {
    const LookCase cases[] = {
        {"red turns NTSC grey", {255, 0, 0, 255}, Look::GRAYSCALE, {}, {76, 76, 76, 255}},
        {"green weighs most", {0, 255, 0, 255}, Look::GRAYSCALE, {}, {150, 150, 150, 255}},
        {"blue weighs least", {0, 0, 255, 255}, Look::GRAYSCALE, {}, {29, 29, 29, 255}},
        {"grey keeps alpha", {255, 255, 255, 40}, Look::GRAYSCALE, {}, {255, 255, 255, 40}},
        // f = 60 / 255: 255 x (1 - f) + 250 x f = 253.8, 255 x (1 - f) + 10 x f = 197.4
        {"red flash on white", {255, 255, 255, 255}, Look::TINT_MIX, {250, 10, 10, 60}, {254, 197, 197, 255}},
        {"full tint replaces the colour",
         {0, 0, 0, 255},
         Look::TINT_MIX,
         {250, 10, 10, 255},
         {250, 10, 10, 255}},
        // f = 1 x 128 / 255: halfway
        {"tint scales with texel alpha",
         {0, 0, 0, 128},
         Look::TINT_MIX,
         {200, 100, 50, 255},
         {100, 50, 25, 128}},
        {"transparent texel is not tinted",
         {10, 20, 30, 0},
         Look::TINT_MIX,
         {250, 10, 10, 255},
         {10, 20, 30, 0}},
        {"zero-strength tint changes nothing",
         {10, 20, 30, 255},
         Look::TINT_MIX,
         {250, 10, 10, 0},
         {10, 20, 30, 255}},
        {"normal is the texel", {10, 20, 30, 40}, Look::NORMAL, {250, 10, 10, 255}, {10, 20, 30, 40}},
    };
    for (const LookCase& c : cases)
        EXPECT_TRUE(colorNear(applyLook(c.texel, c.look, c.tint), c.expected, 0, true)) << c.name;
}

TEST(TexelConversionTest, PremultiplyAndBack) {
    // 128 x 128 / 255 = 64.25 becomes 64, and on the way back 64 x 255 / 128 = 127.5 becomes 128:
    // both directions round to nearest.
    EXPECT_EQ(premultiplyTexel(Color4B(255, 128, 0, 128)), Color4B(128, 64, 0, 128));
    EXPECT_EQ(unpremultiplyTexel(Color4B(128, 64, 0, 128)), Color4B(255, 128, 0, 128));
    // With alpha 0 there is nothing to divide by, so the colour is given up and becomes 0.
    EXPECT_EQ(unpremultiplyTexel(Color4B(7, 7, 7, 0)), Color4B(0, 0, 0, 0));
    // Colour above alpha is invalid premultiplied data: it saturates instead of wrapping.
    EXPECT_EQ(unpremultiplyTexel(Color4B(200, 0, 0, 100)), Color4B(255, 0, 0, 100));
    // Undoing is exact: every valid premultiplied value comes back after premultiplying again, so
    // drawing a converted copy with alpha blending gives the texture's own colours.
    for (int a = 1; a <= 255; ++a) {
        // Colour stops at alpha, since more would be invalid; that makes 32895 pairs. It works
        // because undoing is off by at most 0.5 and the factor a / 255 shrinks that error before
        // the second rounding. One channel is enough, as the channels are independent.
        for (int c = 0; c <= a; ++c) {
            const Color4B p(static_cast<uint8_t>(c), 0, 0, static_cast<uint8_t>(a));
            ASSERT_EQ(premultiplyTexel(unpremultiplyTexel(p)).r, c) << "alpha " << a;
        }
    }
}

struct FormCase {
    const char* name;
    Color4B stored;
    // Tells how the colour in stored is meant: already multiplied by its alpha, or straight.
    bool premultiplied;
    Look look;
    TexelForm form;
    Color4B expected;
};

// The order behind the expected values is: undo premultiplication if the texel is stored that way,
// apply the look, then bring the result into the wanted form. Undoing (100, 50, 0) at alpha 128
// gives 199.2 and 99.6, so 199 and 100 rather than the 200 and 100 one might expect.
TEST(TexelConversionTest, FormsOfAConvertedCopy) {
    // No case uses TINT_MIX, so this tint has no effect.
    const Color4B none{};
    const FormCase cases[] = {
        {"straight kept", {200, 100, 0, 128}, false, Look::NORMAL, TexelForm::STRAIGHT, {200, 100, 0, 128}},
        {"premultiplied undone",
         {100, 50, 0, 128},
         true,
         Look::NORMAL,
         TexelForm::STRAIGHT,
         {199, 100, 0, 128}},
        {"straight premultiplied",
         {200, 100, 0, 128},
         false,
         Look::NORMAL,
         TexelForm::PREMULTIPLIED,
         {100, 50, 0, 128}},
        {"opaque keeps stored colour",
         {100, 50, 0, 0},
         false,
         Look::NORMAL,
         TexelForm::OPAQUE,
         {100, 50, 0, 255}},
        // The look works on straight colour: grey of (255, 0, 0) at half alpha, premultiplied again.
        {"grey of premultiplied red",
         {128, 0, 0, 128},
         true,
         Look::GRAYSCALE,
         TexelForm::PREMULTIPLIED,
         {38, 38, 38, 128}},
        {"grey of premultiplied red, straight",
         {128, 0, 0, 128},
         true,
         Look::GRAYSCALE,
         TexelForm::STRAIGHT,
         {76, 76, 76, 128}},
    };
    for (const FormCase& c : cases)
        EXPECT_TRUE(
            colorNear(convertTexel(c.stored, c.premultiplied, c.look, none, c.form), c.expected, 0, true))
            << c.name;
}

TEST(TexelConversionTest, ConvertsEveryTexelOfABuffer) {
    // Two different texels, so that a loop that stops early or mixes up offsets is noticed.
    const std::vector<uint8_t> rgba{255, 0, 0, 255, 0, 0, 255, 255};
    EXPECT_EQ(convertTexels(rgba, false, Look::GRAYSCALE, Color4B(), TexelForm::STRAIGHT),
              (std::vector<uint8_t>{76, 76, 76, 255, 29, 29, 29, 255}));
}

}  // namespace
