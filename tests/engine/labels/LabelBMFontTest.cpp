/*
 * Pins down how bitmap-font text is measured, placed, wrapped, aligned and coloured, and how font
 * files and their page pictures are loaded and shared. Most tests make a label from the shared
 * test font, then compare its content size or the quads from drawnQuads with sums of that font's
 * advances, offsets and kerning. Tests that need another font write one to a temporary folder,
 * which TearDown deletes. Fonts and textures come from caches that the base fixture empties after
 * each test, so counts of cached fonts and logged lines start afresh.
 */
#include "engine/labels/LabelBMFont.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/base/RefPtr.h"
#include "tests/engine/labels/LabelTestSupport.h"

using namespace engine;
using labels_test::drawnQuads;
using labels_test::quadRect;
using labels_test::TEST_FNT;
using testing_support::near;

namespace {

class LabelBMFontTest : public labels_test::LabelTest {
protected:
    LabelBMFont* label(const std::string& text, float lineWidth = 0.f,
                       TextHAlignment alignment = TextHAlignment::LEFT) {
        LabelBMFont* made = LabelBMFont::create(text, TEST_FNT, lineWidth, alignment);
        // Not an ASSERT: googletest's fatal assertions need a function that returns void. The
        // failure is recorded here and the pointer still goes back to the caller.
        EXPECT_NE(made, nullptr);
        return made;
    }

