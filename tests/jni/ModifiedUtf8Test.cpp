/*
 * Checks the conversion between standard UTF-8 and the modified form that JNI uses, in both
 * directions. One table holds valid texts that must survive the round trip, the other malformed
 * bytes with the result expected from each direction.
 */
#include <gtest/gtest.h>

#include "platform/jni/ModifiedUtf8.h"

namespace {

using platform::fromModifiedUtf8;
using platform::toModifiedUtf8;

// One text in both encodings. A character above U+FFFF becomes two surrogates of three bytes each:
// U+1F9DF splits into D83E and DDDF, written ED A0 BE and ED B7 9F.
struct Encoding {
    const char* name;
    std::string standard;
    std::string modified;
};

// Texts the two encodings write the same way, and the two ways they differ.
const Encoding ROUND_TRIPS[] = {
    {"empty", "", ""},
    {"ascii", "prefs_key_cash", "prefs_key_cash"},
    {"two bytes", "Zo\xC3\xAB", "Zo\xC3\xAB"},
    {"three bytes", "\xE5\x90\x8D\xE5\xAD\x97", "\xE5\x90\x8D\xE5\xAD\x97"},
    {"largest three-byte character", "\xEF\xBF\xBF", "\xEF\xBF\xBF"},
    {"NUL", std::string("a\0b", 3),
     "a\xC0\x80"
     "b"},
    {"emoji as surrogates", "\xF0\x9F\xA7\x9F", "\xED\xA0\xBE\xED\xB7\x9F"},
    {"first character past the basic plane", "\xF0\x90\x80\x80", "\xED\xA0\x80\xED\xB0\x80"},
    {"last character", "\xF4\x8F\xBF\xBF", "\xED\xAF\xBF\xED\xBF\xBF"},
};

TEST(ModifiedUtf8Test, ConvertsBothWays) {
    for (const auto& c : ROUND_TRIPS) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toModifiedUtf8(c.standard), c.modified);
        EXPECT_EQ(fromModifiedUtf8(c.modified), c.standard);
    }
}

// Malformed input never reaches the virtual machine, and never comes back, as raw bytes.
TEST(ModifiedUtf8Test, MalformedBytesBecomeTheReplacementCharacter) {
    const std::string R = "\xEF\xBF\xBD";
    // The two directions have separate results because input can be malformed in just one of them:
    // C0 80 is overlong in standard text but is NUL in modified text. The number of replacements
    // matters too: the cut-off E5 90 gives two, a whole encoded surrogate gives one.
    const struct {
        const char* name;
        std::string input;
        std::string standardToModified;
        std::string modifiedToStandard;
    } cases[] = {
        {"stray continuation byte",
         "a\x80"
         "b",
         "a" + R + "b", "a" + R + "b"},
        {"cut-off sequence at the end", "a\xE5\x90", "a" + R + R, "a" + R + R},
        {"lead byte followed by ascii",
         "\xC3"
         "a",
         R + "a", R + "a"},
        {"invalid lead byte", "\xFF", R, R},
        {"overlong NUL in standard text", "\xC0\x80", R, std::string(1, '\0')},
        {"encoded surrogate in standard text", "\xED\xA0\xBE", R, R},
        {"four bytes in modified text", "\xF0\x9F\xA7\x9F", "\xED\xA0\xBE\xED\xB7\x9F", R},
        {"lone low surrogate", "\xED\xB7\x9F", R, R},
        {"high surrogate without its low one",
         "\xED\xA0\xBE"
         "a",
         R + "a", R + "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toModifiedUtf8(c.input), c.standardToModified);
        EXPECT_EQ(fromModifiedUtf8(c.input), c.modifiedToStandard);
    }
}

}  // namespace
