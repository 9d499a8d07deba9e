/*
 * Checks that the JSON parser refuses text nested deeper than 64 levels and tells this apart from
 * a syntax error. Both give a discarded value, and the tooDeep flag says which of the two it was.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/files/BoundedJson.h"

namespace {

std::string nestedArrays(int levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

TEST(BoundedJsonTest, RefusesNestingPastTheLimitBeforeBuildingATree) {
    struct Case {
        int levels;
        bool refused;
    };
    // 64 is the deepest nesting accepted and 65 the first refused, so the two middle cases pin the
    // exact limit.
    for (const Case c : {Case{1, false}, Case{64, false}, Case{65, true}, Case{200000, true}}) {
        bool tooDeep = false;
        const auto root = engine::parseBoundedJson<nlohmann::ordered_json>(nestedArrays(c.levels), &tooDeep);
        EXPECT_EQ(root.is_discarded(), c.refused) << c.levels;
        EXPECT_EQ(tooDeep, c.refused) << c.levels;
    }
}

TEST(BoundedJsonTest, CountsObjectsAndArraysAlike) {
    std::string text;
    // 32 objects, each holding an array, make 64 levels, just at the limit. The extra array around
    // them below makes 65.
    for (int i = 0; i < 32; ++i) {
        text += "{\"a\":[";
    }
    text += "1";
    for (int i = 0; i < 32; ++i) {
        text += "]}";
    }
    EXPECT_FALSE(engine::parseBoundedJson<nlohmann::json>(text).is_discarded());
    EXPECT_TRUE(engine::parseBoundedJson<nlohmann::json>("[" + text + "]").is_discarded());
}

TEST(BoundedJsonTest, KeepsMemberOrderAndTellsSyntaxErrorsApart) {
    const auto root =
        engine::parseBoundedJson<nlohmann::ordered_json>("{\"z\":1,\"a\":[true,{\"k\":\"v\"}]}");
    ASSERT_FALSE(root.is_discarded());
    EXPECT_EQ(root.dump(), "{\"z\":1,\"a\":[true,{\"k\":\"v\"}]}");

    // Starts as true, so the check below proves that the parser resets the flag on a syntax error.
    bool tooDeep = true;
    EXPECT_TRUE(engine::parseBoundedJson<nlohmann::json>("{\"a\":", &tooDeep).is_discarded());
    EXPECT_FALSE(tooDeep);
}

}  // namespace
