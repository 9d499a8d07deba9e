// The VS screens through the runner, headless on its local game server (its own port), from the
// profile the vs_profile writer puts in the data folder: the VS entry panel from the map's battle
// marker, the name popup with a forbidden name and a good one, the rank panel with both last-week
// reward popups (the world one claimed), both tabs, a friend's details and a friend request, and
// the mail panel's three tabs, a read mail and the composer's preview. The script is
// vs_screens_script.txt beside this file; its SHOTS stand for the folder of the screenshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/Player.h"
#include "peers/HttpPeer.h"
#include "support/DataFolder.h"
#include "support/RunnerProcess.h"
#include "support/ScreenshotColours.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::changedShare;
using testing_support::readFile;
using testing_support::runProgram;
using testing_support::RunResult;
using testing_support::runRunner;

class VsScreensRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_data = m_dir.file("data");
        m_shots = m_dir.file("shots");
        fs::create_directories(m_shots);
        const RunResult written =
            runProgram(BC_VS_PROFILE, {"--data-dir", m_data, "--name", "a"}, m_dir.file("profile.txt"));
        ASSERT_EQ(written.exitCode, 0) << written.output;
        // The runner's local game and battle server on a port of this run's own.
        testing_support::writeSettings(
            m_data, testing_support::localServerSettings(testing_support::HttpPeer::closedPort()));
    }
    std::string shot(const std::string& name) const { return m_shots + "/" + name + ".png"; }
    // A script beside this file run on the data folder, its SHOTS standing for `shots`; `lastLine`,
    // when given, ends the script after the first line that holds it.
    RunResult runScript(const std::string& name, const std::string& shots, std::vector<std::string> args,
                        const std::string& lastLine = "") {
        std::string script = readFile(std::string(BC_SOURCE_DIR) + "/tests/desktop/" + name);
        if (!lastLine.empty()) {
            const std::size_t at = script.find(lastLine);
            if (at != std::string::npos) script = script.substr(0, script.find('\n', at) + 1) + "quit\n";
        }
        for (std::size_t at = script.find("SHOTS"); at != std::string::npos; at = script.find("SHOTS", at))
            script.replace(at, 5, shots);
        fs::create_directories(shots);
        const std::string path = m_dir.file("script.txt");
        std::ofstream(path) << script;
        for (const char* arg : {"--headless", "--seed", "7", "--script"})
            args.emplace_back(arg);
        args.push_back(path);
        args.emplace_back("--data-dir");
        args.push_back(m_data);
        return runRunner(args, m_dir.file("run.out"));
    }
    // A whole number of the stored profile, `fallback` when the key is not stored.
    int storedInt(const std::string& key, int fallback) const {
        std::ifstream in(m_data + "/preferences.json");
        const nlohmann::json stored = nlohmann::json::parse(in, nullptr, false);
        if (!stored.is_object() || !stored["values"].contains(key)) return fallback;
        return stored["values"][key].value("value", fallback);
    }

    testing_support::TempDir m_dir;
    std::string m_data;
    std::string m_shots;
};

TEST_F(VsScreensRunTest, EveryVsScreenOnTheLocalServer) {
    std::string script = readFile(std::string(BC_SOURCE_DIR) + "/tests/desktop/vs_screens_script.txt");
    ASSERT_FALSE(script.empty());
    for (std::size_t at = script.find("SHOTS"); at != std::string::npos; at = script.find("SHOTS", at))
        script.replace(at, 5, m_shots);
    const std::string path = m_dir.file("script.txt");
    std::ofstream(path) << script;
    const RunResult run = runRunner({"--headless", "--seed", "7", "--script", path, "--data-dir", m_data},
                                    m_dir.file("run.out"));
    ASSERT_EQ(run.exitCode, 0) << run.output;

    for (const char* name :
         {"vs_entry", "name", "name_forbidden", "reward_before", "reward_after", "rank_weekly", "rank_world",
          "details", "add_friend", "mail_mine", "mail_read", "mail_compose", "mail_admin", "mail_requests"})
        EXPECT_TRUE(fs::exists(shot(name))) << name;

    std::ifstream in(m_data + "/preferences.json");
    const nlohmann::json stored = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(stored.is_object());
    const nlohmann::json& values = stored["values"];
    // The forbidden "admin" was refused; "anna" was sent, accepted and stored.
    EXPECT_EQ(values["prefs_key_player_name"]["value"], "anna");
    // The world reward of the newcomer's second place: 8000 cash, credited once.
    EXPECT_EQ(values["prefs_key_cash"]["value"].get<int>(), Player::CASH_DEFAULT + 8000);
    const std::string id = values["prefs_user_id"].value("value", std::string("?"));
    EXPECT_NE(run.output.find("[LocalGameServer] player " + id + " logged in"), std::string::npos)
        << "the run talks to a local server of its own";

    // The forbidden-name box covers the popup's field; the claim closes the world popup, so the
    // friends popup beneath shows its own amount; the read mail covers the list.
    EXPECT_GT(changedShare(shot("name"), shot("name_forbidden"), 380, 230, 260, 90), 0.1);
    EXPECT_GT(changedShare(shot("reward_before"), shot("reward_after"), 310, 250, 320, 30), 0.05);
    EXPECT_GT(changedShare(shot("rank_weekly"), shot("rank_world"), 420, 250, 200, 200), 0.05);
    EXPECT_GT(changedShare(shot("mail_mine"), shot("mail_read"), 300, 250, 400, 150), 0.2);
}

