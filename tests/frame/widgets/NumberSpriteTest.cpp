/*
 * Checks a counter that shows an integer with digits cut from one picture strip. The strip built
 * here gives digit d the red value d x 20, so a pixel in a screenshot tells which digit was drawn.
 * Tests create a counter from the strip's frame name, set a number and then read the visible
 * digits, their positions or the drawn pixels.
 */
#include <gtest/gtest.h>

#include "WidgetTest.h"
#include "frame/widgets/NumberSprite.h"

using namespace engine;

namespace {

// A digit strip 100 x 20: digit d is the 10-pixel column at x = 10 d, coloured (d x 20, 0, 0).
class NumberSpriteTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        std::vector<Color4B> texels;
        // Rows outside and columns inside fill the texture row by row. The integer division comes
        // first: x = 37 gives 3, then 60.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 100; ++x)
                texels.emplace_back(static_cast<uint8_t>(x / 10 * 20), 0, 0, 255);
        m_strip = texture(texels, 100, 20);
        frameOf(m_strip.get(), "digits.png");
    }
    // The frames shown by the visible digits, most significant first.
    static std::vector<int> shownDigits(const NumberSprite* number, int count) {
        std::vector<int> digits;
        for (int i = 0; i < count; ++i)
            if (number->getDigit(i)->isVisible()) digits.push_back(number->getDigit(i)->getCurrentFrame());
        return digits;
    }

    RefPtr<Texture2D> m_strip;
};

TEST_F(NumberSpriteTest, LeadingZerosAreHiddenAndTooLargeNumbersShowTheLargestThatFits) {
    NumberSprite* number = NumberSprite::createFromFrame(5, 6, "digits.png", 4, T_ALIGN_LEFT, 2);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getPosition(), Vec2(5, 6));
    // Four digits of 10 less three overlaps of 2 make 34. getWidth below is counted differently:
    // four shown digits give 4 x 8 = 32.
    EXPECT_EQ(number->getContentSize(), Size(4 * 10 - 3 * 2, 20));
    EXPECT_FLOAT_EQ(number->getHeight(), 20.f);
    struct Case {
        int value;
        std::vector<int> digits;
    };
    // Only leading zeros go: 305 keeps its middle zero and 0 keeps one digit. 12345 is capped at
    // 9999, and a negative number shows as 0.
    for (const Case& c :
         {Case{0, {0}}, Case{7, {7}}, Case{305, {3, 0, 5}}, Case{12345, {9, 9, 9, 9}}, Case{-3, {0}}}) {
        number->setNumberDirect(c.value);
        EXPECT_EQ(shownDigits(number, 4), c.digits) << c.value;
        // Each shown digit is 10 wide, less the overlap of every shown digit.
        EXPECT_FLOAT_EQ(number->getWidth(), static_cast<float>(c.digits.size()) * (10 - 2)) << c.value;
    }
}

TEST_F(NumberSpriteTest, AlignmentPlacesTheShownDigits) {
    struct Case {
        TAlignType align;
        float lastDigitX;  // where 7 (in the last position) sits
        float tensX;       // where the 4 of 47 sits
    };
    // A step of 10 - 2 = 8 between positions of a 4-digit field.
    for (const Case& c :
         {Case{T_ALIGN_LEFT, 0.f, 0.f}, Case{T_ALIGN_CENTER, 12.f, 8.f}, Case{T_ALIGN_RIGHT, 24.f, 16.f}}) {
        // A lone 7 leaves three empty positions, 3 x 8 = 24: left alignment removes that shift,
        // the centre keeps half (12) and right keeps all of it. For 47 the free space is 2 x 8 =
        // 16, so the 4 sits at 0, 8 or 16.
        NumberSprite* number = NumberSprite::createFromFrame(0, 0, "digits.png", 4, c.align, 2);
        number->setNumberDirect(7);
        EXPECT_FLOAT_EQ(number->getDigit(3)->getPositionX(), c.lastDigitX) << c.align;
        number->setNumberDirect(47);
        EXPECT_FLOAT_EQ(number->getDigit(2)->getPositionX(), c.tensX) << c.align;
        EXPECT_FLOAT_EQ(number->getDigit(3)->getPositionX(), c.tensX + 8.f) << c.align;
    }
}

TEST_F(NumberSpriteTest, AMissingStripOrNoDigitsMakesNoCounter) {
    EXPECT_EQ(NumberSprite::createFromFrame(0, 0, "missing.png", 4, T_ALIGN_LEFT, 0), nullptr);
    EXPECT_EQ(NumberSprite::createFromFrame(0, 0, "digits.png", 0, T_ALIGN_LEFT, 0), nullptr);
    // Twelve positions are more than the ten digits of the largest 32-bit int, so the field's own
    // limit lies beyond int range and the number must appear in full.
    NumberSprite* wide = NumberSprite::createFromFrame(0, 0, "digits.png", 12, T_ALIGN_RIGHT, 0);
    ASSERT_NE(wide, nullptr);
    wide->setNumberDirect(2147483647);
    EXPECT_EQ(shownDigits(wide, 12), (std::vector<int>{2, 1, 4, 7, 4, 8, 3, 6, 4, 7}));
}

TEST_F(NumberSpriteTest, ScreenshotOfACounter) {
    useOffscreen();
    NumberSprite* number = NumberSprite::createFromFrame(100, 100, "digits.png", 4, T_ALIGN_LEFT, 0);
    number->setScale(4.f);
    number->setNumberDirect(12345);  // 9999
    NumberSprite* seven = NumberSprite::createFromFrame(100, 300, "digits.png", 4, T_ALIGN_RIGHT, 0);
    seven->setScale(4.f);
    seven->setNumberDirect(7);
    m_scene->addChild(number);
    m_scene->addChild(seven);
    shot("number_sprite");
    // At scale 4 a digit is 40 x 80, so (120, 140) is the middle of the first one: 9 x 20 = 180.
    EXPECT_TRUE(colorNear(at(120, 140), Color4B(180, 0, 0, 255), 6));  // a 9 (the node's anchor is (0, 0))
    EXPECT_TRUE(colorNear(at(100 + 4 * 35, 340), Color4B(140, 0, 0, 255), 6));  // the 7 at the right end
    EXPECT_TRUE(colorNear(at(120, 340), Color4B(0, 0, 0, 255)));                // hidden leading zeros
}

}  // namespace
