#include <gtest/gtest.h>

#include <string>

#include "MenuTest.h"
#include "data/LocalizationManager.h"
#include "menu/MenuText.h"

namespace {

using MenuTextTest = MenuTest;

// Every key the menu scene, the hub, the map, the briefing and the bars look up has its text in
// the pack's strings file.
TEST_F(MenuTextTest, EveryKeyOfTheHubHasItsText) {
    const char* const keys[] = {
        // the briefing
        "mission_rescue",
        "mission_description_rescue",
        "mission_survive",
        "mission_description_survive",
        "mission_boss",
        "mission_description_boss",
        "text_difficulty",
        "text_reward",
        "text_accept",
        // the top and bottom bars
        "text_shop",
        "level",
        "sale_text",
        "text_mail",
        "text_rank_2",
        "text_lottery",
        "daily_tasks",
        "text_weapon",
        "text_profile_blue",
        "text_locked",
        // the map and the navigator
        "area_lock",
        "wait_for_update",
        "quit_game",
        "text_ok",
    };
    for (const char* key : keys) {
        const char* text = LocalizationManager::getInstance()->getLocalizedString(key);
        ASSERT_NE(text, nullptr) << key;
        EXPECT_NE(std::string(text), "") << key;
    }
    // The formats take one number.
    EXPECT_EQ(MenuText::format("level", 7), "Lv. 7");
    EXPECT_EQ(MenuText::format("area_lock", 65), "Play 65 missions to open this area.");
}

// A text the strings file lacks is "", as a text and as a format; a text is never a printf
// format: only its first "%d" takes the number.
TEST_F(MenuTextTest, AMissingTextIsEmptyAndATextIsNoPrintfFormat) {
    EXPECT_EQ(MenuText::get("no_such_key"), "");
    EXPECT_EQ(MenuText::format("no_such_key", 3), "");
    struct Case {
        const char* format;
        const char* shown;
    };
    for (const Case& c :
         {Case{"%d left", "4 left"}, Case{"%d of %d", "4 of %d"}, Case{"100%% sure: %d", "100% sure: 4"},
          Case{"%s and %n", "%s and %n"}, Case{"ends in %", "ends in %"}, Case{"", ""}}) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(MenuText::formatText(c.format, 4), c.shown);
    }
}

}  // namespace
