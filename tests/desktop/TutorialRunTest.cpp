#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
using testing_support::readFile;
using testing_support::Rgb;

bool differ(const std::string& a, const std::string& b, int x, int y, int w, int h) {
    const Rgb one = meanOf(a, x, y, w, h), two = meanOf(b, x, y, w, h);
    return std::abs(one.r - two.r) + std::abs(one.g - two.g) + std::abs(one.b - two.b) > 6;
}

// Blue above red: the boy's picture; red above blue: the girl's (resources/frames.txt).
bool boyAt(const std::string& png, int x, int y) {
    const Rgb c = meanOf(png, x, y, 20, 20);
    return c.b > c.r + 20;
}
bool girlAt(const std::string& png, int x, int y) {
    const Rgb c = meanOf(png, x, y, 20, 20);
    return c.r > c.b + 20;
}

// Two taps in the middle: the first completes a figure step's text, the second moves on.
const std::string NEXT = "tap 512 307\nwait 5\ntap 512 307\n";

// Headless runs of the tutorials and the story dialogues, each on a data folder of its own, as a
// player starts the game: the runner's local game and battle server on a port of this run's own,
// the player registered and logged in before the first frame.
class TutorialRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::writeSettings(
            data(), testing_support::localServerSettings(testing_support::HttpPeer::closedPort()));
    }
    std::string data() const { return m_dir.file("data"); }
    std::string shot(const std::string& name) const { return m_dir.file(name + ".png"); }
    std::string shotStep(const std::string& name) const { return "shot " + shot(name) + "\n"; }
    // A returning player's profile, and more, through the desktop preference store.
    void writeProfile(const std::vector<std::pair<std::string, int>>& ints) {
        platform::PreferenceStore store(data() + "/preferences.json");
        for (const char* key :
             {"prefs_key_guide_equip", "prefs_key_guide_mission", "prefs_key_guide_ammo",
              "prefs_key_guide_battle_intro", "prefs_key_guide_grenade", "prefs_key_guide_aid",
              "prefs_key_guide_overheat", "prefs_key_guide_shot_head", "prefs_key_guide_switch",
              "prefs_key_daily_reward_achieved"})
            store.setBool(key, true);
        store.setInt("prefs_key_last_year", 9999);
        store.setInt("prefs_key_last_day", 1);
        for (const auto& [key, value] : ints)
            store.setInt(key, value);
        ASSERT_TRUE(store.flush());
    }
    int run(const std::string& script) {
        std::ofstream(m_dir.file("steps.txt")) << script;
        const testing_support::RunResult result = testing_support::runRunner(
            {"--headless", "--script", m_dir.file("steps.txt"), "--data-dir", data(), "--seed", "7"},
            m_dir.file("output.txt"));
        m_output = result.output;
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

    testing_support::TempDir m_dir;
    std::string m_output;
};

