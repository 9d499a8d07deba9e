/*
 * Checks how a point on a picture is turned into a material number through a coarse grid of rows
 * and columns. Each test writes a map as words, loads it and asks for points, with 0 as the answer
 * wherever no material applies. Refused files are told by the loaded flag and by one log line
 * each.
 */
#include <gtest/gtest.h>

#include "MapFileTest.h"
#include "battle/ColorAreaMap.h"

namespace {

using ColorAreaMapTest = MapFileTest;

// 4 columns by 3 rows, read over a picture of 40 x 20: a column is 10 px wide, a row 6.67 px high.
std::vector<uint8_t> threeRows() {
    // The header starts with the columns and rows. Each row is a list of pairs, start column then
    // material, closed by -1: the top row has material 2 from column 1 and 6 from column 3.
    return MapFileTest::words({4, 3, 0,
                               /* top */ 1, 2, 3, 6, -1,
                               /* middle */ 0, 1, -1,
                               /* bottom: no pair */ -1});
}

TEST_F(ColorAreaMapTest, MaterialsComeFromTheRowAndColumnOfThePoint) {
    writeFile("scene.map", threeRows());
    ColorAreaMap map("scene.map");
    ASSERT_TRUE(map.isLoaded());
    const engine::Size picture(40.f, 20.f);
    // x 29.9 is column 29.9 x 4 / 40 = 2.99, cut to 2, so the pair starting at 1 still holds; x 30
    // is column 3 and reaches the next pair. Rows count from the top: y 2 lies 18 down, 18 x 3 /
    // 20 = 2.7, which is row 2, the bottom one.
    const struct {
        float x, y;
        int material;
        const char* why;
    } cases[] = {
        {15.f, 19.f, 2, "exactly on the row's first start column"},
        {5.f, 19.f, 2, "left of the first start takes the first pair"},
        {29.9f, 19.f, 2, "the last start at or left of the column"},
        {30.f, 19.f, 6, "the second start"},
        {5.f, 10.f, 1, "the middle row"},
        {5.f, 2.f, 0, "a row without a pair"},
        {0.f, 10.f, 0, "left edge of the open rectangle"},
        {40.f, 10.f, 0, "right edge"},
        {5.f, 0.f, 0, "bottom edge"},
        {5.f, 20.f, 0, "top edge"},
        {-1.f, 10.f, 0, "outside"},
        // height - y = 13.5 is cut to 13 before scaling: 13 x 3 / 20 = 1.95, the middle row; the
        // uncut 13.5 would reach the bottom row.
        {5.f, 6.5f, 1, "the distance from the top is cut to whole pixels first"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(map.getPointData(picture, engine::Vec2(c.x, c.y)), c.material) << c.why;
    EXPECT_EQ(map.getPointData(engine::Size(), engine::Vec2(5.f, 5.f)), 0) << "a picture without size";
}

TEST_F(ColorAreaMapTest, ARowMayEndWhereTheDataEnds) {
    // The second row, 0 and 6, has no closing -1. On a picture 20 high, y 5 lies 15 down, 15 x 2 /
    // 20 = 1.5, so it reads that row; y 15 gives 0.5 and reads the first.
    writeFile("short.map", words({2, 2, 0, 0, 2, -1, 0, 6}));
    ColorAreaMap map("short.map");
    ASSERT_TRUE(map.isLoaded());
    EXPECT_EQ(map.getPointData(engine::Size(20.f, 20.f), engine::Vec2(5.f, 5.f)), 6);
    EXPECT_EQ(map.getPointData(engine::Size(20.f, 20.f), engine::Vec2(5.f, 15.f)), 2);
}

TEST_F(ColorAreaMapTest, FilesThatBreakTheLimitsAreRefusedWithOneLine) {
    // A million rows cannot fit in the one word that follows the header, and a row one column wide
    // cannot hold two pairs.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"no_width.map", words({0, 1, 0, 0, 1, -1})},
        {"no_rows.map", words({4, 0, 0})},
        {"rows_beyond_data.map", words({4, 1000000, 0, -1})},
        {"too_many_pairs.map", words({1, 1, 0, 0, 1, 5, 2, -1})},
        {"no_header.map", words({4, 1})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.clear();
        writeFile(c.name, c.bytes);
        ColorAreaMap map(c.name);
        EXPECT_FALSE(map.isLoaded());
        // A refused map can still be asked and answers 0 for a point inside the picture.
        EXPECT_EQ(map.getPointData(engine::Size(10.f, 10.f), engine::Vec2(5.f, 5.f)), 0);
        EXPECT_EQ(m_log.size(), 1u);
        EXPECT_EQ(loggedCount(c.name), 1);
    }
    // The loop's last line is still in the log here.
    m_log.clear();
    ColorAreaMap missing("missing.map");
    EXPECT_FALSE(missing.isLoaded());
    EXPECT_EQ(loggedCount("missing.map"), 1);
}

}  // namespace
