/*
 * Checks that LocalizedText looks up a key and puts one number into its text, and that a missing
 * key or an unsuitable text comes back unchanged. The table of texts drives fill and the two
 * holdsOne checks together, so they cannot drift apart.
 */
#include <gtest/gtest.h>

#include "DataTest.h"
#include "data/LocalizedText.h"

namespace {

using LocalizedTextTest = DataTest;

TEST_F(LocalizedTextTest, AKeyTheTableLacksShowsTheKey) {
    EXPECT_EQ(LocalizedText::get("text_ok"), "OK");
    EXPECT_EQ(LocalizedText::get("no_such_key"), "no_such_key");
    EXPECT_EQ(LocalizedText::format("no_such_key", 5), "no_such_key");
}

// Exactly one conversion of the value's kind is filled; any other text comes back as it is, so
// a text from the pack can never make printf read what was not passed.
TEST_F(LocalizedTextTest, OnlyATextWithExactlyOneConversionOfTheKindIsFilled) {
    const struct {
        const char* text;
        const char* withInt;     // fill(text, 7)
        const char* withDouble;  // fill(text, 2.5)
    } cases[] = {
        {"Lv. %d", "Lv. 7", "Lv. %d"},
        {"%02d left", "07 left", "%02d left"},
        {"%i%%", "7%", "%i%%"},
        {"100%% sure: %d", "100% sure: 7", "100%% sure: %d"},
        {"only $%.2f", "only $%.2f", "only $2.50"},
        {"%.0f more", "%.0f more", "2 more"},
        {"%g", "%g", "2.5"},
        {"no conversion", "no conversion", "no conversion"},
        {"%d and %d", "%d and %d", "%d and %d"},
        {"%d and %.2f", "%d and %.2f", "%d and %.2f"},
        {"%s", "%s", "%s"},
        {"%n", "%n", "%n"},
        {"%*d", "%*d", "%*d"},
        {"%999d", "%999d", "%999d"},
        {"ends in %", "ends in %", "ends in %"},
        {"%ld", "%ld", "%ld"},
    };
    // A doubled percent sign shrinks to one only when the text is filled: "%i%%" becomes "7%" for
    // an int but stays "%i%%" for a double. "%.0f" turns 2.5 into 2, as printf rounds an exact
    // half to the even digit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LocalizedText::fill(c.text, 7), c.withInt);
        EXPECT_EQ(LocalizedText::fill(c.text, 2.5), c.withDouble);
        // A text equal to its expected result was refused, so the expected flag follows from the
        // table: "Lv. %d" against "Lv. 7" gives true.
        EXPECT_EQ(LocalizedText::holdsOneInteger(c.text), std::string(c.withInt) != c.text);
        EXPECT_EQ(LocalizedText::holdsOneDouble(c.text), std::string(c.withDouble) != c.text);
    }
    EXPECT_EQ(LocalizedText::fill("%d", -2147483647 - 1), "-2147483648");
    // 1e300 has 301 digits before the point, then come the point and 99 decimals: 401 characters,
    // none cut off.
    EXPECT_EQ(LocalizedText::fill("%99.99f", 1e300).size(), 301u + 1u + 99u);
}

}  // namespace
