/*
 * Checks decoding, counting, encoding and cutting of UTF-8 text, where malformed input must never
 * fail but gives one replacement character for each bad byte.
 */
#include "engine/labels/Utf8.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr char32_t BAD = utf8::REPLACEMENT;

TEST(Utf8Test, DecodesCharactersAndReplacesEachBadByte) {
    // Some texts are split in two because a hex escape takes in every hex digit after it: "\x80b"
    // would be read as a single escape.
    const struct {
        const char* what;
        std::string text;
        std::u32string codePoints;
    } cases[] = {
        {"ascii", "ab", U"ab"},
        {"two to four bytes", "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80", U"\u00E9\u65E5\U0001F600"},
        {"stray continuation",
         "a\x80"
         "b",
         {U'a', BAD, U'b'}},
        {"overlong slash", "\xC0\xAF", {BAD, BAD}},
        {"surrogate", "\xED\xA0\x80", {BAD, BAD, BAD}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {BAD, BAD, BAD, BAD}},
        {"cut short at the end", "a\xE6\x97", {U'a', BAD, BAD}},
        {"cut short by a new lead",
         "\xE6"
         "a",
         {BAD, U'a'}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8::decode(c.text), c.codePoints) << c.what;
        // The length has to agree with decode on malformed text too, so "\xC0\xAF" counts as 2.
        EXPECT_EQ(utf8::length(c.text), c.codePoints.size()) << c.what;
    }
    EXPECT_EQ(utf8::encode(U"\u00E9\u65E5\U0001F600"), "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80");
}

TEST(Utf8Test, CutsOnlyAtCharacterBoundaries) {
    const std::string text = "a\xC3\xA9\xF0\x9F\x98\x80";  // a, é, grinning face
    EXPECT_EQ(utf8::truncate(text, 0), "");
    // The limit counts characters, not bytes: 2 characters keep 1 + 2 = 3 bytes.
    EXPECT_EQ(utf8::truncate(text, 2), "a\xC3\xA9");
    EXPECT_EQ(utf8::truncate(text, 9), text);
    EXPECT_EQ(utf8::dropLast(text), "a\xC3\xA9");
    EXPECT_EQ(utf8::dropLast("a"), "");
    EXPECT_EQ(utf8::dropLast(""), "");
}

}  // namespace
