/*
 * Covers the two layers behind the game's texts. XmlStringTable parses XML into a key-to-text
 * table, and LocalizationManager picks a string file by locale and looks keys up in it. The table
 * tests feed XML from memory, while the pack test asks the real string file for every key in a
 * list, so a key dropped from that file shows up here and not as a missing text on screen.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "DataTest.h"
#include "data/LocalizationManager.h"
#include "data/XmlStringTable.h"

namespace {

using LocalizationTest = DataTest;

TEST_F(LocalizationTest, TheFirstOccurrenceOfAKeyCounts) {
    XmlStringTable table;
    ASSERT_TRUE(table.loadText("<resources><a>A</a><b/><a>B</a><c>x &amp; y</c></resources>", "test"));
    ASSERT_NE(table.find("a"), nullptr);
    EXPECT_STREQ(table.find("a"), "A");
    // STREQ with "" tells an empty entry from an absent one: find gives a null pointer for an
    // unknown key, as for "d" below, and null does not equal "".
    EXPECT_STREQ(table.find("b"), "") << "an element without text gives an empty text";
    EXPECT_STREQ(table.find("c"), "x & y");
    EXPECT_EQ(table.find("d"), nullptr);
}

TEST_F(LocalizationTest, EntriesMayStandAtTheTopLevel) {
    XmlStringTable table;
    // Several elements without a common root are not a well-formed XML document, yet the loader
    // has to take them, with the same rule that the first "a" wins.
    ASSERT_TRUE(table.loadText("<a>A</a>\n<b>B</b>\n<a>C</a>", "test"));
    EXPECT_STREQ(table.find("a"), "A");
    EXPECT_STREQ(table.find("b"), "B");

    XmlStringTable single;
    ASSERT_TRUE(single.loadText("<forbidden_names>x,y</forbidden_names>", "test"));
    EXPECT_STREQ(single.find("forbidden_names"), "x,y");
}

TEST_F(LocalizationTest, ABrokenOrMissingFileLeavesTheTableEmptyAndUnloaded) {
    XmlStringTable table;
    // The inner element is never closed, so the parse fails as a whole and not even "a" is kept.
    EXPECT_FALSE(table.loadText("<resources><a>A</resources>", "broken.xml"));
    EXPECT_FALSE(table.isLoaded());
    EXPECT_EQ(table.find("a"), nullptr);
    EXPECT_TRUE(logged("OpenXMLError:"));
    EXPECT_TRUE(logged("of file:broken.xml"));

    // Without clearing, the message left by the broken text would satisfy the next check even if
    // loadFile logged nothing.
    m_log.clear();
    EXPECT_FALSE(table.loadFile("Resources.en/none.xml"));
    EXPECT_TRUE(logged("OpenXMLError:"));
    EXPECT_TRUE(table.loadText("<a>A</a>", "again"));  // a later load may succeed
    EXPECT_STREQ(table.find("a"), "A");
}

TEST_F(LocalizationTest, ThePackHoldsEveryKeyTheGameLooksUp) {
    LocalizationManager* texts = LocalizationManager::getInstance();
    std::vector<std::string> keys = {"text_ok",
                                     "cancel",
                                     "retry",
                                     "connecting_server",
                                     "quit_game",
                                     "loading",
                                     "default_user_name",
                                     "no_network_error",
                                     "connection_error",
                                     "error_params",
                                     "server_under_maintain",
                                     "apk_expired",
                                     "session_invalid",
                                     "other_error",
                                     "loading_desc_green",
                                     "loading_desc_red",
                                     "loading_desc_yellow",
                                     "loading_desc_purple",
                                     "loading_desc_z",
                                     "loading_desc_jump"};
    char key[32];
    for (int id = 1; id <= 16; ++id) {
        // The gun ids are padded to two digits, so id 1 asks for gun_name_01; the race and tip
        // keys below carry the bare number, as in loading_tips_1.
        std::snprintf(key, sizeof key, "gun_name_%02d", id);
        keys.push_back(key);
        std::snprintf(key, sizeof key, "gun_description_%02d", id);
        keys.push_back(key);
    }
    for (int race = 0; race < 18; ++race)
        keys.push_back("loading_zombie_" + std::to_string(race));
    for (int tip = 1; tip <= 11; ++tip)
        keys.push_back("loading_tips_" + std::to_string(tip));
    for (const std::string& name : keys) {
        const char* text = texts->getLocalizedString(name);
        // The null check has to be an ASSERT, since strlen on a null pointer would crash the test
        // run.
        ASSERT_NE(text, nullptr) << name;
        EXPECT_GT(std::strlen(text), 0u) << name;
    }
    EXPECT_EQ(texts->getLocalizedString("no_such_key"), nullptr);
    // EXPECT_EQ on two char pointers compares addresses, not letters, so this holds only if both
    // lookups return the same stored text.
    EXPECT_EQ(texts->getLocalizedString("gun_name_01"), texts->getLocalizedString("gun_name_01"))
        << "the same text stays in place";
    ASSERT_NE(texts->getForbiddenNamesStr(), nullptr);
}

TEST_F(LocalizationTest, EveryLanguageReadsTheEnglishStrings) {
    const struct {
        const char* locale;
        int index;
    } cases[] = {{"en_US", 0}, {"de_DE", 0}, {"zh_CN", 1}, {"zh_TW", 2}, {"zh-Hant", 2}, {"", 0}};
    // Locales that are not matched, the empty one included, fall back to index 0. Indexes 1 and 2
    // are told apart but lead to the same English file, so the index must stay within LOCALE_DIRS.
    for (const auto& c : cases) {
        const int index = LocalizationManager::languageIndexOf(c.locale);
        EXPECT_EQ(index, c.index) << c.locale;
        EXPECT_STREQ(LocalizationManager::LOCALE_DIRS[index], "Resources.en/strings.xml") << c.locale;
    }
}

}  // namespace
