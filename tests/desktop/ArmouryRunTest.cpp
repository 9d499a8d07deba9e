#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "peers/HttpPeer.h"
#include "platform/desktop/PreferenceStore.h"
#include "support/DataFolder.h"
#include "support/RunnerProcess.h"
#include "support/ScreenshotColours.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::meanOf;
using testing_support::near;
using testing_support::readFile;
using testing_support::Rgb;

// The pictures' placeholder colours (resources/frames.txt).
const Rgb SILENCER{0xa8, 0xb0, 0xba}, LIT_STAR{0xff, 0xd0, 0x20}, GREY_STAR{0x70, 0x70, 0x70};
const Rgb BUFF_2{0xc0, 0xc0, 0x40};

// The closing run of the armoury: a data folder prepared through the desktop preference store
// (1000 diamonds, the menu tutorials finished), two headless runs on it. Run 1 unlocks gun 2 for
// diamonds, upgrades it for cash and holds its ammunition button; then from a briefing puts it
// into the loadout's box 0 through the armoury, buys and equips buff 2 and buys a pack of three
// grenades. Run 2 shows the same. After each run the stored profile holds all of it.
class ArmouryRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(data());
        {
            platform::PreferenceStore store(data() + "/preferences.json");
            store.setInt("prefs_key_coins", 1000);
            for (const char* key : {"prefs_key_guide_equip", "prefs_key_guide_mission",
                                    "prefs_key_guide_ammo", "prefs_key_guide_battle_intro"})
                store.setBool(key, true);
            ASSERT_TRUE(store.flush());
        }
        // The runner's local game server on a port of this run's own.
        testing_support::writeSettings(
            data(), testing_support::gameServerSettings(testing_support::HttpPeer::closedPort()));
    }
    std::string data() const { return m_dir.file("data"); }
    std::string shot(const std::string& name) const { return m_dir.file(name + ".png"); }
    int run(const std::string& script, std::string& output) {
        std::ofstream(m_dir.file("steps.txt")) << script;
        const testing_support::RunResult result = testing_support::runRunner(
            {"--headless", "--script", m_dir.file("steps.txt"), "--data-dir", data(), "--seed", "3"},
            m_dir.file("output.txt"));
        output = result.output;
        return result.exitCode;
    }
    nlohmann::json stored() const {
        const nlohmann::json file =
            nlohmann::json::parse(readFile(data() + "/preferences.json"), nullptr, false);
        nlohmann::json values = nlohmann::json::object();
        if (file.is_object() && file.contains("values"))
            for (const auto& [key, entry] : file["values"].items())
                values[key] = entry["value"];
        return values;
    }
    // What the profile holds after run 1, run 1's cash worked out from the tuning data: the login
    // bonus, the upgrade to level 1 and the magazines held in.
    void expectTheProfile() {
        const nlohmann::json values = stored();
        const nlohmann::json tuning =
            nlohmann::json::parse(readFile(std::string(BC_SOURCE_DIR) + "/resources/data/game.json"));
        const nlohmann::json& pistol = tuning["weapon"]["2"];
        EXPECT_EQ(values.value("prefs_key_gun_unlocked_2", false), true);
        EXPECT_EQ(values.value("prefs_key_gun_level_2", -1), 1);
        EXPECT_EQ(values.value("prefs_key_selected_gun_index_0", -1), 2);
        EXPECT_EQ(values.value("prefs_key_buff_2", -1), 1);
        EXPECT_EQ(values.value("prefs_key_equip_buff_0", -1), 2);
        EXPECT_EQ(values.value("prefs_key_grenade", -1), 2 + 3);
        EXPECT_EQ(values.value("prefs_key_coins", -1), 1000 - 20 - 500 - 65);
        const int bullets = values.value("prefs_key_gun_bullet_2", 0);
        const int magazineSize = pistol["magazine_size"][1];
        ASSERT_GT(bullets, 0);
        EXPECT_EQ(bullets % magazineSize, 0);
        const int magazines = bullets / magazineSize;
        EXPECT_GE(magazines, 3) << "held 25 frames: two repeats and the release";
        const int loginBonus = 2500;  // day 1 of the streak
        const int cash = 20000 + loginBonus - pistol["cash"][1].get<int>() -
                         magazines * pistol["magazine_price"].get<int>();
        EXPECT_EQ(values.value("prefs_key_cash", -1), cash);
    }
    // Gun 2 in the armoury with its level-1 part (the silencer, left of its base) and one lit star
    // in its cell, `cellX` the cell's left edge; the loadout with buff 2 in slot 0.
    void expectTheScreens(const std::string& armoury, int cellX, const std::string& loadout) {
        EXPECT_TRUE(near(meanOf(armoury, 180, 197, 40, 2), SILENCER));
        EXPECT_TRUE(near(meanOf(armoury, cellX + 123, 471, 16, 6), LIT_STAR));
        EXPECT_TRUE(near(meanOf(armoury, cellX + 153, 471, 16, 6), GREY_STAR));
        EXPECT_TRUE(near(meanOf(loadout, 524, 280, 20, 16), BUFF_2));
    }

    testing_support::TempDir m_dir;
};

TEST_F(ArmouryRunTest, GunTwoUnlockedUpgradedAndEquippedWithABuffAndGrenadesStaysSo) {
    // The hub opens the login bonus on the day's first run: claimed (day 1's cash).
    const std::string script1 =
        "wait 60\ntap 642 184\nsettle\nwait 40\n"
        // The armoury: gun 2's cell, unlock, upgrade, the ammunition held.
        "tap 280 29\nwait 30\ntap 520 200\nwait 30\ntap 420 183\nwait 40\n"
        "tap 380 78\nwait 40\ndrag 420 183 420 183 25\nwait 10\nshot " +
        shot("armoury1") +
        "\nback\nwait 40\n"
        // A briefing, the loadout; box 0's change to gun 2 through the armoury.
        "tap 237 252\nwait 30\ntap 757 133\nwait 40\n"
        "tap 390 390\nwait 30\ntap 520 185\nwait 30\ntap 380 303\nwait 40\n"
        // Buff 2 bought and equipped; three grenades.
        "tap 327 185\nwait 10\ntap 620 82\nwait 30\ntap 392 230\nwait 30\n"
        "tap 710 82\nwait 40\ntap 901 438\nwait 30\ntap 502 288\nwait 40\nshot " +
        shot("loadout1") + "\nquit\n";
    std::string output;
    ASSERT_EQ(run(script1, output), 0) << output;
    expectTheProfile();
    // The list from its start: gun 2's cell second.
    expectTheScreens(shot("armoury1"), 315, shot("loadout1"));

    // The same day: no login bonus. The armoury opens on the loadout's first gun now that its badge
    // was seen: gun 2, the list scrolled to it.
    const std::string script2 =
        "wait 60\n"
        "tap 280 29\nwait 40\nshot " +
        shot("armoury2") +
        "\nback\nwait 40\n"
        "tap 237 252\nwait 30\ntap 757 133\nwait 60\nshot " +
        shot("loadout2") + "\nquit\n";
    ASSERT_EQ(run(script2, output), 0) << output;
    expectTheProfile();
    expectTheScreens(shot("armoury2"), 315 - 225, shot("loadout2"));
}

}  // namespace
