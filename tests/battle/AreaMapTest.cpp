/*
 * Checks how outline files are read into the cache, how a point is tested against an outline, and
 * how a map of several outlines picks one. Each test writes its own small files through the
 * fixture, loads them and looks outlines up by name. A line reads name:data{width,height}(x,y)...,
 * where the size may be left out.
 */
#include <gtest/gtest.h>

#include <string>

#include "MapFileTest.h"
#include "battle/AreaMap.h"
#include "battle/AreaMapCache.h"

namespace {

using AreaMapTest = MapFileTest;

// Shared by three tests. Besides plain outlines it holds a missing size, a repeated name, data
// above 255, stray blanks, and a valid line placed after the one that ends reading.
const char* const FIRST_FILE =
    "square:4{100,50}(0,0)(10,0)(10,10)(0,10)\n"
    "u_shape:7{30,30}(0,0)(30,0)(30,30)(20,30)(20,10)(10,10)(10,30)(0,30)\n"
    "no_size:6(0,0)(10,0)(10,10)\n"
    "shared:1{10,10}(0,0)(5,0)(5,5)\n"
    "shared:9{10,10}(0,0)(1,0)(1,1)\n"
    "byte:300 {8, 8} ( 1 , 1 ) (7,1) (7,7)\n"
    "this line has no colon and ends the file\n"
    "after_the_end:3{1,1}(0,0)(1,0)(1,1)\n";

TEST_F(AreaMapTest, OutlinesAreReadUpToTheFirstLineWithoutAColon) {
    writeFile("first.map", FIRST_FILE);
    // Repeats "shared" with data 2, so the value 1 expected below also shows that a later file
    // does not replace an outline.
    writeFile("second.map", "shared:2{10,10}(0,0)(9,0)(9,9)\nlate:5{2,2}(0,0)(2,0)(2,2)");
    ASSERT_TRUE(AreaMapCache::loadFile("first.map"));
    ASSERT_TRUE(AreaMapCache::loadFile("second.map"));
    EXPECT_TRUE(AreaMapCache::fileLoaded("first.map"));

    const AreaInfo* square = AreaMapCache::getByName("square");
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->getData(), 4);
    EXPECT_FLOAT_EQ(square->getReferenceWidth(), 100.f);
    EXPECT_FLOAT_EQ(square->getReferenceHeight(), 50.f);
    EXPECT_EQ(square->getVertices().size(), 4u);

    const AreaInfo* shared = AreaMapCache::getByName("shared");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->getData(), 1) << "the first outline of a name wins, within a file and across files";
    ASSERT_NE(AreaMapCache::getByName("late"), nullptr) << "the last line needs no line break";

    const AreaInfo* byte = AreaMapCache::getByName("byte");
    ASSERT_NE(byte, nullptr);
    // 300 is 256 + 44, so 44 remains.
    EXPECT_EQ(byte->getData(), 300 & 0xFF) << "the data is cut to a byte";
    EXPECT_EQ(byte->getVertices().size(), 3u) << "blanks between the numbers are skipped";

    const AreaInfo* noSize = AreaMapCache::getByName("no_size");
    ASSERT_NE(noSize, nullptr);
    EXPECT_FLOAT_EQ(noSize->getReferenceWidth(), 0.f);
    EXPECT_EQ(AreaMapCache::getByName("after_the_end"), nullptr);
    EXPECT_EQ(AreaMapCache::getByName("this line has no colon and ends the file"), nullptr);
}

TEST_F(AreaMapTest, TheEvenOddRuleHandlesConcaveOutlinesAndVertexRows) {
    writeFile("first.map", FIRST_FILE);
    AreaMapCache::loadFile("first.map");
    const AreaInfo* u = AreaMapCache::getByName("u_shape");
    ASSERT_NE(u, nullptr);
    // Counting edges to the right of a point: (5, 20) has x = 10, 20 and 30, an odd number, so it
    // is inside; (15, 20) has only 20 and 30, so it is outside. The vertex row y = 10 fits edges
    // that include their lower end and exclude their upper: the edge at x = 20 counts there, which
    // leaves (15, 10) outside with two crossings and (25, 10) inside with one.
    const struct {
        float x, y;
        bool inside;
        const char* why;
    } points[] = {
        {5.f, 20.f, true, "left arm"},      {25.f, 20.f, true, "right arm"},
        {15.f, 20.f, false, "the notch"},   {15.f, 5.f, true, "the bottom bar"},
        {25.f, 10.f, true, "a vertex row"}, {15.f, 10.f, false, "the notch's floor is open"},
        {35.f, 5.f, false, "outside"},      {15.f, 30.f, false, "the top row is open"},
    };
    for (const auto& p : points)
        EXPECT_EQ(u->contains(engine::Vec2(p.x, p.y)), p.inside) << p.why;
    EXPECT_FALSE(AreaInfo("empty", 1).contains(engine::Vec2())) << "no vertices, no inside";
}

