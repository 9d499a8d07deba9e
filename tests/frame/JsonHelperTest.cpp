/*
 * Checks that JsonHelper's readers fall back to the caller's default, or to an empty value, when a
 * field is absent, of another type or out of range. The field and node tests read one shared
 * sample document, while the first-child test parses small documents of its own.
 */
#include <gtest/gtest.h>

#include "frame/JsonHelper.h"

namespace {

const JsonNode& sample() {
    // Parsed on the first call and shared as const, so no test can change what another reads.
    // "big" exceeds a 32-bit int but fits 64 bits, "huge" fits a double but no float, and "hpText"
    // holds digits as text to show that a reader goes by type and does not parse.
    static const JsonNode node = JsonNode::parse(R"({
        "name": "zombie", "hp": 120, "speed": 1.75, "boss": true, "big": 5000000000, "neg": -3.9,
        "huge": 1e300, "wave": {"count": 3}, "races": [1, 2], "nothing": null, "hpText": "120"})");
    return node;
}

TEST(JsonHelperTest, FieldsWithDefaults) {
    const JsonNode& n = sample();
    EXPECT_EQ(JsonHelper::optString(n, "name"), "zombie");
    EXPECT_EQ(JsonHelper::optString(n, "hp"), "");  // wrong type: the empty text
    EXPECT_EQ(JsonHelper::optInt(n, "hp", -1), 120);
    EXPECT_EQ(JsonHelper::optInt(n, "hpText", -1), -1);
    EXPECT_EQ(JsonHelper::optInt(n, "speed", -1), 1);  // a fraction truncates toward zero
    EXPECT_EQ(JsonHelper::optInt(n, "neg", 0), -3);
    EXPECT_EQ(JsonHelper::optInt(n, "big", -1), -1);  // does not fit an int
    EXPECT_EQ(JsonHelper::optInt(n, "huge", -1), -1);
    EXPECT_EQ(JsonHelper::optLong(n, "big", -1), 5000000000LL);
    EXPECT_EQ(JsonHelper::optInt(n, "absent", 9), 9);
    EXPECT_FLOAT_EQ(JsonHelper::optFloat(n, "speed", 0.f), 1.75f);
    EXPECT_FLOAT_EQ(JsonHelper::optFloat(n, "hp", 0.f), 120.f);
    EXPECT_FLOAT_EQ(JsonHelper::optFloat(n, "name", 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(JsonHelper::optFloat(n, "huge", 0.5f), 0.5f);  // no float holds it
    EXPECT_FLOAT_EQ(JsonHelper::asFloat(n["races"][1], 0.f), 2.f);
    EXPECT_FLOAT_EQ(JsonHelper::asFloat(n["huge"], -1.f), -1.f);
    EXPECT_TRUE(JsonHelper::optBool(n, "boss", false));
    EXPECT_TRUE(JsonHelper::optBool(n, "hp", true));  // a number is not a flag
    EXPECT_FALSE(JsonHelper::optBool(n, "nothing", false));
}

TEST(JsonHelperTest, NodesAndArraysAreEmptyWhenMissingOrOfAnotherType) {
    const JsonNode& n = sample();
    EXPECT_EQ(JsonHelper::optInt(JsonHelper::optNode(n, "wave"), "count", 0), 3);
    EXPECT_TRUE(JsonHelper::optNode(n, "races").empty());
    // A missing node comes back as an empty object, not as null, so lookups can be chained as in
    // the "wave" line above without a check at each step.
    EXPECT_TRUE(JsonHelper::optNode(n, "absent").is_object());
    EXPECT_EQ(JsonHelper::optArray(n, "races").size(), 2u);
    EXPECT_TRUE(JsonHelper::optArray(n, "wave").empty());
    EXPECT_TRUE(JsonHelper::optArray(n, "wave").is_array());
    // Only objects have members.
    EXPECT_EQ(JsonHelper::optInt(JsonHelper::optArray(n, "races"), "0", -1), -1);
    EXPECT_EQ(JsonHelper::optString(JsonNode("text"), "name"), "");
}

TEST(JsonHelperTest, TheFirstChildWhenItIsAnObject) {
    const JsonNode list = JsonNode::parse(R"([{"id": 7}, {"id": 8}])");
    EXPECT_EQ(JsonHelper::optInt(JsonHelper::optFirstJSONNode(list), "id", 0), 7);
    // "b" is written before "a", so a node type that sorted its keys would give id 2 here.
    const JsonNode object = JsonNode::parse(R"({"b": {"id": 1}, "a": {"id": 2}})");
    EXPECT_EQ(JsonHelper::optInt(JsonHelper::optFirstJSONNode(object), "id", 0), 1);  // member order is kept
    // A first child that is a number, an empty array and a bare number each give null, unlike
    // optNode, which gives an empty object.
    EXPECT_TRUE(JsonHelper::optFirstJSONNode(JsonNode::parse("[1]")).is_null());
    EXPECT_TRUE(JsonHelper::optFirstJSONNode(JsonNode::array()).is_null());
    EXPECT_TRUE(JsonHelper::optFirstJSONNode(JsonNode(5)).is_null());
}

}  // namespace
