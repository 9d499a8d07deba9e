/*
 * Pins down the text, number, random and device helpers of Utils by example, mostly on edge cases
 * such as empty text, wrong counts and values out of range. The random helpers share one source of
 * draws, which can be seeded or replaced; the tests that replace it or the log sink put the
 * default back, since both outlive a test. The device helpers are answered by a recording Java
 * backend.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "frame/Utils.h"
#include "net/platform/JniUtils.h"
#include "platform/testing/RecordingJavaBackend.h"

namespace {

// Turns two hex digits at a time into one byte, so "c3a9" gives two bytes. The bound i + 1 leaves
// out an odd last digit, and a pair that does not start with a hex digit makes stoi throw.
std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

TEST(UtilsTest, Base64MatchesCoreutilsBothWays) {
    std::ifstream fixture(BC_FIXTURE_DIR "/base64_vectors.txt");
    ASSERT_TRUE(fixture.good());
    std::string hex, encoded;
    int checked = 0;
    while (fixture >> hex >> encoded) {
        // A dash stands for empty text in either column, because >> skips blanks and cannot read
        // an empty field.
        const std::string bytes = hex == "-" ? "" : fromHex(hex);
        if (encoded == "-") encoded.clear();
        EXPECT_EQ(Utils::base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()),
                  encoded)
            << hex;
        EXPECT_EQ(Utils::base64Decode(encoded), bytes) << encoded;
        EXPECT_EQ(Utils::base64ToUtf8(Utils::Utf8ToBase64(bytes)), bytes);
        ++checked;
    }
    // Without this, a fixture that opens but holds no pairs would pass with nothing checked.
    EXPECT_GT(checked, 10);
}

TEST(UtilsTest, Base64DecodingStopsAtTheFirstCharacterOutsideTheAlphabet) {
    struct Case {
        const char* text;
        const char* decoded;
    };
    // Four characters carry three bytes. In "Zm 9v" the space ends the data after "Zm", whose 12
    // bits hold one whole byte, "f"; the 4 bits left over are dropped.
    const Case cases[] = {
        {"Zm9v\nYmFy", "foo"},  // a line break ends the data
        {"Zm9vYmFy=Zm9v", "foobar"},
        {"Zm9vYg", "foob"},    // a group of two: one byte
        {"Zm9vYmE", "fooba"},  // a group of three: two bytes
        {"Zm9vY", "foo"},      // one lone character makes no byte
        {"Zm 9v", "f"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utils::base64Decode(c.text), c.decoded) << c.text;
}

TEST(UtilsTest, SplittingKeepsInnerEmptyPiecesAndAppends) {
    std::vector<std::string> list = {"kept"};
    // The piece after the last separator is dropped when empty, while the one between two
    // separators stays, as does the one before a leading separator further down.
    Utils::SeperateString("a,,b,", ',', list);
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "a", "", "b"}));
    std::vector<std::string> none;
    Utils::SeperateString("", ',', none);
    EXPECT_TRUE(none.empty());
    Utils::SeperateString(",x", ',', none);
    EXPECT_EQ(none, (std::vector<std::string>{"", "x"}));
}

TEST(UtilsTest, StringToIntArrayFillsWhatBothHaveAndLogsAMismatch) {
    std::vector<std::string> lines;
    engine::setLogSink([&](const char*, const std::string& line) { lines.push_back(line); });
    int values[3] = {7, 7, 7};
    // Two pieces for three slots: the third slot keeps its 7 and one line is logged.
    Utils::stringToIntArray("1,2", ',', values, 3);
    EXPECT_EQ(lines, (std::vector<std::string>{"size doesn't match!"}));
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 2);
    EXPECT_EQ(values[2], 7);
    lines.clear();
    int two[2] = {0, 0};
    // Three pieces for two slots: the 9 is left out and the mismatch is logged. The matching call
    // after it adds no line, so the count stays at 1.
    Utils::stringToIntArray("12abc,x,9", ',', two, 2);  // atoi: leading digits, 0 when none
    EXPECT_EQ(two[0], 12);
    EXPECT_EQ(two[1], 0);
    EXPECT_EQ(lines.size(), 1u);
    Utils::stringToIntArray("-4,5", ',', two, 2);
    EXPECT_EQ(two[0], -4);
    EXPECT_EQ(lines.size(), 1u);
    // The sink captures the local lines by reference, so it must be taken out before the test
    // returns.
    engine::setLogSink(nullptr);
}

TEST(UtilsTest, Utf8CountsAndCutsWholeCharacters) {
    const std::string three = "\xc3\xa9\xc3\xa8\xc3\xaa";  // three two-byte characters
    EXPECT_EQ(Utils::utf8Strlen(three), 3);
    EXPECT_EQ(Utils::utf8Substr(three, 2), three.substr(0, 4));
    EXPECT_EQ(Utils::utf8Substr(three, 3), three);
    // A count beyond the end gives the whole text.
    EXPECT_EQ(Utils::utf8Substr(three, 9), three);
    EXPECT_EQ(Utils::utf8Substr(three, 0), "");
    // The literal is split before the b because a \x escape takes in all the hex digits that
    // follow it, and b is one.
    const std::string mixed =
        "a\xe5\x83\xb5\xf0\x9f\xa7\x9f"
        "b";  // 1, 3, 4 and 1 bytes
    EXPECT_EQ(Utils::utf8Strlen(mixed), 4);
    // The first three characters take 1 + 3 + 4 = 8 bytes.
    EXPECT_EQ(Utils::utf8Substr(mixed, 3), mixed.substr(0, 8));
}

TEST(UtilsTest, RoundTakesHalvesAwayFromZero) {
    struct Case {
        float value;
        int expected;
    };
    // 0.49999997f is the largest float below 0.5; adding 0.5 to it in float arithmetic gives 1, so
    // rounding by that sum would go wrong here. Values beyond the range of int stop at its ends,
    // and NAN gives INT_MIN.
    const Case cases[] = {{2.5f, 3},        {-2.5f, -3}, {2.49f, 2},       {-2.49f, -2},      {0.f, 0},
                          {0.49999997f, 0}, {-0.5f, -1}, {1e10f, INT_MAX}, {-1e10f, INT_MIN}, {NAN, INT_MIN}};
    for (const Case& c : cases)
        EXPECT_EQ(Utils::round(c.value), c.expected) << c.value;
}

TEST(UtilsTest, NumbersAndPathsAsText) {
    EXPECT_EQ(Utils::itoa(-42), "-42");
    EXPECT_EQ(Utils::ltoa(-9000000000L), "-9000000000");
    EXPECT_EQ(Utils::ftoa(1.f / 3.f), "0.333333");
    // The highest byte comes first: 0xFFFFFFFE is -2 in two's complement.
    const uint8_t bytes[] = {0xFF, 0xFF, 0xFF, 0xFE};
    EXPECT_EQ(Utils::fbtoi(bytes), -2);
    EXPECT_EQ(Utils::GetPicNameFromPath("Images/ui/button.png"), "button.png");
    EXPECT_EQ(Utils::GetPicNameFromPath("button.png"), "button.png");
    EXPECT_EQ(Utils::GetPicNameFromPath("Images/"), "");
    EXPECT_EQ(Utils::GetLast2SegementsFromPath("a/b/c.png"), "b/c.png");
    EXPECT_EQ(Utils::pngFileNameToPlist("ui/menu.png"), "ui/menu.plist");
    // Just the last extension is replaced, so the ".v2" stays.
    EXPECT_EQ(Utils::plistFileNameToPNG("menu.v2.plist"), "menu.v2.png");
    std::string text = "aaa";
    Utils::StringReplace(text, "a", "aa");  // goes on after each replacement: no endless loop
    EXPECT_EQ(text, "aaaaaa");
    // An empty search text changes nothing.
    Utils::StringReplace(text, "", "x");
    EXPECT_EQ(text, "aaaaaa");
    // A missing text gives the size of the vector, here 2, so a caller must compare before using
    // the result as an index. With duplicates the first one counts.
    EXPECT_EQ(Utils::getStringIdxInVector("c", {"a", "b"}), 2u);
    EXPECT_EQ(Utils::getStringIdxInVector("b", {"a", "b", "b"}), 1u);
}

TEST(UtilsTest, RandomHelpersStayInTheirRanges) {
    for (int i = 0; i < 200; ++i) {
        const int value = Utils::random(-3, 3);
        EXPECT_GE(value, -3);
        EXPECT_LE(value, 3);
    }
    EXPECT_EQ(Utils::random(5, 5), 5);
    EXPECT_GE(Utils::random(INT_MIN, INT_MAX), INT_MIN);  // the whole range does not overflow
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(Utils::randomHit(1.f));
    // The rate is below 0 because a rate of 0 can still hit, when the draw is exactly 0.
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(Utils::randomHit(-0.1f));

    // After sorting, the ten draws are 0 to 9 once each, so no number is repeated or left out.
    std::vector<int> drawn = Utils::getRandomNumbers(10, 10);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The result is as long as the smaller argument: 3 here, and 2 for (4, 2) in the scripted
    // test.
    EXPECT_EQ(Utils::getRandomNumbers(3, 5).size(), 3u);
}

TEST(UtilsTest, ASeedRepeatsEveryDraw) {
    // Goes through all the random helpers in a fixed order, so one that drew from a source of its
    // own would break the comparison.
    const auto draws = [] {
        std::vector<long> values;
        values.push_back(Utils::random(0, 1000000));
        values.push_back(Utils::randomHit(0.5f) ? 1 : 0);
        values.push_back(static_cast<long>(Utils::randomFraction() * 1e9));
        for (int n : Utils::getRandomNumbers(6, 3))
            values.push_back(n);
        values.push_back(Utils::nextRandom());
        return values;
    };
    Utils::seedRandom(1234);
    const std::vector<long> first = draws();
    Utils::seedRandom(1234);
    EXPECT_EQ(draws(), first);
    srand48(1234);  // the same stream as the C library's
    // Both ends of the range count, so 0 to 1000000 has 1000001 values and the draw is taken
    // modulo that.
    EXPECT_EQ(first[0], lrand48() % 1000001);
}

TEST(UtilsTest, AScriptedSourceDecidesTheDraws) {
    // The calls below use these values in order, one for each number drawn. A helper that drew
    // once more or once less would shift the values for those after it.
    std::vector<long> script = {7, 0, 2147483647, 1073741824, 5, 1};
    std::size_t next = 0;
    Utils::setRandomSource([&] { return script[next++ % script.size()]; });
    EXPECT_EQ(Utils::random(10, 14), 12);       // 10 + 7 mod 5
    EXPECT_TRUE(Utils::randomHit(0.f));         // 0 / 2^31 = 0
    // (2^31 - 1) / 2^31 is about 0.9999999995, which is above the rate, so it misses.
    EXPECT_FALSE(Utils::randomHit(0.999999f));  // just below 1
    EXPECT_DOUBLE_EQ(Utils::randomFraction(), 0.5);
    EXPECT_EQ(Utils::getRandomNumbers(4, 2),
              (std::vector<int>{0, 1}));  // 5 / 2^31, then 1 / 2^31 of the rest
    Utils::setRandomSource(nullptr);
    Utils::seedRandom(99);
    const long drawn = Utils::nextRandom();
    srand48(99);
    EXPECT_EQ(drawn, lrand48()) << "an empty source restores lrand48";
}

TEST(UtilsTest, DeviceTextsComeFromTheActivity) {
    auto java = std::make_shared<platform::RecordingJavaBackend>();
    platform::ScopedJavaBackend scope(java);
    // The JNI signature of a method without arguments that returns a String. The backend's answers
    // are set by class, method name and signature, so these must match what Utils asks for.
    const char* S = "()Ljava/lang/String;";
    const std::string activity = JniUtils::ACTIVITY_CLASS_NAME;
    EXPECT_EQ(activity, "com/varnholde/brindlecaskorn/GameActivity");
    java->answer(activity, "getDeviceID", S, platform::JavaValue("dev-1"));
    java->answer(activity, "getDeviceType", S, platform::JavaValue("Pixel"));
    java->answer(activity, "getOsVersion", S, platform::JavaValue("14"));
    java->answer(activity, "getLocale", S, platform::JavaValue("fr_FR"));
    java->answer(activity, "getAppVersionCode", S, platform::JavaValue("57"));
    java->answer(activity, "getNewGUID", S, platform::JavaValue("guid-9"));
    std::vector<std::string> lines;
    engine::setLogSink([&](const char*, const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(Utils::getDeviceID(), "dev-1");
    EXPECT_EQ(Utils::getDeviceType(), "Pixel");
    EXPECT_EQ(Utils::getOSVersin(), "14");
    EXPECT_EQ(Utils::getLocale(), "fr_FR");
    EXPECT_EQ(Utils::getAppVersionStr(), "57");
    EXPECT_EQ(Utils::getNewGUID(), "guid-9");
    engine::setLogSink(nullptr);
    // One line for six calls: getNewGUID logs its result and the other getters log nothing.
    EXPECT_EQ(lines, (std::vector<std::string>{"new guid:guid-9"}));
    // No answer was set for this one. The expected text is the activity's class path without its
    // last part, with dots for slashes.
    EXPECT_EQ(Utils::getPackageName(), "com.varnholde.brindlecaskorn");

    java->forget(activity, "getDeviceID", S);
    EXPECT_EQ(Utils::getDeviceID(), "");  // a missing method gives the empty text
}

}  // namespace