TEST_F(AreaMapTest, AMapScalesPointsToItsReferenceSizeAndPrefersEarlierOutlines) {
    writeFile("first.map", FIRST_FILE);
    writeFile("frame.map",
              "weapon:1{100,50}(40,10)(60,10)(60,40)(40,40)\n"
              "head:4{100,50}(45,20)(55,20)(55,30)(45,30)\n"
              "body:6{50,25}(0,0)(50,0)(50,25)(0,25)\n");
    // Nothing else here loads frame.map, so the constructor has to fill the cache before names are
    // added.
    AreaMap map("frame.map");
    // The order of adding sets both index and priority: weapon is 0, head 1 and body 2, as the
    // missing name takes no index.
    map.addAreaInfo("weapon");
    map.addAreaInfo("not_there");
    map.addAreaInfo("head");
    map.addAreaInfo("body");
    EXPECT_EQ(map.getAreaCount(), 3u) << "missing names are skipped";
    EXPECT_EQ(map.getReferenceSize(), engine::Size(100.f, 50.f)) << "the first outline's size";

    int index = -1;
    // A sprite of 200 x 100: its centre is the reference (50, 25), where weapon and head overlap.
    EXPECT_EQ(map.getPointData(engine::Size(200.f, 100.f), engine::Vec2(100.f, 50.f), &index), 1);
    EXPECT_EQ(index, 0);
    // Scales to (5, 5), which misses weapon and head and falls in body.
    EXPECT_EQ(map.getPointData(engine::Size(200.f, 100.f), engine::Vec2(10.f, 10.f), &index), 6);
    EXPECT_EQ(index, 2);
    // Scales to (95, 47.5) by the map's size of 100 x 50, outside body. By body's own 50 x 25 it
    // would be (47.5, 23.75), inside, so this case shows that one size serves all outlines. A miss
    // also resets the index to 0, the same as a hit on the first outline; the data tells the two
    // apart.
    EXPECT_EQ(map.getPointData(engine::Size(200.f, 100.f), engine::Vec2(190.f, 95.f), &index), 0);
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(map.contains(engine::Size(200.f, 100.f), engine::Vec2(100.f, 50.f)));
    EXPECT_FALSE(map.contains(engine::Size(0.f, 100.f), engine::Vec2(0.f, 50.f))) << "a picture without size";

    AreaMapCache::loadFile("first.map");
    AreaMap unsized;
    unsized.addAreaInfo("no_size");
    // Without a picture size the point is taken directly in the outline's coordinates.
    EXPECT_TRUE(unsized.contains(engine::Vec2(8.f, 2.f)));
    EXPECT_FALSE(unsized.contains(engine::Size(10.f, 10.f), engine::Vec2(8.f, 2.f)))
        << "an outline without {w,h} cannot be scaled";

    engine::Vec2 vertex(-1.f, -1.f);
    EXPECT_TRUE(map.getVertex(0, 2, vertex));
    // Weapon's third vertex, in reference coordinates and not scaled to any picture.
    EXPECT_EQ(vertex, engine::Vec2(60.f, 40.f));
    // One past the end and one before the start, for the vertex number (weapon has 0 to 3) and for
    // the outline index (0 to 2).
    for (auto [outline, number] : {std::pair{0, 4}, {3, 0}, {-1, 0}, {0, -1}}) {
        engine::Vec2 kept(-1.f, -1.f);
        EXPECT_FALSE(map.getVertex(outline, number, kept)) << outline << ", " << number;
        EXPECT_EQ(kept, engine::Vec2(-1.f, -1.f)) << "the caller keeps its point";
    }
}

TEST_F(AreaMapTest, AFileWithATooLongNameOrNumberIsRefusedWhole) {
    // 127 characters is the longest name accepted and 128 the shortest refused, so the pair pins
    // the limit from both sides.
    const std::string longest(127, 'n');
    const std::string tooLong(128, 'n');
    const std::string longNumber(128, '1');
    writeFile("fits.map", longest + ":4{1,1}(0,0)(1,0)(1,1)\n");
    // The good line comes first on purpose: it is parsed before the bad one is met, and must still
    // not reach the cache.
    writeFile("long_name.map", "kept:4{1,1}(0,0)(1,0)(1,1)\n" + tooLong + ":4{1,1}(0,0)(1,0)(1,1)\n");
    writeFile("long_number.map", "also_kept:4{1,1}(0,0)(" + longNumber + ",0)(1,1)\n");

    EXPECT_TRUE(AreaMapCache::loadFile("fits.map"));
    EXPECT_NE(AreaMapCache::getByName(longest), nullptr);
    for (const char* file : {"long_name.map", "long_number.map"}) {
        m_log.clear();
        EXPECT_FALSE(AreaMapCache::loadFile(file)) << file;
        EXPECT_EQ(m_log.size(), 1u) << file;
        EXPECT_EQ(loggedCount(file), 1) << file;
        // Emptied so that the second load is judged alone: it must fail again without logging
        // anything.
        m_log.clear();
        EXPECT_FALSE(AreaMapCache::loadFile(file)) << "a refused file is not read again";
        EXPECT_TRUE(m_log.empty());
    }
    EXPECT_EQ(AreaMapCache::getByName("kept"), nullptr) << "nothing of a refused file is cached";
    EXPECT_EQ(AreaMapCache::getByName("also_kept"), nullptr);
    EXPECT_FALSE(AreaMapCache::loadFile("missing.map"));
}

}  // namespace
