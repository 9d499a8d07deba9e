/*
 * Checks the atlas packer from three sides: the layout rules on a range of rectangle sets, the
 * exact page size for small sets, and the refusal of sets that cannot fit. pack gives a result
 * that tests false when there is no page, so each test asserts it before reading the page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/respack/AtlasPacker.h"

using respack::AtlasPacker;
using respack::PackRect;
using respack::PackSize;

namespace {

// A power of two has a single bit set, so n & (n - 1) clears it to 0: 16 & 15 is 0, while 24 & 23
// is 16. Zero would pass that test too, hence n > 0.
bool isPowerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

// Two rectangles closer than `gap` pixels on both axes collide.
bool tooClose(const PackRect& a, const PackRect& b, int gap) {
    return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap &&
           b.y < a.y + a.height + gap;
}

struct PackCase {
    std::string label;
    std::vector<PackSize> sizes;
};

std::vector<PackSize> repeated(int count, PackSize size) {
    return std::vector<PackSize>(count, size);
}

}  // namespace

class AtlasPackerLayoutTest : public ::testing::TestWithParam<PackCase> {};

TEST_P(AtlasPackerLayoutTest, PlacesEveryRectangleApartAndInsideAPowerOfTwoPage) {
    const auto& sizes = GetParam().sizes;
    const auto page = AtlasPacker().pack(sizes);
    ASSERT_TRUE(page);
    EXPECT_TRUE(isPowerOfTwo(page->width)) << page->width;
    EXPECT_TRUE(isPowerOfTwo(page->height)) << page->height;
    EXPECT_LE(page->width, AtlasPacker::MAX_PAGE);
    EXPECT_LE(page->height, AtlasPacker::MAX_PAGE);
    // Stops the test on a wrong count, since the loop below indexes both lists with the same i.
    // Rectangles must therefore come back in input order, whatever order they were placed in.
    ASSERT_EQ(page->rects.size(), sizes.size());
    const int pad = AtlasPacker::PADDING;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const PackRect& r = page->rects[i];
        EXPECT_EQ(r.width, sizes[i].width);
        EXPECT_EQ(r.height, sizes[i].height);
        EXPECT_GE(r.x, pad);
        EXPECT_GE(r.y, pad);
        EXPECT_LE(r.x + r.width + pad, page->width);
        EXPECT_LE(r.y + r.height + pad, page->height);
        // tooClose is symmetric, so starting at i + 1 tests each pair once.
        for (std::size_t k = i + 1; k < sizes.size(); ++k) {
            EXPECT_FALSE(tooClose(r, page->rects[k], pad)) << "rectangles " << i << " and " << k;
        }
    }
}

// The sets sit at the limits: 2044 with a padding of 2 on both sides is exactly 2048, and the wide
// and the tall strip together need 2000 + 20 + 3 * 2 = 2026 along each axis. The labels become
// part of the test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Sets, AtlasPackerLayoutTest,
    ::testing::Values(PackCase{"one", {{16, 16}}}, PackCase{"equalSquares", repeated(40, {30, 30})},
                      PackCase{"mixed",
                               {{70, 44}, {499, 225}, {16, 16}, {16, 16}, {300, 12}, {5, 200}, {1, 1}}},
                      PackCase{"manyShelves", repeated(300, {37, 11})},
                      PackCase{"onePageFull", {{2044, 2044}}},
                      PackCase{"wideAndTall", {{2000, 20}, {20, 2000}}}),
    [](const auto& info) { return info.param.label; });

TEST(AtlasPackerTest, PicksTheSmallestPageThatHoldsThePadding) {
    struct Case {
        std::vector<PackSize> sizes;
        int width;
        int height;
    };
    // A 12 x 13 rectangle would also fit a page 16 wide and 32 tall, but the expected page is 32 x
    // 32: the width grows first. Two 12-pixel squares need 2 + 12 + 2 + 12 + 2 = 30.
    const std::vector<Case> cases = {
        {{{12, 12}}, 16, 16},            // 2 + 12 + 2 fills 16 exactly
        {{{13, 12}}, 32, 16},            // one more pixel needs the wider page
        {{{12, 13}}, 32, 32},            // too tall for 32 x 16
        {{{12, 12}, {12, 12}}, 32, 16},  // side by side with one padding between
    };
    for (const auto& c : cases) {
        const auto page = AtlasPacker().pack(c.sizes);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->width, c.width) << c.sizes.front().width << " x " << c.sizes.front().height;
        EXPECT_EQ(page->height, c.height) << c.sizes.front().width << " x " << c.sizes.front().height;
    }
}

TEST(AtlasPackerTest, RefusesWhatDoesNotFitTheLargestPage) {
    // 2045 + 2 * 2 is 2049, one pixel past the largest page.
    EXPECT_FALSE(AtlasPacker().pack({{2045, 10}}));
    EXPECT_FALSE(AtlasPacker().pack({{10, 2045}}));
    // Two 1100-pixel squares already need 2206 along one axis, so no two of them share a page.
    EXPECT_FALSE(AtlasPacker().pack(repeated(5, {1100, 1100})));
    // With a page limit of 256, two 100-pixel squares take 206 along an axis and three would take
    // 308; four fit, and the fifth has no place.
    EXPECT_FALSE(AtlasPacker(2, 256).pack({{100, 100}, {100, 100}, {100, 100}, {100, 100}, {100, 100}}));
}
