/*
 * Writes small map files, loads them and checks which x range each y falls on, then that a
 * malformed or missing file yields no map. The refusals are counted through the captured log,
 * which has to be emptied between files.
 */
#include <gtest/gtest.h>

#include "MapFileTest.h"
#include "battle/BorderMap.h"

namespace {

using BorderMapTest = MapFileTest;

TEST_F(BorderMapTest, RowsAreCountedFromTheBottomAndClampedAtBothEnds) {
    // The top row (y = 3) first; the bottom row's max lies below its min.
    writeFile("road.map", words({999, 3, 10, 20, 30, 40, 50, 5}));
    auto border = BorderMap::create("road.map");
    ASSERT_TRUE(border);
    // The count is the second word; the 999 before it plays no part in the rows.
    EXPECT_EQ(border->getRowCount(), 3);
    const struct {
        int y, min, max;
    } rows[] = {{3, 10, 20}, {2, 30, 40}, {1, 50, 5}, {4, 10, 20}, {1000, 10, 20}, {0, 50, 5}, {-7, 50, 5}};
    // y 4 and 1000 land on the top pair, 0 and -7 on the bottom one, so a y outside the map still
    // gets a range.
    for (const auto& row : rows) {
        EXPECT_EQ(border->getMinX(row.y), row.min) << "y " << row.y;
        EXPECT_EQ(border->getMaxX(row.y), row.max) << "y " << row.y;
    }
    EXPECT_TRUE(border->contains(engine::Vec2(10.f, 3.9f))) << "y is cut to its whole part";
    EXPECT_TRUE(border->contains(engine::Vec2(20.f, 3.f)));
    EXPECT_FALSE(border->contains(engine::Vec2(25.f, 3.f)));
    EXPECT_FALSE(border->contains(engine::Vec2(50.f, 1.f))) << "max < min admits no x";
    EXPECT_FALSE(border->contains(engine::Vec2(5.f, 1.f)));
}

TEST_F(BorderMapTest, FilesThatBreakTheLimitsAreRefusedWithOneLine) {
    // The size must match the row count exactly: three rows with two pairs are refused, and so is
    // one word or a single byte after the last pair.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"no_rows.map", words({0, 0})},
        {"negative_rows.map", words({0, -2, 1, 2})},
        {"fewer_pairs.map", words({0, 3, 1, 2, 3, 4})},
        {"data_beyond.map", words({0, 1, 1, 2, 3})},
        {"half_word_beyond.map",
         [] {
             auto bytes = MapFileTest::words({0, 1, 1, 2});
             bytes.push_back(7);
             return bytes;
         }()},
        {"no_header.map", words({0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each file, so that the size of 1 below counts this file's line alone.
        m_log.clear();
        writeFile(c.name, c.bytes);
        EXPECT_FALSE(BorderMap::create(c.name));
        EXPECT_EQ(m_log.size(), 1u);
        EXPECT_EQ(loggedCount(c.name), 1);
    }
    EXPECT_FALSE(BorderMap::create("missing.map"));
    BorderMap empty;
    EXPECT_FALSE(empty.contains(engine::Vec2(0.f, 1.f))) << "a map without rows admits nothing";
}

}  // namespace
