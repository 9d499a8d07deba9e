/*
 * Checks labels whose text is rendered from a TrueType font into a texture of their own: their
 * size, when they render again, how a fixed block wraps and aligns, and how a bad font name is
 * handled. SetUp registers two font files under short names and skips the tests where the regular
 * one is not installed. Expected sizes are mostly relations rather than exact numbers, so they do
 * not hang on one rasterizer's rounding. For alignment, inkBox reads the texture's pixels to find
 * where the text landed.
 */
#include "engine/labels/LabelTTF.h"

#include <filesystem>

#include "engine/labels/TTFontCache.h"
#include "tests/engine/labels/LabelTestSupport.h"

using namespace engine;

namespace {

const std::string DEJAVU_DIR = "/usr/share/fonts/truetype/dejavu/";

class LabelTTFTest : public labels_test::LabelTest {
protected:
    void SetUp() override {
        LabelTest::SetUp();
        if (!std::filesystem::exists(DEJAVU_DIR + "DejaVuSans.ttf"))
            GTEST_SKIP() << "no DejaVu Sans on this machine";
        // Labels name a font by this key, not by its path. The base TearDown resets the table, so
        // the names have to be registered for each test.
        FontTable::getInstance()->registerFont("Sans", DEJAVU_DIR + "DejaVuSans.ttf");
        FontTable::getInstance()->registerFont("Bold", DEJAVU_DIR + "DejaVuSans-Bold.ttf");
    }

    // The default dimensions of zero let the block fit its text; a width above zero makes it wrap.
    LabelTTF* label(const std::string& text, float size = 20, const Size& dimensions = Size(),
                    TextHAlignment h = TextHAlignment::LEFT, TextVAlignment v = TextVAlignment::TOP) {
        LabelTTF* made = LabelTTF::create(text, "Sans", size, dimensions, h, v);
        EXPECT_NE(made, nullptr);
        return made;
    }

