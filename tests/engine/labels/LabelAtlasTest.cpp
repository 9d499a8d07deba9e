/*
 * Checks that a label drawn from a fixed grid of cells picks the right cell for each character and
 * sets each one a cell further right. It also checks that a grid which cannot be cut from its
 * picture is refused. The fixture puts a picture made in memory into the texture cache under a
 * name; the label finds it there, and drawnQuads returns what the label draws.
 */
#include "engine/labels/LabelAtlas.h"

#include "tests/engine/labels/LabelTestSupport.h"

using namespace engine;
using labels_test::drawnQuads;
using labels_test::quadRect;
using testing_support::near;

namespace {

// A 40 x 24 digit map: cells of 8 x 12, five per row, '0' to '4' on top and '5' to '9' below.
class LabelAtlasTest : public labels_test::LabelTest {
protected:
    void SetUp() override {
        LabelTest::SetUp();
        m_digits = Texture2D::create(std::vector<uint8_t>(40 * 24 * 4, 255), 40, 24, false);
        // Registered again for each test, since the base TearDown empties the texture cache.
        TextureCache::getInstance()->addTexture(m_digits, DIGITS);
    }

    static constexpr const char* DIGITS = "digits.png";
    Texture2D* m_digits = nullptr;
};

TEST_F(LabelAtlasTest, EachCharacterDrawsItsCellInTurn) {
    LabelAtlas* label = LabelAtlas::create("0129", DIGITS, 8, 12, U'0');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(32, 12));
    // Read before drawnQuads, which moves the anchor to the bottom-left corner.
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    label->setColor(Color3B(0, 255, 225));
    label->setOpacity(200);

    const auto quads = drawnQuads(label);
    ASSERT_EQ(quads.size(), 4u);
    // '9' is 9 past '0', so column 9 % 5 = 4 and row 9 / 5 = 1 give (32, 12).
    const Rect cells[] = {{0, 0, 8, 12}, {8, 0, 8, 12}, {16, 0, 8, 12}, {32, 12, 8, 12}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(quads[i].texRect, cells[i]) << i;
        EXPECT_TRUE(near(quadRect(quads[i]), Rect(8.f * i, 0, 8, 12))) << i;
        EXPECT_EQ(quads[i].texture, m_digits);
        EXPECT_EQ(quads[i].color, Color4B(0, 255, 225, 200));
    }

    label->setString("5");
    EXPECT_EQ(label->getContentSize(), Size(8, 12));
    const auto changed = drawnQuads(label);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].texRect, Rect(0, 12, 8, 12));
}

TEST_F(LabelAtlasTest, ACharacterWithoutACellLeavesItsCellEmpty) {
    // ':' follows '9' but the map has only ten cells; ' ' comes before '0'.
    LabelAtlas* label = LabelAtlas::create("1: 2", DIGITS, 8, 12, U'0');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(32, 12));
    const auto quads = drawnQuads(label);
    ASSERT_EQ(quads.size(), 2u);
    // '2' is the fourth character, so it stands at 3 * 8 = 24 although the two before it drew
    // nothing.
    EXPECT_FLOAT_EQ(quads[1].corners[0].x, 24.f);
    label->setString("::");
    // Three ':' have been asked for by now, but the character is logged once.
    EXPECT_EQ(logsContaining("U+003A"), 1);
}

TEST_F(LabelAtlasTest, CellsThatDoNotFitThePictureGiveNoLabel) {
    // No width, one texel too wide for 40, one too high for 24, then no picture at all.
    EXPECT_EQ(LabelAtlas::create("0", DIGITS, 0, 12, U'0'), nullptr);
    EXPECT_EQ(LabelAtlas::create("0", DIGITS, 41, 12, U'0'), nullptr);
    EXPECT_EQ(LabelAtlas::create("0", DIGITS, 8, 25, U'0'), nullptr);
    EXPECT_EQ(LabelAtlas::create("0", "absent.png", 8, 12, U'0'), nullptr);
}

}  // namespace