// The battle's id in a log line "<prefix>{"battleid":"<id>"}", empty without one.
std::string battleIdAfter(const std::string& output, const std::string& prefix) {
    const std::size_t at = output.find(prefix + "{\"battleid\":\"");
    if (at == std::string::npos) return "";
    const std::size_t from = at + prefix.size() + 13;
    return output.substr(from, output.find('"', from) - from);
}

// A match on a battle server with nothing of the level and scene stored that makes no opponent up:
// the matching box gives way to the no-opponent box, which a touch closes; no energy is paid.
TEST_F(VsScreensRunTest, WithoutAnOpponentTheMatchingBoxGivesWayToTheNoOpponentBox) {
    const std::string shots = m_dir.file("alone");
    const RunResult run = runScript("vs_no_opponent_script.txt", shots, {"--no-bootstrap"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(battleIdAfter(run.output, "[ReportManager] match report: "), "null");
    const std::string matching = shots + "/matching.png", alone = shots + "/no_opponent.png",
                      closed = shots + "/after_no_opponent.png";
    // The box's two lines fill its middle, where the matching box has its spinner and caption.
    EXPECT_GT(changedShare(matching, alone, 250, 225, 520, 80), 0.05);
    EXPECT_GT(changedShare(alone, closed, 250, 225, 520, 80), 0.05);
    EXPECT_EQ(storedInt("prefs_key_current_stamina", 30), 30);
}

// Two VS battles on one data folder. The first, against the generated opponent, lasts long enough
// to be uploaded and pays the energy once; the second (loose, so the scene it draws does not
// matter) is matched with that upload, and its window replays the player's own first battle.
TEST_F(VsScreensRunTest, TheSecondBattlesWindowReplaysThePlayersFirst) {
    const std::string first = m_dir.file("first"), second = m_dir.file("second");
    const RunResult run1 = runScript("vs_battle_script.txt", first, {"--size", "512x307"});
    ASSERT_EQ(run1.exitCode, 0) << run1.output;
    const std::string generated = battleIdAfter(run1.output, "[ReportManager] match report: ");
    const std::string uploaded = battleIdAfter(run1.output, "[ReportManager] upload report: ");
    EXPECT_EQ(generated.size(), 32u) << run1.output;
    ASSERT_EQ(uploaded.size(), 32u) << "the first battle was uploaded";
    EXPECT_NE(uploaded, generated);
    EXPECT_EQ(storedInt("prefs_key_current_stamina", -1), 30 - 10) << "the start's cost, once";
    for (const char* name : {"vs_entry", "loadout", "matching", "battle_start", "battle", "back_on_the_map"})
        EXPECT_TRUE(fs::exists(first + "/" + name + ".png")) << name;

    const RunResult run2 =
        runScript("vs_battle_script.txt", second, {"--size", "512x307", "--loose"}, "shot SHOTS/battle.png");
    ASSERT_EQ(run2.exitCode, 0) << run2.output;
    EXPECT_EQ(battleIdAfter(run2.output, "[ReportManager] match report: "), uploaded);
    // The window (the top-right 150 x 78 pixels at half size) moves with the replayed battle: its
    // zombies walk and the opponent's counts change, where a frozen game over would change nothing.
    EXPECT_GT(changedShare(second + "/battle_start.png", second + "/battle.png", 362, 0, 150, 78), 0.008);
}

}  // namespace