    // The rows and columns that hold any ink, in texels (y down).
    static Rect inkBox(const Texture2D& texture) {
        const int w = texture.getPixelsWide();
        const int h = texture.getPixelsHigh();
        // The limits start inside out, so the first ink texel sets all four, and a maxX still at
        // -1 afterwards means no ink was found.
        int minX = w, minY = h, maxX = -1, maxY = -1;
        // Each texel has four bytes with alpha last. Only alpha above 64 counts, which leaves out
        // the faintest edges of smoothed glyphs.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (texture.getPixels()[(static_cast<std::size_t>(y) * w + x) * 4 + 3] > 64) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
        if (maxX < 0) return Rect();
        // Both limits are included, hence the + 1: ink in columns 3 to 7 is 5 wide.
        return Rect(minX, minY, maxX - minX + 1, maxY - minY + 1);
    }
};

TEST_F(LabelTTFTest, FittedContentGrowsWithTheText) {
    const float a = label("a")->getContentSize().width;
    const Size abc = label("abc")->getContentSize();
    const Size twoLines = label("abc\nabc")->getContentSize();
    EXPECT_GT(a, 0.f);
    EXPECT_GT(abc.width, 2.f * a);
    EXPECT_GT(abc.height, 0.f);
    EXPECT_EQ(twoLines.width, abc.width);
    EXPECT_EQ(twoLines.height, 2.f * abc.height);
    // Twice the font size should give about twice the height; 1.5 leaves room for rounding to
    // whole texels.
    EXPECT_GT(label("abc", 40)->getContentSize().height, 1.5f * abc.height);
    EXPECT_EQ(label("")->getContentSize(), Size());
}

TEST_F(LabelTTFTest, RendersAgainWhenTheTextFontOrSizeChanges) {
    LabelTTF* l = label("Player");
    Texture2D* texture = l->getTexture();
    ASSERT_NE(texture, nullptr);
    // The version tells whether the texture was rendered again, which the pointer cannot show
    // because the label keeps one texture throughout.
    const uint32_t first = texture->getVersion();
    const float width = l->getContentSize().width;
    // The content width may be a fraction, but the texture needs whole texels, rounded up so that
    // no ink is cut off.
    EXPECT_EQ(texture->getPixelsWide(), static_cast<int>(std::ceil(width)));

    l->setString("Player");
    EXPECT_EQ(texture->getVersion(), first) << "the same text is not rendered again";
    l->setString("Player Two");
    EXPECT_GT(texture->getVersion(), first);
    EXPECT_GT(l->getContentSize().width, width);

    const uint32_t second = texture->getVersion();
    l->setFontName("Bold");
    EXPECT_GT(texture->getVersion(), second);
    // Measured after the change to "Bold", so that the next comparison shows the effect of the
    // size alone.
    const float height = l->getContentSize().height;
    l->setFontSize(40);
    EXPECT_GT(l->getContentSize().height, height);
    EXPECT_EQ(l->getTexture(), texture) << "one texture per label, refreshed in place";
}

TEST_F(LabelTTFTest, DimensionsWrapAndAlignTheBlock) {
    // The width is fixed and the height is left open, so the block grows downwards line by line.
    // Its width stays 100 even where the lines are shorter.
    LabelTTF* wrapped = label("one two three four five six", 20, Size(100, 0));
    const float lineHeight = label("one")->getContentSize().height;
    EXPECT_EQ(wrapped->getContentSize().width, 100.f);
    EXPECT_GE(wrapped->getContentSize().height, 3.f * lineHeight);

    const struct {
        TextHAlignment h;
        TextVAlignment v;
        float inkCentreX;
        float inkCentreY;  // texels, y down
    } cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 10, 15},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, 100, 50},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 190, 85},
    };
    for (const auto& c : cases) {
        LabelTTF* l = label("ab", 20, Size(200, 100), c.h, c.v);
        EXPECT_EQ(l->getContentSize(), Size(200, 100));
        const Rect ink = inkBox(*l->getTexture());
        // The margin of 10 allows for the shapes of the glyphs, yet cannot confuse the cases:
        // their centres lie 90 apart across and 35 apart down.
        EXPECT_NEAR(ink.getMidX(), c.inkCentreX, 10.f) << static_cast<int>(c.h);
        EXPECT_NEAR(ink.getMidY(), c.inkCentreY, 10.f) << static_cast<int>(c.v);
    }
}

TEST_F(LabelTTFTest, DrawsOneWhiteQuadTintedByTheNode) {
    LabelTTF* l = label("Hi");
    l->setColor(Color3B(255, 0, 0));
    l->setOpacity(100);
    const auto quads = labels_test::drawnQuads(l);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture, l->getTexture());
    EXPECT_EQ(quads[0].color, Color4B(255, 0, 0, 100));
    // Corner 3 is the top right one, and drawnQuads puts the bottom left at the origin, so its y
    // is the height.
    EXPECT_FLOAT_EQ(quads[0].corners[3].y, l->getContentSize().height);
    // The texture's colour is white and the glyph shapes are in alpha, so a new colour or opacity
    // only changes the quad.
    const auto& pixels = l->getTexture()->getPixels();
    EXPECT_EQ(pixels[0], 255);
    EXPECT_EQ(pixels[1], 255);
    EXPECT_EQ(pixels[2], 255);
}

TEST_F(LabelTTFTest, UnknownNamesUseTheDefaultFontAndUnopenableFontsAreRefused) {
    EXPECT_NE(LabelTTF::create("x", "Arial", 20), nullptr);
    EXPECT_NE(LabelTTF::create("y", "Arial", 20), nullptr);
    // Two labels asked for the unregistered name, but it is logged once.
    EXPECT_EQ(logsContaining("\"Arial\""), 1);

    // Unlike "Arial", this name is registered, but its file cannot be opened. Creation then fails
    // instead of using the default font.
    FontTable::getInstance()->registerFont("Broken", "/nonexistent/font.ttf");
    EXPECT_EQ(LabelTTF::create("x", "Broken", 20), nullptr);
    LabelTTF* l = label("x");
    l->setFontName("Broken");
    // A refused change leaves the label with the font it had.
    EXPECT_EQ(l->getFontName(), "Sans");
}

}  // namespace