    // Writes a font file into a fresh folder of its own and returns its path.
    std::string writeFont(const std::string& name, const std::string& text) {
        // The process id keeps test programs running at the same time out of each other's folders.
        const std::filesystem::path dir =
            std::filesystem::path(testing::TempDir()) / ("bmfont_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::create_directories(dir);
        const std::string path = (dir / (name + ".fnt")).string();
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file, so the text is on disk before a label reads it.
        std::ofstream(path) << text;
        m_written.push_back(dir);
        return path;
    }
    void TearDown() override {
        // The folders go, not just the files, so each font needs a folder that nothing else uses.
        for (const auto& dir : m_written)
            std::filesystem::remove_all(dir);
        LabelTest::TearDown();
    }

    std::vector<std::filesystem::path> m_written;
};

TEST_F(LabelBMFontTest, ContentSizeIsTheTextBlock) {
    // The lowercase letters advance 10, 'A' and 'V' advance 12, and a line is 20 high. "AVA" is
    // therefore 36 - 3 - 3 = 30 wide, and a text of two lines is 40 high whatever its second line
    // holds. Only the text without any characters has no line and so no height.
    const struct {
        const char* text;
        Size size;
    } cases[] = {
        {"abc", {30, 20}},
        {"AV", {21, 20}},   // 12 - 3 + 12: kerning pulls V in
        {"AVA", {30, 20}},  // both pairs kerned
        {"a b", {25, 20}},  // the space advances 5
        {"ab\ncde", {30, 40}},
        {"a\n", {10, 40}},        // a trailing line break starts an empty line
        {"\xC3\xA9h", {20, 20}},  // "éh": UTF-8 decoded to one character
        {"", {0, 0}},
    };
    for (const auto& c : cases) {
        LabelBMFont* l = label(c.text);
        EXPECT_EQ(l->getContentSize(), c.size) << c.text;
        EXPECT_EQ(l->getString(), c.text);
    }
    // Taken from a new label, because drawnQuads would have set the anchor to (0, 0).
    EXPECT_EQ(label("abc")->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(LabelBMFontTest, GlyphsSitAtThePenWithTheirOffsetsFromTheLineTop) {
    LabelBMFont* l = label("aAV b");
    l->setColor(Color3B(10, 20, 30));
    l->setOpacity(128);
    const auto quads = drawnQuads(l);
    ASSERT_EQ(quads.size(), 4u);  // the space has no picture
    // Line top at 20: 'a' hangs 4 below it and is 12 high.
    EXPECT_TRUE(near(quadRect(quads[0]), Rect(1, 4, 8, 12)));
    // The pen is at 10 after 'a' and the glyph's own offset adds 1. It is 16 high and hangs from
    // the line top, so its bottom is at 20 - 16 = 4.
    EXPECT_TRUE(near(quadRect(quads[1]), Rect(11, 4, 10, 16)));
    EXPECT_TRUE(near(quadRect(quads[2]), Rect(20, 4, 10, 16)));  // pen 10 + 12 - 3
    EXPECT_TRUE(near(quadRect(quads[3]), Rect(37, 4, 8, 12)));   // pen 31, then the space's 5
    EXPECT_EQ(quads[0].texRect, Rect(0, 0, 8, 12));
    // Rectangles in the page picture are in its own texels and take no part in the pen's movement
    // or the kerning.
    EXPECT_EQ(quads[2].texRect, Rect(10, 16, 10, 16));
    EXPECT_EQ(quads[3].texRect, Rect(8, 0, 8, 12));
    EXPECT_EQ(quads[0].texture,
              TextureCache::getInstance()->textureForKey(labels_test::FONT_DIR + "test.png"));
    // The colour is passed on unmultiplied, in step with the blend function checked next; a
    // premultiplied page needs both to change together.
    EXPECT_EQ(quads[0].color, Color4B(10, 20, 30, 128));
    EXPECT_EQ(quads[0].blend, BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

TEST_F(LabelBMFontTest, WrapsAtSpacesToTheLineWidth) {
    const struct {
        // Letters advance 10 and a space 5, so "ab cd" is 20 + 5 + 20 = 45 wide. The width
        // reported is that of the widest line without the spaces at its break: "ab" followed by
        // three spaces stays 20.
        const char* text;
        float lineWidth;
        std::size_t lines;
        Size size;
    } cases[] = {
        {"ab cd efgh", 45, 2, {45, 40}},  // "ab cd" is exactly 45 and fits
        {"ab cd efgh", 44, 3, {40, 60}},  // "ab" / "cd" / "efgh"
        {"abcdefgh a", 30, 2, {80, 40}},  // the long word stands alone, unbroken
        {"ab\ncd ef", 45, 2, {45, 40}},   // an explicit break, then a line that fits
        {"ab cd", 0, 1, {45, 20}},        // no line width: no wrapping
        {"ab   ", 20, 1, {20, 20}},       // trailing spaces that do not fit open no line
    };
    for (const auto& c : cases) {
        LabelBMFont* l = label(c.text, c.lineWidth);
        EXPECT_EQ(l->getLineCount(), c.lines) << c.text << " / " << c.lineWidth;
        EXPECT_EQ(l->getContentSize(), c.size) << c.text << " / " << c.lineWidth;
    }

    // The word that wrapped starts its own line at the left edge, one line down; the space at the
    // break is gone.
    LabelBMFont* l = label("ab cd ef", 45);
    const auto quads = drawnQuads(l);
    // The two spaces give no quads, so indices count letters only: 2 is 'c' on the first line and
    // 4 is 'e' on the second.
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_TRUE(near(quadRect(quads[4]), Rect(1, 4, 8, 12)));
    // 'c' has its pen at 20 + 5 = 25 and an offset of 1. The first line is the upper one, and y
    // runs upwards, so it lies 20 above the second line's 4.
    EXPECT_TRUE(near(quadRect(quads[2]), Rect(26, 24, 8, 12)));

    // Changing the width lays the text out again.
    l->setLineWidth(0);
    // Zero turns wrapping off, leaving one line of six letters and two spaces: 60 + 10 = 70.
    EXPECT_EQ(l->getContentSize(), Size(70, 20));
}

TEST_F(LabelBMFontTest, AlignmentShiftsShorterLinesInsideTheBlock) {
    const struct {
        TextHAlignment alignment;
        // The shift of the line "ab", 20 wide, inside a block as wide as "abcd", 40. The spare 20
        // goes to the right, to both sides or to the left.
        float secondLineX;
    } cases[] = {
        {TextHAlignment::LEFT, 0},
        {TextHAlignment::CENTER, 10},  // (40 - 20) / 2
        {TextHAlignment::RIGHT, 20},
    };
    for (const auto& c : cases) {
        LabelBMFont* l = label("abcd\nab", 0, c.alignment);
        EXPECT_EQ(l->getContentSize(), Size(40, 40));
        const auto quads = drawnQuads(l);
        ASSERT_EQ(quads.size(), 6u);
        EXPECT_FLOAT_EQ(quads[0].corners[0].x, 1.f) << "the widest line always starts at the left";
        // Quad 4 is the first letter after the line break; the extra 1 is the glyph's offset from
        // the pen.
        EXPECT_FLOAT_EQ(quads[4].corners[0].x, c.secondLineX + 1.f);
        EXPECT_FLOAT_EQ(quads[4].corners[0].y, 4.f);
    }
    LabelBMFont* l = label("abcd\nab");
    l->setAlignment(TextHAlignment::RIGHT);
    // A label already made is laid out again when its alignment changes: shift 20 plus offset 1.
    EXPECT_FLOAT_EQ(drawnQuads(l)[4].corners[0].x, 21.f);
}

TEST_F(LabelBMFontTest, MissingCharactersAreSkippedAndLoggedOncePerFont) {
    LabelBMFont* l = label("aZb");
    EXPECT_EQ(l->getContentSize(), Size(20, 20));
    const auto quads = drawnQuads(l);
    ASSERT_EQ(quads.size(), 2u);
    // 'Z' does not advance the pen, so 'b' stands at 10 + 1, as if it followed 'a' directly.
    EXPECT_FLOAT_EQ(quads[1].corners[0].x, 11.f);
    EXPECT_EQ(logsContaining("U+005A"), 1);

    l->setString("ZZ");
    // Another label with the same font must not log the character again, so the record of what was
    // reported cannot belong to one label.
    label("Z");
    EXPECT_EQ(logsContaining("U+005A"), 1);
    // With nothing to draw the text still has one line, unlike the empty string, which has no
    // height.
    EXPECT_EQ(l->getContentSize(), Size(0, 20));

    label("Q");
    EXPECT_EQ(logsContaining("U+0051"), 1);

    // Bytes that are not UTF-8 are missing characters like any other.
    LabelBMFont* bad = label("a\xFF\xC3");
    // Both bad bytes decode to the replacement character, which this font lacks. They add no width
    // and share one log line.
    EXPECT_EQ(bad->getContentSize(), Size(10, 20));
    EXPECT_EQ(logsContaining("U+FFFD"), 1);
}

TEST_F(LabelBMFontTest, AFontFileIsParsedOnceAndItsPageLoadedBesideIt) {
    LabelBMFont* first = label("a");
    LabelBMFont* second = label("b");
    // The same configuration object is expected, not merely an equal one.
    EXPECT_EQ(first->getConfiguration(), second->getConfiguration());
    EXPECT_EQ(BMFontCache::getInstance()->size(), 1u);
    EXPECT_NE(TextureCache::getInstance()->textureForKey(labels_test::FONT_DIR + "test.png"), nullptr);

    // A purge does not pull the font out from under a live label.
    RefPtr<LabelBMFont> keep(first);
    BMFontCache::getInstance()->purge();
    // New text forces a new layout, so the advances are read after the purge, from the
    // configuration the label still holds.
    first->setString("abc");
    EXPECT_EQ(first->getContentSize(), Size(30, 20));
}

TEST_F(LabelBMFontTest, AFontThatCannotBeLoadedGivesNoLabel) {
    EXPECT_EQ(LabelBMFont::create("a", labels_test::FONT_DIR + "absent.fnt"), nullptr);
    const std::string noPage = writeFont("nopage",
                                         "common lineHeight=10 base=8 pages=1\n"
                                         "page id=0 file=\"absent.png\"\n");
    EXPECT_EQ(LabelBMFont::create("a", noPage), nullptr);
    // This file opens and can be read, but has neither a common line nor a page.
    const std::string broken = writeFont("broken", "info face=\"x\"\n");
    EXPECT_EQ(LabelBMFont::create("a", broken), nullptr);
    // The earlier "absent.fnt" does not match, so this counts the missing page picture alone.
    EXPECT_EQ(logsContaining("absent.png"), 1);
}

TEST_F(LabelBMFontTest, GlyphsDrawFromTheirOwnPageWithItsAlphaKind) {
    const std::string fnt = writeFont("twopages",
                                      "common lineHeight=10 base=8 pages=2\n"
                                      "page id=0 file=\"p0.png\"\n"
                                      "page id=1 file=\"p1.png\"\n"
                                      "char id=97 x=0 y=0 width=4 height=4 xadvance=5 page=0\n"
                                      "char id=98 x=2 y=2 width=4 height=4 xadvance=5 page=1\n");
    // The cache key has to equal the path the loader forms for a page, the font file's folder plus
    // the page's file name. The textures are then found without any picture on disk.
    const std::string dir = std::filesystem::path(fnt).parent_path().string() + "/";
    auto* plain = Texture2D::create(std::vector<uint8_t>(8 * 8 * 4, 255), 8, 8, false);
    auto* premultiplied = Texture2D::create(std::vector<uint8_t>(8 * 8 * 4, 255), 8, 8, true);
    TextureCache::getInstance()->addTexture(plain, dir + "p0.png");
    TextureCache::getInstance()->addTexture(premultiplied, dir + "p1.png");

    LabelBMFont* l = LabelBMFont::create("ab", fnt);
    ASSERT_NE(l, nullptr);
    l->setColor(Color3B(255, 100, 0));
    l->setOpacity(51);
    const auto quads = drawnQuads(l);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].texture, plain);
    EXPECT_EQ(quads[0].color, Color4B(255, 100, 0, 51));
    EXPECT_EQ(quads[1].texture, premultiplied);
    EXPECT_EQ(quads[1].texRect, Rect(2, 2, 4, 4));
    // Opacity 51 is a fifth of 255, and a premultiplied page needs the colour scaled by it: 255
    // becomes 51 and 100 becomes 20. The quad from the plain page above keeps its full colour.
    EXPECT_EQ(quads[1].color, Color4B(51, 20, 0, 51));
    EXPECT_EQ(quads[1].blend, BlendFunc::ALPHA_PREMULTIPLIED);
}

}  // namespace
