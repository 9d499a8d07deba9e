/*
 * Launches the game to its hub, then checks that a list of text keys resolves to non-empty strings
 * through LocalizationManager. The list starts as fixed names and grows by numbered families built
 * in loops, so the lookups run over one vector after the launch has succeeded. Two keys that carry
 * a number also go through MenuText, where the exact finished text is compared.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "data/LocalizationManager.h"
#include "menu/MenuText.h"

namespace {

using HubExtrasTextTest = HubFixture;

// Every key the hub's extras look up has its text in the pack's strings file: the battle entry,
// the daily tasks and login bonus, the notices, the settings, the prize wheel, the profile with
// its gift code and achievements, and the slot machine.
TEST_F(HubExtrasTextTest, EveryKeyOfTheExtrasHasItsText) {
    std::vector<std::string> keys = {"multi_locked",
                                     "connection_error",
                                     "daily_tasks",
                                     "text_get_reward",
                                     "login_bonus",
                                     "bonus_day",
                                     "rate_title",
                                     "text_ok",
                                     "cancel",
                                     "update_confirm",
                                     "apk_expired",
                                     "setting_title",
                                     "pause_sound",
                                     "pause_music",
                                     "notification",
                                     "lottery_num_1",
                                     "lottery_num_10",
                                     "lottery_num_50",
                                     "lottery_num_100",
                                     "lottery_num_1000",
                                     "lottery_num_5000",
                                     "lottery_num_1w",
                                     "lottery_go",
                                     "lottery_reward",
                                     "lottery_x",
                                     "text_profile",
                                     "text_achievement",
                                     "exchange_code",
                                     "text_profile_blue",
                                     "text_achievement_blue",
                                     "level",
                                     "mission_kills",
                                     "critical_hits",
                                     "mission_headshots",
                                     "missions",
                                     "input_exchange_code",
                                     "exchange_code_failed",
                                     "achievement_gun",
                                     "slot_free",
                                     "slot_spin"};
    // One buffer serves every generated key. push_back copies it into a std::string, so the next
    // snprintf cannot change a key already stored. The longest result, such as
    // "daily_task_title_05", takes 19 characters and the terminator.
    char key[48];
    // The number is padded to two digits: task 1 gives "daily_task_title_01" and "daily_task_01".
    for (int task = 1; task <= 5; ++task) {
        std::snprintf(key, sizeof key, "daily_task_title_%02d", task);
        keys.push_back(key);
        std::snprintf(key, sizeof key, "daily_task_%02d", task);
        keys.push_back(key);
    }
    // Kills count from 1 to 10, so the last pair is "achievement_kill_10" and
    // "achievement_kill_10_d".
    for (int kill = 1; kill <= 10; ++kill) {
        std::snprintf(key, sizeof key, "achievement_kill_%02d", kill);
        keys.push_back(key);
        keys.push_back(std::string(key) + "_d");
    }
    // Buffs count from 0, unlike the kills, and run from "achievement_buff_00" to
    // "achievement_buff_07".
    for (int buff = 0; buff < 8; ++buff) {
        std::snprintf(key, sizeof key, "achievement_buff_%02d", buff);
        keys.push_back(key);
        keys.push_back(std::string(key) + "_d");
    }
    // Without a hub the test stops here instead of blaming the keys.
    ASSERT_NE(launch(), nullptr);
    for (const std::string& k : keys) {
        const char* text = LocalizationManager::getInstance()->getLocalizedString(k);
        // A null must end the test, because building a std::string from it below is undefined. An
        // empty text is a plain expectation, so the loop goes on and names every empty key it
        // meets.
        ASSERT_NE(text, nullptr) << k;
        EXPECT_NE(std::string(text), "") << k;
    }
    // The two that take a number, by substitution.
    EXPECT_EQ(MenuText::format("bonus_day", 5), "Day 5");
    // The whole string is compared, so a change of wording in the pack fails here as well as a
    // broken substitution.
    EXPECT_EQ(MenuText::format("level", 3), "Lv. 3");
}

}  // namespace
