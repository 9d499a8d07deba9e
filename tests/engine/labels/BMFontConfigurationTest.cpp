/*
 * Checks the parser for text-form bitmap fonts: metrics, glyphs and kerning read from a fixture,
 * tolerance for carriage returns and unusable glyphs, and the refusal of texts that make no usable
 * font. parse() gives a result that tests as false on failure. The font path passed to it serves
 * to locate the page images, which come back with the font's folder in front.
 */
#include "engine/labels/BMFontConfiguration.h"

#include <gtest/gtest.h>

#include "engine/files/FileUtils.h"
#include "tests/engine/labels/LabelTestSupport.h"

using namespace engine;

namespace {

TEST(BMFontConfigurationTest, ReadsTheFixtureMetrics) {
    const std::string text = FileUtils::getInstance()->getStringFromFile(labels_test::TEST_FNT);
    ASSERT_FALSE(text.empty());
    auto font = BMFontConfiguration::parse(text, "Font/test.fnt");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->getLineHeight(), 20.f);
    EXPECT_EQ(font->getBase(), 16.f);
    EXPECT_EQ(font->getScaleW(), 64);
    EXPECT_EQ(font->getPageFiles(), std::vector<std::string>{"Font/test.png"});
    EXPECT_EQ(font->glyphCount(), 13u);

    const BMFontGlyph* a = font->glyph(U'A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->rect, Rect(0, 16, 10, 16));
    EXPECT_EQ(a->xOffset, 1.f);
    EXPECT_EQ(a->xAdvance, 12.f);
    ASSERT_NE(font->glyph(0xE9), nullptr);
    // A character the font lacks gives null and no substitute glyph, so callers must check the
    // result.
    EXPECT_EQ(font->glyph(U'Z'), nullptr);

    EXPECT_EQ(font->kerning(U'A', U'V'), -3.f);
    EXPECT_EQ(font->kerning(U'V', U'A'), -3.f);
    // A pair without kerning gives 0, so the value can be added to an advance without a check.
    EXPECT_EQ(font->kerning(U'A', U'A'), 0.f);
}

TEST(BMFontConfigurationTest, ToleratesCarriageReturnsAndSkipsGlyphsOnMissingPages) {
    // Glyph 98 names page 3 although only page 0 exists, and glyph 99 has a width of -4. Both are
    // skipped, while the font still loads with glyph 97.
    const std::string text =
        "common lineHeight=10 base=8 scaleW=16 scaleH=16 pages=1\r\n"
        "page id=0 file=\"sub dir/p.png\"\r\n"
        "char id=97 x=0 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=5 page=0\r\n"
        "char id=98 x=4 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=5 page=3\r\n"
        "char id=99 x=4 y=0 width=-4 height=4 xoffset=0 yoffset=0 xadvance=5 page=0\r\n";
    auto font = BMFontConfiguration::parse(text, "/fonts/f.fnt");
    ASSERT_TRUE(font);
    // The quoted name keeps its space, and the folder comes from the font path: /fonts/f.fnt gives
    // /fonts/sub dir/p.png.
    EXPECT_EQ(font->getPageFiles(), std::vector<std::string>{"/fonts/sub dir/p.png"});
    EXPECT_NE(font->glyph(U'a'), nullptr);
    EXPECT_EQ(font->glyph(U'b'), nullptr);
    EXPECT_EQ(font->glyph(U'c'), nullptr);
}

TEST(BMFontConfigurationTest, RefusesTextThatIsNotAUsableFont) {
    const std::string page = "page id=0 file=\"p.png\"\n";
    // The malformed number is a 1 followed by the letter O, which must not be read as 1. With
    // pages=2 a single page line is too few. A char line without xadvance spoils the whole font,
    // unlike the glyphs skipped in the test above.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"no common line", page + "char id=97 x=0 y=0 width=1 height=1 xadvance=1\n"},
        {"no page", "common lineHeight=10 base=8 pages=1\n"},
        {"zero line height", "common lineHeight=0 base=8 pages=1\n" + page},
        {"malformed number", "common lineHeight=1O base=8 pages=1\n" + page},
        {"second page missing", "common lineHeight=10 base=8 pages=2\n" + page},
        {"char without advance",
         "common lineHeight=10 pages=1\n" + page + "char id=97 x=0 y=0 width=1 height=1\n"},
    };
    for (const auto& c : cases) {
        // The error argument is optional, as the other tests leave it out. When given, it must be
        // filled on each refusal.
        std::string error;
        EXPECT_FALSE(BMFontConfiguration::parse(c.text, "f.fnt", &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

}  // namespace
