/*
 * Builds one small bitmap font from a real TrueType file and checks the two files it yields: the
 * text description and the glyph picture. The fixture makes a new font in a temporary folder for
 * each test, then turns the description into tagged lines and a map from character code to glyph
 * line. The tests compare those numbers with each other and with the decoded pixels, so they state
 * relations rather than exact glyph sizes. A separate test without the fixture covers a font file
 * that does not exist.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ToolTestSupport.h"
#include "tools/respack/BitmapFontBuilder.h"

using namespace respack;
using tools_test::TempDir;

namespace {

// One line of a .fnt: its tag and its key=value pairs (quotes removed).
struct FntLine {
    std::string tag;
    std::map<std::string, std::string> values;
    // A key the line lacks makes at() throw, so an absent field fails the test instead of reading
    // as 0.
    int number(const std::string& key) const { return std::stoi(values.at(key)); }
};

std::vector<FntLine> parseFnt(const std::string& text) {
    std::vector<FntLine> lines;
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
        std::istringstream fields(raw);
        FntLine line;
        fields >> line.tag;
        std::string pair;
        while (fields >> pair) {
            const auto equals = pair.find('=');
            std::string value = pair.substr(equals + 1);
            // Cuts the first and last character: "tiny.png" with its quotes becomes tiny.png, and
            // a bare pair of quotes becomes an empty value. Unquoted numbers pass through
            // unchanged.
            if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
            line.values[pair.substr(0, equals)] = value;
        }
        lines.push_back(line);
    }
    return lines;
}

class BitmapFontBuilderTest : public ::testing::Test {
protected:
    // The written list is taken after build() has returned, and the description is read back from
    // disk, so the tests see what a later reader of the folder would see.
    void SetUp() override {
        BitmapFontDef def;
        def.fntPath = "Font/tiny.fnt";
        def.ttfFile = "DejaVuSans-Bold.ttf";
        def.size = 12;
        PackOutput out(m_dir.path());
        BitmapFontBuilder::build(def, tools_test::fontDir() / def.ttfFile, out);
        m_written = out.written();
        m_lines = parseFnt(tools_test::readText(m_dir.path() / "Font/tiny.fnt"));
        for (const FntLine& line : m_lines) {
            // Keyed by character code, so two lines with the same id collapse into one entry.
            // Comparing the size of this map with the declared count therefore also reveals
            // duplicates.
            if (line.tag == "char") m_chars[line.number("id")] = line;
        }
    }

    // The reference points into m_lines, which stays unchanged after SetUp. A missing tag throws,
    // and the framework reports that as a failed test.
    const FntLine& first(const std::string& tag) const {
        for (const FntLine& line : m_lines) {
            if (line.tag == tag) return line;
        }
        throw std::runtime_error("no " + tag + " line");
    }

    TempDir m_dir;
    std::vector<std::string> m_written;
    std::vector<FntLine> m_lines;
    std::map<int, FntLine> m_chars;
};

}  // namespace

TEST_F(BitmapFontBuilderTest, WritesTheHeaderLinesAndOnePageBesideTheFont) {
    // The order matters in this comparison: the picture is reported before the description that
    // refers to it.
    EXPECT_EQ(m_written, (std::vector<std::string>{"Font/tiny.png", "Font/tiny.fnt"}));
    ASSERT_GE(m_lines.size(), 4u);
    EXPECT_EQ(m_lines[0].tag, "info");
    EXPECT_EQ(m_lines[0].values.at("size"), "12");
    const FntLine& common = first("common");
    EXPECT_GT(common.number("lineHeight"), 0);
    EXPECT_GT(common.number("base"), 0);
    EXPECT_LE(common.number("base"), common.number("lineHeight"));
    EXPECT_EQ(common.number("pages"), 1);
    const FntLine& page = first("page");
    EXPECT_EQ(page.number("id"), 0);
    // The page is named without its folder, since the picture lies beside the description.
    EXPECT_EQ(page.values.at("file"), "tiny.png");

    auto picture = tools_test::decodePicture(tools_test::readBytes(m_dir.path() / "Font/tiny.png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, common.number("scaleW"));
    EXPECT_EQ(picture->h, common.number("scaleH"));
}

TEST_F(BitmapFontBuilderTest, ListsEveryPrintableAsciiGlyphInsideThePage) {
    // The definition in SetUp sets no character range, so this checks the default one: 32 to 126
    // inclusive is 126 - 32 + 1 = 95 characters.
    EXPECT_EQ(first("chars").number("count"), 95);
    ASSERT_EQ(m_chars.size(), 95u);
    EXPECT_EQ(m_chars.begin()->first, 32);
    EXPECT_EQ(m_chars.rbegin()->first, 126);
    const FntLine& common = first("common");
    for (const auto& [id, glyph] : m_chars) {
        SCOPED_TRACE(id);
        EXPECT_EQ(glyph.values.at("page"), "0");
        EXPECT_EQ(glyph.values.at("chnl"), "15");
        EXPECT_GT(glyph.number("xadvance"), 0);
        EXPECT_LE(glyph.number("x") + glyph.number("width"), common.number("scaleW"));
        EXPECT_LE(glyph.number("y") + glyph.number("height"), common.number("scaleH"));
        // A space has an advance but no ink, so its rectangle is empty, as checked after the loop.
        if (id != ' ') {
            EXPECT_GT(glyph.number("width") * glyph.number("height"), 0);
        }
    }
    EXPECT_EQ(m_chars.at(' ').number("width"), 0);
    EXPECT_GT(m_chars.at('W').number("xadvance"), m_chars.at('i').number("xadvance"));
    EXPECT_GT(m_chars.at('W').number("width"), m_chars.at('i').number("width"));
}

TEST_F(BitmapFontBuilderTest, PlacesGlyphsOnTheBaseline) {
    const int base = first("common").number("base");
    // yoffset runs downwards from the top of the line, so adding the height gives the row just
    // below the glyph, comparable with base. An offset of 3 and a height of 9 end at 12.
    auto bottom = [this](char c) { return m_chars.at(c).number("yoffset") + m_chars.at(c).number("height"); };
    EXPECT_NEAR(bottom('x'), base, 1);
    EXPECT_NEAR(bottom('W'), base, 1);
    EXPECT_GT(bottom('g'), base + 1) << "a descender reaches below the baseline";
    // A smaller offset means a higher top edge, so the capital must start above the lower-case
    // letter.
    EXPECT_LT(m_chars.at('W').number("yoffset"), m_chars.at('x').number("yoffset"));
}

TEST_F(BitmapFontBuilderTest, DrawsWhiteInkInTheGlyphRectangles) {
    auto picture = tools_test::decodePicture(tools_test::readBytes(m_dir.path() / "Font/tiny.png"));
    ASSERT_TRUE(picture);
    const FntLine& w = m_chars.at('W');
    int solid = 0;
    for (int y = w.number("y"); y < w.number("y") + w.number("height"); ++y) {
        for (int x = w.number("x"); x < w.number("x") + w.number("width"); ++x) {
            const Colour pixel = tools_test::pixelAt(picture.get(), x, y);
            if (pixel.a > 200) ++solid;
            if (pixel.a > 0) {
                // Compares with the pixel's own alpha: soft edges may have any opacity, but their
                // colour must still be pure white.
                EXPECT_EQ(pixel, (Colour{255, 255, 255, pixel.a}));
            }
        }
    }
    EXPECT_GT(solid, 5);
    // The padding around a glyph is empty.
    EXPECT_EQ(tools_test::pixelAt(picture.get(), w.number("x") - 1, w.number("y")).a, 0);
}

TEST_F(BitmapFontBuilderTest, KerningLinesMatchTheirCount) {
    int kernings = 0;
    for (const FntLine& line : m_lines) {
        if (line.tag != "kerning") continue;
        ++kernings;
        // Both characters of a pair must be glyphs of this font, and a pair that moves nothing
        // must not be listed.
        EXPECT_TRUE(m_chars.count(line.number("first")));
        EXPECT_TRUE(m_chars.count(line.number("second")));
        EXPECT_NE(line.number("amount"), 0);
    }
    // first() throws without a kernings line, so that line is required even when the count is 0.
    EXPECT_EQ(first("kernings").number("count"), kernings);
}

TEST(BitmapFontBuilderErrorTest, AMissingFontFileIsNamed) {
    TempDir dir;
    PackOutput out(dir.path());
    BitmapFontDef def;
    def.fntPath = "Font/x.fnt";
    try {
        // An exception that is not a std::runtime_error would pass the handler below and fail the
        // test too.
        BitmapFontBuilder::build(def, dir.path() / "nowhere.ttf", out);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("nowhere.ttf"), std::string::npos) << error.what();
    }
}