// A new player from the first start to the first battle's lesson, a screenshot per step.
TEST_F(TutorialRunTest, ANewPlayerIsLedFromTheFirstStartThroughTheFirstBattle) {
    const std::string script =
        "wait 300\n" + shotStep("pan") + "wait 60\n" + shotStep("npc_stick") + NEXT + "wait 30\n" +
        shotStep("npc2") + NEXT + "wait 60\n" + shotStep("voice_19") + NEXT + "wait 60\n" +
        shotStep("voice_20") + NEXT + "wait 30\n" + shotStep("npc_pistol") + NEXT + "wait 30\n" +
        shotStep("weapon_button") +
        // The armoury with the ammunition step; its text typed, a magazine bought.
        "tap 280 29\nwait 60\n" + shotStep("ammo") + "wait 200\ntap 420 183\nwait 40\n" + shotStep("back") +
        "tap 85 511\nwait 60\n" + shotStep("mission_npc") + NEXT + "wait 30\n" + shotStep("marker") +
        "tap 237 252\nwait 40\n" + shotStep("briefing") + "tap 757 133\nwait 40\n" + shotStep("loadout") +
        "tap 455 53\nwait 25\n" + shotStep("block") +
        // Taps outside the aim step's opening: they would take a pre-battle dialogue through,
        // and the block, or the step, keeps them.
        "tap 700 450\nwait 5\ntap 700 450\n" +
        // The battle's lesson: a drag in the aim step's opening, the gun held, a magazine bought
        // once the text is typed, the reload.
        "wait 85\n" + shotStep("aim") + "drag 300 300 131 201 20\nwait 40\n" + shotStep("fire") +
        "hold 900 100 20\nwait 40\n" + shotStep("bullet") + "wait 90\ntap 600 38\nwait 40\n" +
        shotStep("reload") + "wait 60\ntap 985 180\nwait 60\n" + shotStep("free") + "quit\n";
    ASSERT_EQ(run(script), 0) << m_output;
    EXPECT_NE(m_output.find("registered on the game server"), std::string::npos) << m_output;
    EXPECT_NE(m_output.find("*** create guide 1"), std::string::npos);
    for (const char* name :
         {"pan", "npc_stick", "npc2", "voice_19", "voice_20", "npc_pistol", "weapon_button", "ammo", "back",
          "mission_npc", "marker", "briefing", "loadout", "block", "aim", "fire", "bullet", "reload", "free"})
        EXPECT_TRUE(fs::is_regular_file(shot(name))) << name;
    // The boy on the right, the girl on the left.
    EXPECT_TRUE(boyAt(shot("npc_stick"), 900, 500));
    EXPECT_TRUE(girlAt(shot("npc2"), 100, 500));
    EXPECT_TRUE(boyAt(shot("npc_pistol"), 900, 500));
    EXPECT_TRUE(boyAt(shot("mission_npc"), 900, 500));
    EXPECT_TRUE(differ(shot("voice_19"), shot("voice_20"), 300, 400, 400, 60)) << "the second text";
    // The aim step's text over the scene, where the block showed none; the reload step's pointer,
    // gone once the lesson is over.
    EXPECT_TRUE(differ(shot("block"), shot("aim"), 60, 185, 340, 65));
    EXPECT_TRUE(differ(shot("reload"), shot("free"), 760, 420, 90, 60));

    const nlohmann::json values = stored();
    EXPECT_EQ(values.value("prefs_key_guide_ammo", false), true);
    EXPECT_EQ(values.value("prefs_key_guide_equip", false), true);
    EXPECT_EQ(values.value("prefs_key_guide_mission", false), true);
    EXPECT_EQ(values.value("prefs_key_cash", 0), 20000 - 40) << "one magazine";
}

// After one mission the first mission's battle is told a dialogue first (dialogue 3: the boy,
// then the girl); taps take it through and the battle follows, the dialogue stored as told.
TEST_F(TutorialRunTest, ADialogueIsToldBeforeTheSecondBattle) {
    writeProfile({{"prefs_key_mission_count", 1}});
    const std::string script = "wait 60\ntap 237 252\nwait 30\ntap 757 133\nwait 40\ntap 455 53\nwait 150\n" +
                               shotStep("boy") + NEXT + "wait 30\n" + shotStep("girl") + NEXT + "wait 60\n" +
                               shotStep("battle") + "quit\n";
    ASSERT_EQ(run(script), 0) << m_output;
    EXPECT_TRUE(boyAt(shot("boy"), 900, 500));
    EXPECT_TRUE(girlAt(shot("girl"), 100, 500));
    EXPECT_FALSE(girlAt(shot("battle"), 100, 500));
    EXPECT_FALSE(boyAt(shot("battle"), 900, 500));
    EXPECT_EQ(stored().value("prefs_key_common_mission_dialog_index", 0), 3);
}

// A player who has reached area 1 is told its dialogue at the hub (dialogue 10: the girl, the
// boy, the voice-over), and it is stored as told.
TEST_F(TutorialRunTest, TheHubTellsANewAreasDialogueOnce) {
    writeProfile({{"prefs_key_game_mission_area", 1}, {"prefs_key_mission_count", 30}});
    const std::string script = "wait 90\n" + shotStep("girl") + NEXT + "wait 40\n" + shotStep("boy") + NEXT +
                               "wait 90\n" + shotStep("voice") + NEXT + "wait 30\n" + shotStep("hub") +
                               "quit\n";
    ASSERT_EQ(run(script), 0) << m_output;
    EXPECT_TRUE(girlAt(shot("girl"), 100, 500));
    EXPECT_TRUE(boyAt(shot("boy"), 900, 500));
    EXPECT_TRUE(differ(shot("voice"), shot("hub"), 300, 450, 400, 100));
    EXPECT_EQ(stored().value("prefs_key_second_area_dialog", false), true);
}

}  // namespace
