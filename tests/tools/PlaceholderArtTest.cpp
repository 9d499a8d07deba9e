// The painter's pointer and digit-map looks.
#include <gtest/gtest.h>

#include "ToolTestSupport.h"
#include "tools/respack/PackBuilder.h"
#include "tools/respack/PlaceholderPainter.h"

using namespace respack;

namespace {

FrameDef frame(const std::string& name, int w, int h, Fill fill) {
    FrameDef def;
    def.name = name;
    def.width = w;
    def.height = h;
    def.colour = Colour{240, 200, 40, 255};
    def.fill = fill;
    def.where = "frames.txt:3";
    return def;
}

int opaqueIn(SDL_Surface* picture, int x0, int y0, int w, int h) {
    int count = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (tools_test::pixelAt(picture, x, y).a > 0) ++count;
    return count;
}

class PlaceholderArtTest : public ::testing::Test {
protected:
    PlaceholderPainter m_painter{tools_test::fontDir() / PackBuilder::PLACEHOLDER_FONT};
};

// At rotation 0 the arrow points up: its apex is the top row's middle, its base the bottom row.
TEST_F(PlaceholderArtTest, AnUpwardArrowIsATriangleStandingOnItsBase) {
    SurfacePtr arrow = m_painter.paint(frame("lottery_arrow.png", 44, 110, Fill::ARROW_UP));
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->w, 44);
    EXPECT_EQ(arrow->h, 110);
    EXPECT_EQ(tools_test::pixelAt(arrow.get(), 0, 0).a, 0);
    EXPECT_EQ(tools_test::pixelAt(arrow.get(), 43, 0).a, 0);
    EXPECT_EQ(tools_test::pixelAt(arrow.get(), 22, 1).a, 255);
    EXPECT_EQ(tools_test::pixelAt(arrow.get(), 0, 109).a, 255);
    EXPECT_EQ(tools_test::pixelAt(arrow.get(), 43, 109).a, 255);
    EXPECT_LT(opaqueIn(arrow.get(), 0, 0, 44, 10), opaqueIn(arrow.get(), 0, 100, 44, 10));
}

// Ten equal cells, "0" to "9", each ink inside its own cell only.
TEST_F(PlaceholderArtTest, DigitsFillTenCellsSideBySide) {
    SurfacePtr digits = m_painter.paint(frame("Images/ui/slot_digits.png", 360, 48, Fill::DIGITS));
    ASSERT_TRUE(digits);
    for (int cell = 0; cell < 10; ++cell) {
        SCOPED_TRACE(cell);
        EXPECT_GT(opaqueIn(digits.get(), cell * 36, 0, 36, 48), 40);
        EXPECT_EQ(opaqueIn(digits.get(), cell * 36, 0, 1, 48), 0);  // a gap at the cell's edge
    }
    // The cells hold their own digits: a "1" takes less ink than an "8".
    EXPECT_LT(opaqueIn(digits.get(), 36, 0, 36, 48), opaqueIn(digits.get(), 8 * 36, 0, 36, 48));
}

}  // namespace
