#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/textures/Image.h"
#include "peers/HttpPeer.h"
#include "platform/desktop/PreferenceStore.h"
#include "support/DataFolder.h"
#include "support/RunnerProcess.h"
#include "support/ScreenshotColours.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::EnvVar;
using testing_support::meanOf;
using testing_support::near;
using testing_support::readFile;
using testing_support::Rgb;
using testing_support::RunResult;
using testing_support::runRunner;

::testing::AssertionResult pixelIs(const std::string& png, int x, int y, Rgb want, int tolerance = 2) {
    engine::Image image;
    if (!image.initWithImageFile(png)) return ::testing::AssertionFailure() << png << " cannot be read";
    const uint8_t* p = &image.getData()[(static_cast<std::size_t>(y) * image.getWidth() + x) * 4];
    if (std::abs(p[0] - want.r) <= tolerance && std::abs(p[1] - want.g) <= tolerance &&
        std::abs(p[2] - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << png << " at (" << x << ", " << y << ") is " << int(p[0]) << ", "
                                         << int(p[1]) << ", " << int(p[2]);
}

class HeadlessRunTest : public ::testing::Test {
protected:
    std::string writeScript(const std::string& text) {
        const std::string path = m_dir.file("steps.txt");
        std::ofstream(path) << text;
        return path;
    }
    RunResult runScript(const std::string& script, std::vector<std::string> extra = {},
                        const std::vector<EnvVar>& env = {}) {
        useFreeGameServerPort();
        std::vector<std::string> args = {"--headless", "--script", writeScript(script), "--data-dir",
                                         m_dir.file("data")};
        args.insert(args.end(), extra.begin(), extra.end());
        return runRunner(args, m_dir.file("output.txt"), env);
    }

    // A run on a data folder of its own (`name`) that asks for new missions at the start, with the
    // arguments that set its clock, which shoots after three frames: the stored preferences and the
    // screenshot's bytes.
    std::pair<std::string, std::string> runOnANewWorldMap(const std::string& name,
                                                          const std::vector<std::string>& clock) {
        const std::string data = m_dir.file(name);
        fs::create_directories(data);
        std::ofstream(data + "/preferences.json")
            << R"({"format": 1, "secure": {}, "values": {"prefs_key_mission_first": {"type": "bool", "value": false}}})";
        useFreeGameServerPort(data);
        const std::string shot = m_dir.file(name + ".png");
        std::vector<std::string> args = {"--headless"};
        args.insert(args.end(), clock.begin(), clock.end());
        args.insert(args.end(), {"--script", writeScript("wait 3\nshot " + shot + "\n"), "--data-dir", data});
        const RunResult result = runRunner(args, m_dir.file(name + ".txt"));
        EXPECT_EQ(result.exitCode, 0) << result.output;
        return std::make_pair(readFile(data + "/preferences.json"), readFile(shot));
    }

    // The runner's local game server listens on the settings' addresses (the game server's and
    // the battle server's): a port of this run's own, so runs in parallel do not meet.
    void useFreeGameServerPort(const std::string& dataDir = "") {
        const std::string data = dataDir.empty() ? m_dir.file("data") : dataDir;
        const std::string file = data + "/settings.json";
        fs::create_directories(data);
        nlohmann::json settings = nlohmann::json::object();
        if (std::ifstream in{file}) settings = nlohmann::json::parse(in, nullptr, false);
        if (!settings.is_object() || settings.contains("game_server_url")) return;
        settings.update(testing_support::localServerSettings(testing_support::HttpPeer::closedPort()));
        testing_support::writeSettings(data, settings);
    }

    testing_support::TempDir m_dir;
};

// The hub's cover under a popup: black at 102 of 255 over what lies beneath.
::testing::AssertionResult dimmedUnderTheCover(const Rgb& before, const Rgb& under) {
    const float keep = 1.f - 102.f / 255.f;
    const int want[3] = {static_cast<int>(before.r * keep), static_cast<int>(before.g * keep),
                         static_cast<int>(before.b * keep)};
    const int got[3] = {under.r, under.g, under.b};
    for (int c = 0; c < 3; ++c)
        if (std::abs(got[c] - want[c]) > 6)
            return ::testing::AssertionFailure()
                   << "channel " << c << " is " << got[c] << ", not about " << want[c];
    return ::testing::AssertionSuccess();
}

// A profile written into the data folder before the run, as the runner's preference store keeps
// it: {"key": value} with ints and bools.
void writeProfile(const std::string& dataDir, const nlohmann::json& values) {
    fs::create_directories(dataDir);
    nlohmann::json stored = {
        {"format", 1}, {"secure", nlohmann::json::object()}, {"values", nlohmann::json::object()}};
    for (const auto& [key, value] : values.items())
        stored["values"][key] = {{"type", value.is_boolean() ? "bool" : "int"}, {"value", value}};
    std::ofstream(dataDir + "/preferences.json") << stored.dump();
}

// A returning player: the menu tutorials done and today's login reward collected, so the hub
// opens plain.
nlohmann::json seasonedProfile() {
    // A returning player, who has had the hub's and the battle's lessons.
    return {{"prefs_key_guide_equip", true},        {"prefs_key_guide_mission", true},
            {"prefs_key_guide_grenade", true},      {"prefs_key_guide_aid", true},
            {"prefs_key_guide_overheat", true},     {"prefs_key_guide_shot_head", true},
            {"prefs_key_guide_switch", true},       {"prefs_key_guide_ammo", true},
            {"prefs_key_guide_battle_intro", true}, {"prefs_key_daily_reward_achieved", true},
            {"prefs_key_last_year", 9999},          {"prefs_key_last_day", 1}};
}

// The bottom bar's daily-tasks button, in design points.
constexpr const char* TAP_DAILY = "tap 417 29";
// Frames for the cover's preloading and the hub's first moves.
constexpr const char* PRELOAD = "wait 60";

// A tap on a bar button opens its popup over the dimmed map; Back closes it.
TEST_F(HeadlessRunTest, TapOpensThePopupAndBackClosesIt) {
    writeProfile(m_dir.file("data"), seasonedProfile());
    const std::string before = m_dir.file("before.png");
    const std::string popup = m_dir.file("popup.png");
    const std::string after = m_dir.file("after.png");
    const RunResult result =
        runScript(std::string(PRELOAD) + "\nshot " + before + "\n" + TAP_DAILY + "\nwait 30\nshot " + popup +
                  "\nback\nwait 30\nshot " + after + "\nquit\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // Left of the popup's plate, between the bars: the map.
    const Rgb map = meanOf(before, 20, 200, 140, 200);
    EXPECT_TRUE(dimmedUnderTheCover(map, meanOf(popup, 20, 200, 140, 200)));
    const Rgb again = meanOf(after, 20, 200, 140, 200);
    EXPECT_NEAR(again.r, map.r, 4);
    EXPECT_NEAR(again.g, map.g, 4);
    EXPECT_NEAR(again.b, map.b, 4);
    EXPECT_TRUE(fs::exists(m_dir.file("data/device_ids.json")));
}

// Script points are design points: on a surface twice as large the same tap hits the same button.
TEST_F(HeadlessRunTest, ScriptPointsAreDesignPointsOnAnySurface) {
    writeProfile(m_dir.file("data"), seasonedProfile());
    const std::string before = m_dir.file("before.png");
    const std::string popup = m_dir.file("popup.png");
    const RunResult result = runScript(
        std::string(PRELOAD) + "\nshot " + before + "\n" + TAP_DAILY + "\nwait 30\nshot " + popup + "\n",
        {"--size", "2048x1228"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(popup));
    EXPECT_EQ(image.getWidth(), 2048);
    EXPECT_EQ(image.getHeight(), 1228);
    EXPECT_TRUE(dimmedUnderTheCover(meanOf(before, 40, 400, 280, 400), meanOf(popup, 40, 400, 280, 400)));
}

// A returning player's world map follows a drag: 200 points to the left take the first mission's
// marker with them; dragged back past the map's left edge, the map stops at that edge, where it
// began.
TEST_F(HeadlessRunTest, TheWorldMapFollowsADragAndStopsAtItsEdge) {
    writeProfile(m_dir.file("data"), seasonedProfile());
    const std::string before = m_dir.file("before.png");
    const std::string left = m_dir.file("left.png");
    const std::string back = m_dir.file("back.png");
    const RunResult result =
        runScript(std::string(PRELOAD) + "\nshot " + before + "\ndrag 600 300 400 300 10\nwait 60\nshot " +
                  left + "\ndrag 400 300 800 300 10\nwait 60\nshot " + back + "\nquit\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // The bottom of the first marker's plate, in pixels from the top left.
    const Rgb marker = meanOf(before, 222, 376, 24, 8);
    EXPECT_FALSE(near(meanOf(before, 22, 376, 24, 8), marker, 6));
    EXPECT_TRUE(near(meanOf(left, 22, 376, 24, 8), marker, 6));
    EXPECT_FALSE(near(meanOf(left, 222, 376, 24, 8), marker, 6));
    EXPECT_TRUE(near(meanOf(back, 222, 376, 24, 8), marker, 6));
}

// The way through the menu on a fresh data folder, shot by shot: the cover; the first tutorial
// step after the opening pan over the map (the boy); the tutorial's steps to the first mission's
// marker, which stands at (237, 252); its briefing and the loadout under their steps' spotlights;
// Back on the loadout, which the step keeps; and its start button, which leaves the menu for the
// battle's loading screen; the battle's lesson, and the hub after the pause overlay's quit.
TEST_F(HeadlessRunTest, AFreshPlayerWalksFromTheCoverToTheLoadoutAndTheBattle) {
    const std::vector<std::string> names = {"cover", "tutorial", "briefing", "loadout",
                                            "back",  "battle",   "fight",    "after_quit"};
    std::map<std::string, std::string> shot;
    for (const std::string& name : names)
        shot[name] = m_dir.file(name + ".png");
    // A figure step's first tap completes its text, the second moves on.
    const std::string next = "\ntap 512 307\nwait 5\ntap 512 307\nwait 30";
    const std::string script =
        "wait 2\nshot " + shot["cover"] + "\nwait 300\nshot " + shot["tutorial"] + next + next + "\nwait 30" +
        next + "\nwait 30" + next + next +
        // The armoury: a magazine once the ammunition step has typed, back.
        "\ntap 280 29\nwait 260\ntap 420 183\nwait 40\ntap 85 511\nwait 60" + next +
        "\ntap 237 252\nwait 40\nshot " + shot["briefing"] + "\ntap 757 133\nwait 40\nshot " +
        shot["loadout"] + "\nback\nwait 30\nshot " + shot["back"] + "\ntap 455 53\nwait 10\nshot " +
        shot["battle"] +
        // The battle's lesson, step by step: aim, fire, the magazine and the reload once their
        // texts are typed; then the battle runs, and its pause overlay's quit leaves through the
        // result (a tap ends its bar, the next leaves) for the hub.
        "\nwait 105\ndrag 300 300 131 201 20\nwait 40\nhold 900 100 20\nwait 130\ntap 600 38\nwait 100\n"
        "tap 985 180\nwait 40\nshot " +
        shot["fight"] +
        "\ntap 65 580\nwait 10\ntap 300 222\nwait 30\ntap 512 307\nwait 10\ntap 512 307\nwait 300\nshot " +
        shot["after_quit"] + "\nquit\n";
    const RunResult result = runScript(script, {"--seed", "7"});
    ASSERT_EQ(result.exitCode, 0) << result.output;

    // The pictures' placeholder colours (resources/frames.txt); a step's panels dim what lies
    // outside its opening to half.
    const auto dimmed = [](const Rgb& c) { return Rgb{c.r * 128 / 255, c.g * 128 / 255, c.b * 128 / 255}; };
    const Rgb cover{0x1c, 0x2a, 0x33}, briefing{0x3b, 0x31, 0x28}, backdrop{0x2b, 0x2f, 0x36};
    const Rgb loading{0x28, 0x30, 0x38};
    EXPECT_TRUE(near(meanOf(shot["cover"], 100, 100, 100, 100), cover));
    // The boy, blue, on the right.
    const Rgb boy = meanOf(shot["tutorial"], 900, 500, 20, 20);
    EXPECT_GT(boy.b, boy.r + 20);
    EXPECT_TRUE(near(meanOf(shot["briefing"], 185, 520, 15, 25), dimmed(briefing), 4));
    EXPECT_TRUE(near(meanOf(shot["loadout"], 5, 450, 50, 100), dimmed(backdrop)));
    EXPECT_TRUE(near(meanOf(shot["back"], 5, 450, 50, 100), dimmed(backdrop))) << "Back is kept by the step";
    // Start: the menu leaves for the battle, behind its loading screen.
    EXPECT_TRUE(near(meanOf(shot["battle"], 600, 40, 100, 40), loading, 6));
    // The battle under its night sky once the lesson is over; after the quit the hub, where the
    // battle introduction comes first: the girl, on the left (the login bonus another time).
    const Rgb sky{29, 36, 64};
    EXPECT_TRUE(near(meanOf(shot["fight"], 150, 100, 100, 40), sky, 4));
    const Rgb girl = meanOf(shot["after_quit"], 100, 500, 20, 20);
    EXPECT_GT(girl.r, girl.b + 20);
}

TEST_F(HeadlessRunTest, AMalformedScriptIsRefusedNamingTheLine) {
    const RunResult result = runScript("wait 1\ntap here now\nquit\n");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("steps.txt:2: the point is not two numbers"), std::string::npos)
        << result.output;
}

TEST_F(HeadlessRunTest, AScreenshotBeforeTheFirstFrameFails) {
    const RunResult result = runScript("shot " + m_dir.file("early.png") + "\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("line 1: no frame has been drawn yet"), std::string::npos) << result.output;
    EXPECT_FALSE(fs::exists(m_dir.file("early.png")));
}

// The first run on a fresh data folder registers on the local game server it starts; the account
// key reaches the protected store and never the log; the next run logs in with it.
TEST_F(HeadlessRunTest, AFreshDataFolderRegistersAndTheNextRunLogsIn) {
    const RunResult first = runScript("wait 2\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("registered on the game server as player 1000"), std::string::npos)
        << first.output;
    EXPECT_NE(first.output.find("logged in on the game server"), std::string::npos) << first.output;
    EXPECT_TRUE(fs::exists(m_dir.file("data/localserver/world.sqlite")));

    std::ifstream secure(m_dir.file("data/secure_preferences.json"));
    const nlohmann::json store = nlohmann::json::parse(secure, nullptr, false);
    ASSERT_TRUE(store.is_object());
    const std::string key = store["values"]["prefs_user_key"]["value"];
    ASSERT_EQ(key.size(), 32u);
    EXPECT_EQ(first.output.find(key), std::string::npos) << "the account key is in the log";
    std::ifstream plain(m_dir.file("data/preferences.json"));
    const std::string plainText((std::istreambuf_iterator<char>(plain)), std::istreambuf_iterator<char>());
    EXPECT_EQ(plainText.find(key), std::string::npos) << "the account key is in the plain preferences";

    const RunResult second = runScript("wait 2\nquit\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output.find("registered on the game server"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("logged in on the game server"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find(key), std::string::npos) << "the account key is in the log";
}

// Without the local server and with nothing listening, the game starts offline, without a box.
TEST_F(HeadlessRunTest, WithoutTheLocalServerNothingAnswersAndTheGameStartsOffline) {
    const RunResult result = runScript("wait 2\nquit\n", {"--no-local-server"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("does not answer"), std::string::npos) << result.output;
    EXPECT_FALSE(fs::exists(m_dir.file("data/localserver")));
    EXPECT_EQ(result.output.find("Error"), std::string::npos) << result.output;
}

// A player who has beaten a boss but not yet played the battle tutorial: at the hub's entry the
// game asks whether the server answers. With nothing listening the answer is no: no tutorial
// step comes and the Back key is free, so Back on the map ends the game. With the local server
// the tutorial step comes and blocks the Back key.
TEST_F(HeadlessRunTest, TheBattleTutorialWaitsForAServerThatAnswers) {
    nlohmann::json profile = seasonedProfile();
    profile["prefs_key_boss_count"] = 1;
    writeProfile(m_dir.file("data"), profile);
    const RunResult offline = runScript("wait 200\nback\nwait 5\nquit\n", {"--no-local-server"});
    EXPECT_EQ(offline.exitCode, 3) << offline.output;
    EXPECT_NE(offline.output.find("[BackgroundLayer] not Accessible"), std::string::npos) << offline.output;

    // The same player again (the first run stored that the check was made).
    writeProfile(m_dir.file("data"), profile);
    const RunResult online = runScript("wait 200\nback\nwait 5\nquit\n");
    EXPECT_EQ(online.exitCode, 0) << online.output;
    EXPECT_NE(online.output.find("[BackgroundLayer] Accessible"), std::string::npos) << online.output;
}

TEST_F(HeadlessRunTest, AGameThatEndsItselfExitsWithStatusThreeAndOneLine) {
    // A salt other than the one the pack's game.dat was signed with: the game refuses its data.
    fs::create_directories(m_dir.file("data"));
    std::ofstream(m_dir.file("data/settings.json")) << R"({"game_data_salt": "not the pack's"})";
    const RunResult result = runScript("wait 30\nshot " + m_dir.file("late.png") + "\n");
    EXPECT_EQ(result.exitCode, 3) << result.output;
    const std::string line = "brindlecaskorn: the game ended itself (its log tells why)\n";
    const std::size_t at = result.output.find(line);
    EXPECT_NE(at, std::string::npos) << result.output;
    EXPECT_EQ(result.output.find(line, at + 1), std::string::npos) << "said once";
    EXPECT_FALSE(fs::exists(m_dir.file("late.png"))) << "no step runs after the end";
}

TEST_F(HeadlessRunTest, HeadlessAudioGoesToTheDummyDriverUnlessOneIsNamed) {
    const RunResult quiet = runScript("wait 2\nquit\n", {}, {{"SDL_AUDIODRIVER", nullptr}});
    ASSERT_EQ(quiet.exitCode, 0) << quiet.output;
    EXPECT_EQ(quiet.output.find("ALSA"), std::string::npos) << quiet.output;
    EXPECT_EQ(quiet.output.find("[AudioEngine]"), std::string::npos) << quiet.output;

    const RunResult named = runScript("wait 2\nquit\n", {}, {{"SDL_AUDIODRIVER", "no-such-driver"}});
    ASSERT_EQ(named.exitCode, 0) << named.output;
    EXPECT_NE(named.output.find("no-such-driver"), std::string::npos) << "the named driver is tried\n"
                                                                      << named.output;
}

// Two runs of one script with one seed, each on a data folder that asks for new missions at the
// start, store the same world map and the same dates, and draw the same frames.
TEST_F(HeadlessRunTest, ASeedRepeatsTheRun) {
    const auto first = runOnANewWorldMap("first", {"--seed", "41"});
    const auto second = runOnANewWorldMap("second", {"--seed", "41"});
    EXPECT_EQ(first.first, second.first);
    EXPECT_FALSE(first.second.empty());
    EXPECT_EQ(first.second, second.second);
    // The wall clock starts at a fixed moment of 2024.
    const nlohmann::json stored = nlohmann::json::parse(first.first, nullptr, false);
    ASSERT_TRUE(stored.is_object()) << first.first;
    EXPECT_EQ(stored["values"]["prefs_key_last_year"]["value"], 2024) << first.first;
    EXPECT_TRUE(stored["values"].contains("prefs_key_mission_type_0")) << "the new world map is stored";
}

// ---- A seeded battle of the first mission, run headless from the loadout's Start button ----

// The first mission's marker, the briefing's accept and the loadout's start buttons; the gun at
// the lower right, and a point of the battle that is neither.
constexpr const char* TAP_MARKER = "tap 237 252";
constexpr const char* TAP_ACCEPT = "tap 757 133";
constexpr const char* TAP_START = "tap 455 53";
constexpr const char* ON_THE_GUN = "900 100";
constexpr const char* ASIDE = "200 560";
// Half the design size: the same battle in a quarter of the pixels.
constexpr int SMALL_WIDTH = 512;
constexpr int SMALL_HEIGHT = 307;
constexpr const char* SMALL_SIZE = "512x307";
constexpr const char* BATTLE_SEED = "7";

const Rgb SKY{29, 36, 64};                 // country_night's sky
const Rgb LOADING_BACKGROUND{40, 48, 56};  // loading_bg_zombie.jpg
const Rgb COOL_BOY_BODY{58, 106, 208};
const Rgb WIN_BANNER{40, 160, 64};    // m_success.png
const Rgb LOST_BANNER{176, 24, 24};   // m_faild.png
const Rgb SKY_UNDER_RED{95, 25, 45};  // the revival offer's and the lost cover's red over the sky
const Rgb TOP_BAR{0x3a, 0x2e, 0x24};  // the hub's top bar

// Placeholder colours of the battle's overlays (resources/frames.txt), as the half-size shots show
// them.
const Rgb HP_BAR{0xd0, 0x30, 0x30};         // bar_hp.png
const Rgb RELOAD_PIP{240, 208, 112};        // the reload ring's pips
const Rgb PAUSE_BACKGROUND{91, 74, 58};     // attribute_bg.png at the pause overlay's left edge
const Rgb SKY_UNDER_PAUSE{14, 18, 32};      // the pause overlay's and the result's dim over the sky
const Rgb EXP_BAR{0x30, 0xd0, 0xff};        // profile_progress.png
const Rgb ACCEPT_BUTTON{0x3f, 0x8f, 0x3f};  // btn_accept_bg.png
const Rgb RED_UNDER_RESULT{47, 12, 22};     // the result's dim over the red cover

// The pause button, the pause overlay's resume button, the reload button; the revival offer's
// revive button, the gun recommendation's close button; the level-up reward's bottom button.
constexpr const char* TAP_PAUSE = "tap 65 580";
constexpr const char* TAP_RESUME = "tap 736 222";
constexpr const char* TAP_RELOAD = "tap 985 180";
constexpr const char* TAP_REVIVE = "tap 512 220";
constexpr const char* TAP_RECOMMEND_CLOSE = "tap 792 497";
constexpr const char* TAP_REWARD_BUTTON = "tap 512 98";

// The profile both battles start from.
constexpr int START_CASH = 20000;
constexpr int START_DIAMONDS = 20;
constexpr int START_ITEMS = 2;  // first-aid kits and grenades each

// What the first mission of a new game pays, from the mission tables: level 1 of stage 1, and
// every mission up to level 10 is of difficulty 1. Stage s (q = (s - 1) / 3, r = (s - 1) % 3)
// has the base cash 700 + 200 q + 150 q (q - 1) / 2 + 50 r (q + 1), which difficulty 1 doubles;
// a kill pays 2 x 16 at level 1, a head shot 20; the coin reward of difficulty 1 is 4 diamonds.
// The mission's 50 experience and the kills' 2 each raise level 1 (50 needed) to 2, whose reward
// is 1000 x (2 / 5 + 1) cash and 4 diamonds, and which unlocks buff 3 with 3 free uses.
struct FirstMissionPay {
    static int cashReward() {
        const int s = 1, q = (s - 1) / 3, r = (s - 1) % 3;
        return 2 * (700 + 200 * q + 150 * q * (q - 1) / 2 + 50 * r * (q + 1));
    }
    static constexpr int KILL_CASH = 2 * 16;
    static constexpr int HEADSHOT_CASH = 20;
    static constexpr int COIN_REWARD = 4;
    static constexpr int LEVEL_UP_CASH = 1000 * (2 / 5 + 1);
    static constexpr int LEVEL_UP_DIAMONDS = 4;
    static constexpr int UNLOCKED_BUFF_USES = 3;
};

int pixelsNear(const std::string& png, Rgb colour, int tolerance = 12) {
    engine::Image image;
    if (!image.initWithImageFile(png)) return -1;
    int count = 0;
    const uint8_t* p = image.getData().data();
    for (int i = 0; i < image.getWidth() * image.getHeight(); ++i, p += 4)
        if (std::abs(p[0] - colour.r) <= tolerance && std::abs(p[1] - colour.g) <= tolerance &&
            std::abs(p[2] - colour.b) <= tolerance)
            ++count;
    return count;
}

// The longest run of the colour along one row of the rectangle (pixels, y down); 0 when none.
int longestRun(const std::string& png, Rgb colour, int x0, int y0, int w, int h, int tolerance = 12) {
    engine::Image image;
    if (!image.initWithImageFile(png)) return -1;
    int longest = 0;
    for (int y = y0; y < y0 + h; ++y) {
        int run = 0;
        for (int x = x0; x < x0 + w; ++x) {
            const uint8_t* p = &image.getData()[(static_cast<std::size_t>(y) * image.getWidth() + x) * 4];
            const bool hit = std::abs(p[0] - colour.r) <= tolerance &&
                             std::abs(p[1] - colour.g) <= tolerance && std::abs(p[2] - colour.b) <= tolerance;
            run = hit ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

class SeededBattleTest : public HeadlessRunTest {
protected:
    // Pulls on the trigger, then a finger held on the gun that the result, coming up under it,
    // never sees: it claims only the touches that begin over it.
    static constexpr int WIN_PULLS = 90;
    static constexpr int HELD_SHOTS = 240;
    static constexpr int LOSS_STEPS = 90;
    // The revived battle stops before the next death.
    static constexpr int REVIVED_STEPS = 56;

    struct Battle {
        RunResult result;
        std::string folder;
        std::vector<std::string> shots;  // in the order the script takes them
        nlohmann::json values;           // the stored profile after the run, key to value
    };

    // A data folder written through the desktop preference store: a returning player who has had
    // the hub's and the battle's lessons, with known balances (and a full reserve for gun 1 when
    // asked); the store completes or cancels every purchase as `purchase` says. Then the script
    // with its shots made absolute, and the runner headless with the seed at half size.
    Battle run(const std::string& name, const std::vector<std::string>& steps, bool fullReserve,
               const std::string& purchase = "cancel") {
        Battle battle;
        battle.folder = m_dir.file(name);
        const std::string data = battle.folder + "/data";
        fs::create_directories(data);
        {
            platform::PreferenceStore store(data + "/preferences.json");
            const nlohmann::json seasoned = seasonedProfile();
            for (const auto& [key, value] : seasoned.items()) {
                if (value.is_boolean())
                    store.setBool(key, value.get<bool>());
                else
                    store.setInt(key, value.get<int>());
            }
            store.setInt("prefs_key_cash", START_CASH);
            store.setInt("prefs_key_coins", START_DIAMONDS);
            store.setInt("prefs_key_aid", START_ITEMS);
            store.setInt("prefs_key_grenade", START_ITEMS);
            if (fullReserve) store.setInt("prefs_key_gun_bullet_1", 999);
            EXPECT_TRUE(store.flush());
        }
        std::ofstream(data + "/settings.json")
            << nlohmann::json{{"desktop_purchase_result", purchase}}.dump();
        useFreeGameServerPort(data);
        std::string script;
        for (const std::string& step : steps) {
            if (step.rfind("shot ", 0) == 0) {
                battle.shots.push_back(battle.folder + "/" + step.substr(5));
                script += "shot " + battle.shots.back() + "\n";
            } else {
                script += step + "\n";
            }
        }
        const std::string scriptFile = battle.folder + "/steps.txt";
        std::ofstream(scriptFile) << script;
        battle.result = runRunner({"--headless", "--seed", BATTLE_SEED, "--size", SMALL_SIZE, "--script",
                                   scriptFile, "--data-dir", data},
                                  battle.folder + "/output.txt");
        const nlohmann::json file =
            nlohmann::json::parse(readFile(data + "/preferences.json"), nullptr, false);
        battle.values = nlohmann::json::object();
        if (file.is_object() && file.contains("values"))
            for (const auto& [key, entry] : file["values"].items())
                battle.values[key] = entry["value"];
        return battle;
    }

    // A returning player's hub, the first mission's briefing, the loadout, its start, the battle's
    // loading screen.
    static std::vector<std::string> start() {
        return {PRELOAD,   TAP_MARKER, "wait 30", TAP_ACCEPT,
                "wait 30", TAP_START,  "wait 2",  "shot loading.png"};
    }

    // The win: the head-up display, a pause and the resume; aim at the road where the zombies
    // walk in, a reload, then the trigger in short pulls and at last held down while the result
    // comes up and its bar fills; the finger lifts, a tap opens the level-up reward, whose button
    // leaves for the hub.
    static std::vector<std::string> winSteps() {
        std::vector<std::string> steps = start();
        const std::vector<std::string> fight = {
            "wait 120", "shot hud.png", TAP_PAUSE, "wait 10", "shot pause.png", TAP_RESUME, "wait 10",
            "shot resumed.png",
            // Drags the world node until the crosshair is on the road below the spawn point.
            "drag 300 300 131 201 20", "wait 210", "shot far.png", "wait 240", "shot near.png",
            std::string("hold ") + ON_THE_GUN + " 60", "shot kill.png", TAP_RELOAD, "wait 20",
            "shot ring.png"};
        steps.insert(steps.end(), fight.begin(), fight.end());
        for (int i = 0; i < WIN_PULLS; ++i) {
            steps.push_back(std::string("hold ") + ON_THE_GUN + " 30");
            steps.push_back("shot pull" + std::to_string(1000 + i) + ".png");
        }
        steps.push_back(std::string("down 1 ") + ON_THE_GUN);
        for (int i = 0; i < HELD_SHOTS; ++i) {
            steps.push_back("wait 5");
            steps.push_back("shot held" + std::to_string(1000 + i) + ".png");
        }
        const std::vector<std::string> end = {std::string("up 1 ") + ON_THE_GUN,
                                              "wait 5",
                                              "shot done.png",
                                              "tap 512 307",
                                              "wait 40",
                                              "shot reward.png",
                                              TAP_REWARD_BUTTON,
                                              "wait 300",
                                              "shot hub.png",
                                              "quit"};
        steps.insert(steps.end(), end.begin(), end.end());
        return steps;
    }

    // The loss: no shot, only taps on the revival offer's revive button and the gun
    // recommendation's close button, each every other step; they meet nothing while the battle
    // runs.
    static std::vector<std::string> lossSteps(int count) {
        std::vector<std::string> steps = start();
        for (int i = 0; i < count; ++i) {
            steps.push_back("wait 30");
            steps.push_back("shot wait" + std::to_string(1000 + i) + ".png");
            steps.push_back(i % 2 == 0 ? TAP_REVIVE : TAP_RECOMMEND_CLOSE);
        }
        steps.push_back("quit");
        return steps;
    }

    // Two runs side by side, on data folders of their own.
    std::pair<Battle, Battle> runBoth(const std::function<Battle()>& one,
                                      const std::function<Battle()>& two) {
        Battle second;
        std::thread other([&] { second = two(); });
        Battle first = one();
        other.join();
        return {std::move(first), std::move(second)};
    }

    // The two runs gave the same screenshots, up to `count` of them (all by default).
    static void expectSameShots(const Battle& a, const Battle& b, std::size_t count = SIZE_MAX) {
        ASSERT_EQ(a.shots.size(), b.shots.size());
        for (std::size_t i = 0; i < std::min(count, a.shots.size()); ++i) {
            const std::string first = readFile(a.shots[i]);
            EXPECT_FALSE(first.empty()) << a.shots[i];
            EXPECT_TRUE(first == readFile(b.shots[i])) << fs::path(a.shots[i]).filename() << " differs";
        }
    }

    // The index of the first shot from `from` on whose pixel at the design point shows the colour,
    // or -1.
    static int firstShot(const Battle& battle, std::size_t from, int x, int y, Rgb colour) {
        for (std::size_t i = from; i < battle.shots.size(); ++i)
            if (pixelIs(battle.shots[i], x * SMALL_WIDTH / 1024, (614 - y) * SMALL_HEIGHT / 614, colour, 6))
                return static_cast<int>(i);
        return -1;
    }

    // The index of the first shot from `from` on that shows the hub's top bar, or -1.
    static int firstHubShot(const Battle& battle, std::size_t from) {
        for (std::size_t i = from; i < battle.shots.size(); ++i)
            if (isHub(battle.shots[i])) return static_cast<int>(i);
        return -1;
    }
    static bool isHub(const std::string& shot) {
        return near(meanOf(shot, 780 * SMALL_WIDTH / 1024, 20 * SMALL_HEIGHT / 614, 30, 10), TOP_BAR, 4);
    }
    // Where the hit-point bar ends, in pixels of a half-size shot: it shrinks to the left.
    static int hpBarEnd(const std::string& shot) {
        engine::Image image;
        if (!image.initWithImageFile(shot)) return -1;
        int end = -1;
        for (int y = 0; y < 30; ++y)
            for (int x = SMALL_WIDTH / 2; x < SMALL_WIDTH; ++x) {
                const uint8_t* p = &image.getData()[(static_cast<std::size_t>(y) * image.getWidth() + x) * 4];
                if (std::abs(p[0] - HP_BAR.r) <= 16 && std::abs(p[1] - HP_BAR.g) <= 16 &&
                    std::abs(p[2] - HP_BAR.b) <= 16)
                    end = std::max(end, x);
            }
        return end;
    }
    // The experience bar's drawn length on the mission result, in pixels of a half-size shot.
    static int expBarLength(const std::string& shot) { return longestRun(shot, EXP_BAR, 100, 90, 300, 25); }
    // Whether the two shots differ anywhere on the first-aid kits' count and on the grenades'.
    static bool bothItemCountsDiffer(const std::string& a, const std::string& b) {
        return regionsDiffer(a, b, 487, 80, 18, 20) && regionsDiffer(a, b, 487, 135, 18, 20);
    }
    static bool regionsDiffer(const std::string& a, const std::string& b, int x0, int y0, int w, int h) {
        engine::Image one, two;
        if (!one.initWithImageFile(a) || !two.initWithImageFile(b)) return false;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                const std::size_t at = (static_cast<std::size_t>(y) * one.getWidth() + x) * 4;
                for (int c = 0; c < 3; ++c)
                    if (one.getData()[at + c] != two.getData()[at + c]) return true;
            }
        return false;
    }
    static int stored(const Battle& battle, const char* key) { return battle.values.value(key, -1); }
};

// The head-up display, the pause overlay and the battle resumed; a zombie grows as it comes and
// falls to the gun; a reload; when the mission's 25 are down the banner and the result follow,
// whose bar fills and wraps into level 2; a tap opens the level-up reward, whose button leaves for
// the hub. The stored profile holds what the result and the reward paid.
TEST_F(SeededBattleTest, AWonBattlePausesShowsItsResultAndLevelUpRewardAndPaysThem) {
    const Battle won = run("won", winSteps(), true);
    ASSERT_EQ(won.result.exitCode, 0) << won.result.output;
    EXPECT_NE(won.result.output.find("*** get signal:SIG_NOTIFY_MISSION_COMPLETE"), std::string::npos)
        << won.result.output;
    EXPECT_EQ(won.result.output.find("*** show revival"), std::string::npos);
    EXPECT_NE(won.result.output.find("*** showRewardLayer"), std::string::npos);

    const auto shot = [&](const std::string& name) { return won.folder + "/" + name; };
    EXPECT_TRUE(pixelIs(shot("loading.png"), 400, 40, LOADING_BACKGROUND, 6));
    // The head-up display: fired, the magazine's count changed; the reload ring's pips.
    EXPECT_TRUE(pixelIs(shot("hud.png"), 5, 20, SKY));
    EXPECT_FALSE(
        near(meanOf(shot("hud.png"), 172, 290, 70, 14), meanOf(shot("kill.png"), 172, 290, 70, 14), 1))
        << "the magazine's count";
    EXPECT_EQ(pixelsNear(shot("hud.png"), RELOAD_PIP, 20), 0);
    EXPECT_GT(pixelsNear(shot("ring.png"), RELOAD_PIP, 20), 10);
    // The pause overlay dims the battle; resumed, the sky is clear again.
    EXPECT_TRUE(pixelIs(shot("pause.png"), 5, 20, SKY_UNDER_PAUSE, 3));
    EXPECT_TRUE(pixelIs(shot("pause.png"), 110, 150, PAUSE_BACKGROUND, 3));
    EXPECT_TRUE(pixelIs(shot("resumed.png"), 5, 20, SKY));
    // Zombies over the background, growing as they come, and one of them shot down.
    const int far = pixelsNear(shot("far.png"), COOL_BOY_BODY);
    const int near = pixelsNear(shot("near.png"), COOL_BOY_BODY);
    EXPECT_GT(far, 0);
    EXPECT_GT(near, far * 3 / 2) << "a zombie grows as it comes";
    EXPECT_LT(pixelsNear(shot("kill.png"), COOL_BOY_BODY), near / 2) << "the front zombie fell";

    const std::size_t pullsFrom = won.shots.size() - WIN_PULLS - HELD_SHOTS - 3;
    const int banner = firstShot(won, pullsFrom, 512, 411, WIN_BANNER);
    ASSERT_GE(banner, 0) << "no win banner";
    const int result = firstShot(won, static_cast<std::size_t>(banner), 10, 600, SKY_UNDER_PAUSE);
    ASSERT_GT(result, banner) << "no result after the banner";
    // The bar: still in level 1 part-way, then wrapped into level 2, where it stays.
    const std::size_t done = won.shots.size() - 3;
    ASSERT_EQ(fs::path(won.shots[done]).filename(), "done.png");
    const int finalLength = expBarLength(won.shots[done]);
    int midBar = -1;
    for (std::size_t i = static_cast<std::size_t>(result); i < done && midBar < 0; ++i)
        if (expBarLength(won.shots[i]) > finalLength + 20) midBar = static_cast<int>(i);
    ASSERT_GE(midBar, 0) << "no shot of the bar part-way";
    EXPECT_LT(expBarLength(won.shots[static_cast<std::size_t>(midBar)]), 160) << "not yet full";
    EXPECT_GT(finalLength, 0);
    EXPECT_EQ(expBarLength(won.shots[done - 1]), finalLength) << "the bar has stopped";
    // The level-up reward with its "view" button; then the hub.
    EXPECT_TRUE(pixelIs(shot("reward.png"), 255, 247, ACCEPT_BUTTON, 4));
    EXPECT_TRUE(isHub(shot("hub.png")));

    // The profile: the mission's pay, at full hit points 6 % more cash, when the hit-point bar
    // ended where it began; the kills' and head shots' cash by the stored lifetime counters; the
    // level-up reward.
    const bool fullHp = hpBarEnd(won.shots[static_cast<std::size_t>(banner)]) == hpBarEnd(shot("hud.png"));
    const int kills = stored(won, "prefs_key_kills");
    const int headShots = stored(won, "prefs_key_headshots");
    EXPECT_EQ(kills, 25);
    EXPECT_GE(headShots, 0);
    const double reward = FirstMissionPay::cashReward() * (fullHp ? 1.06 : 1.0);
    const int cash = START_CASH + static_cast<int>(std::lround(reward)) + kills * FirstMissionPay::KILL_CASH +
                     headShots * FirstMissionPay::HEADSHOT_CASH + FirstMissionPay::LEVEL_UP_CASH;
    EXPECT_EQ(stored(won, "prefs_key_cash"), cash) << (fullHp ? "full hit points" : "hurt");
    EXPECT_EQ(stored(won, "prefs_key_coins"),
              START_DIAMONDS + FirstMissionPay::COIN_REWARD + FirstMissionPay::LEVEL_UP_DIAMONDS);
    EXPECT_EQ(stored(won, "prefs_key_level"), 2);
    EXPECT_EQ(stored(won, "prefs_key_buff_3"), FirstMissionPay::UNLOCKED_BUFF_USES);
    // The won mission has left the map for the next missions.
    EXPECT_EQ(stored(won, "prefs_key_mission_level_0"), 2);
}

TEST_F(SeededBattleTest, AWonBattleRepeatsFrameForFrame) {
    const auto [first, second] = runBoth([&] { return run("first", winSteps(), true); },
                                         [&] { return run("second", winSteps(), true); });
    ASSERT_EQ(first.result.exitCode, 0) << first.result.output;
    ASSERT_EQ(second.result.exitCode, 0) << second.result.output;
    expectSameShots(first, second);
}

// The zombies walk in and kill the player, the same frame for frame in both runs; the revival
// offer shows and its revive button goes to the desktop store. Where the store completes, the
// battle resumes with one kit and one grenade more; where it cancels, the red cover and the lost
// banner follow, then the lost result, whose tap opens the gun recommendation, whose close leaves
// for the hub.
TEST_F(SeededBattleTest, ALostBattlesRevivalBoughtResumesItAndCancelledShowsTheLostResult) {
    const auto [revived, lost] =
        runBoth([&] { return run("revived", lossSteps(REVIVED_STEPS), false, "complete"); },
                [&] { return run("lost", lossSteps(LOSS_STEPS), false, "cancel"); });
    ASSERT_EQ(revived.result.exitCode, 0) << revived.result.output;
    ASSERT_EQ(lost.result.exitCode, 0) << lost.result.output;
    EXPECT_EQ(lost.result.output.find("SIG_NOTIFY_MISSION_COMPLETE"), std::string::npos);

    const int offer = firstShot(lost, 1, 10, 600, SKY_UNDER_RED);
    ASSERT_GE(offer, 0) << "no revival offer";
    ASSERT_EQ(firstShot(revived, 1, 10, 600, SKY_UNDER_RED), offer);
    // Up to the offer both battles went the same way.
    Battle prefix = revived;
    prefix.shots.resize(lost.shots.size(), "");
    expectSameShots(prefix, lost, static_cast<std::size_t>(offer) + 1);

    // Bought: the battle runs again under a clear sky, its kit and grenade counts up by one.
    EXPECT_NE(revived.result.output.find("purchase of revival_1 completed"), std::string::npos)
        << revived.result.output;
    const int resumed = firstShot(revived, static_cast<std::size_t>(offer), 10, 600, SKY);
    ASSERT_GT(resumed, offer) << "the battle does not resume";
    const std::string before = revived.shots[static_cast<std::size_t>(offer) - 1];
    const std::string after = revived.shots[static_cast<std::size_t>(resumed)];
    EXPECT_TRUE(bothItemCountsDiffer(before, after)) << "the item counts";
    EXPECT_EQ(stored(revived, "prefs_key_aid"), START_ITEMS + 1);
    EXPECT_EQ(stored(revived, "prefs_key_grenade"), START_ITEMS + 1);

    // Cancelled: the lost banner over the red cover, the lost result, then the hub.
    EXPECT_NE(lost.result.output.find("purchase of revival_1 cancelled"), std::string::npos);
    EXPECT_NE(lost.result.output.find("*** show result"), std::string::npos);
    EXPECT_NE(lost.result.output.find("*** showRecommendLayer"), std::string::npos);
    const int banner = firstShot(lost, static_cast<std::size_t>(offer), 512, 411, LOST_BANNER);
    ASSERT_GT(banner, offer) << "no lost banner over the red cover";
    EXPECT_TRUE(pixelIs(lost.shots[static_cast<std::size_t>(banner)], 5, 20, SKY_UNDER_RED, 6));
    int result = -1;
    for (std::size_t i = static_cast<std::size_t>(banner); i < lost.shots.size() && result < 0; ++i)
        if (pixelIs(lost.shots[i], 5, 7, RED_UNDER_RESULT, 4)) result = static_cast<int>(i);
    ASSERT_GT(result, banner) << "no lost result";
    const int hub = firstHubShot(lost, static_cast<std::size_t>(result));
    EXPECT_GT(hub, result) << "the result leaves for the hub";
    EXPECT_EQ(stored(lost, "prefs_key_aid"), START_ITEMS);
    EXPECT_EQ(stored(lost, "prefs_key_grenade"), START_ITEMS);
}

// Without a seed a headless run still repeats: its one wall clock starts at the given instant and
// moves with the frames, and every stream is seeded from it.
TEST_F(HeadlessRunTest, AStartTimeRepeatsTheRunWithoutASeed) {
    const auto first = runOnANewWorldMap("first", {"--start-time", "2031-03-04T10:20:30Z"});
    const auto second = runOnANewWorldMap("second", {"--start-time", "2031-03-04T10:20:30Z"});
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
    const nlohmann::json stored = nlohmann::json::parse(first.first, nullptr, false);
    ASSERT_TRUE(stored.is_object()) << first.first;
    EXPECT_EQ(stored["values"]["prefs_key_last_year"]["value"], 2031) << first.first;
}

TEST_F(HeadlessRunTest, BadArgumentsPrintTheUsage) {
    const RunResult result = runRunner({"--size", "wide"}, m_dir.file("output.txt"));
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("usage: "), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("--size wants WIDTHxHEIGHT"), std::string::npos) << result.output;
}

// The purchases of a player with the menu tutorials finished and the rest of the profile at its
// defaults (20 diamonds, 20000 cash), in two runs on one data folder; each run first closes the
// day's login bonus unclaimed. Run 1: the top bar's shop opens the Bank tab; the 300-diamond pack cancelled
// in the desktop store credits nothing, completed it credits 300 and, after the hub's refresh, the rows lose
// their ad-free badges. In the armoury gun 2 is unlocked (20 diamonds) and upgraded (cash); a briefing leads
// to the loadout, whose box 0 takes gun 2 through the armoury, and a pack of 3 grenades is bought (65). On
// the Item tab pack 0 (450) is 215 diamonds short: the offer of the 300-diamond pack, which stays when the
// store cancels and, completed, pays for the pack and closes. Run 2 shows the same hub, armoury and loadout.
// Each run leaves the balances, the gun, the items and the purchase records in the preferences.
TEST_F(HeadlessRunTest, PurchasesInTheStoreArmouryAndLoadoutLastAcrossTwoRuns) {
    writeProfile(m_dir.file("data"), {{"prefs_key_guide_equip", true},
                                      {"prefs_key_guide_mission", true},
                                      {"prefs_key_guide_ammo", true},
                                      {"prefs_key_guide_battle_intro", true}});
    const auto shot = [&](const std::string& name) { return m_dir.file(name + ".png"); };
    // Design points of the 1024 x 614 screen.
    const std::string entry = std::string(PRELOAD) + "\nback\nwait 30\n";  // the login bonus closed
    const std::string shop = "tap 252 581\nwait 40\n";
    const std::string armoury = "tap 280 29\nwait 40\n";
    const std::string gunTwo = "tap 520 120\nwait 30\n";    // its cell in the gun list, off the buttons
    const std::string briefing = "tap 237 252\nwait 30\n";  // the first mission's marker
    const std::string loadout = briefing + "tap 757 133\nwait 60\n";
    const std::string packRow = "tap 450 100\n";  // the 300-diamond pack in the Bank list
    const std::string offerBuy = "tap 718 232\n";
    const std::string run1 =
        entry + shop + "shot " + shot("bank") + "\nstore cancel\n" + packRow + "wait 2\nshot " +
        shot("cancelled") + "\nstore complete\n" + packRow + "wait 40\nshot " + shot("bought") +
        "\nback\nwait 40\n" + armoury + gunTwo + "tap 420 183\nwait 30\ntap 357 70\nwait 30\nshot " +
        shot("armoury") + "\nback\nwait 40\n" + loadout + "tap 390 390\nwait 40\n" + gunTwo +
        "tap 380 304\nwait 60\nshot " + shot("loadout") + "\ntap 902 438\nwait 10\ntap 633 80\nwait 30\n" +
        "tap 502 288\nwait 40\n" + shop +
        "tap 163 375\nwait 30\ntap 500 328\nwait 30\ntap 392 230\nwait 30\n" + "shot " + shot("offer") +
        "\nstore cancel\n" + offerBuy + "wait 20\nshot " + shot("offer_cancelled") + "\nstore complete\n" +
        offerBuy + "wait 40\nshot " + shot("paid") + "\nback\nwait 40\nback\nwait 40\n" + "shot " +
        shot("hub1") + "\n";
    // The armoury opens on the gun of the loadout's box 0.
    const std::string run2 = entry + "shot " + shot("hub2") + "\n" + armoury + "shot " + shot("armoury2") +
                             "\nback\nwait 40\n" + loadout + "shot " + shot("loadout2") + "\n";

    const nlohmann::json tuning =
        nlohmann::json::parse(readFile(std::string(BC_SOURCE_DIR) + "/resources/data/game.json"));
    const int upgrade = tuning["weapon"]["2"]["cash"][1];
    const auto expectStored = [&](const char* run) {
        SCOPED_TRACE(run);
        std::ifstream in(m_dir.file("data/preferences.json"));
        const nlohmann::json stored = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(stored.is_object());
        const nlohmann::json& values = stored["values"];
        const auto value = [&](const char* key) {
            return values.contains(key) ? values[key]["value"] : nullptr;
        };
        EXPECT_EQ(value("prefs_key_coins"), 85);
        EXPECT_EQ(value("prefs_key_cash"), 20000 - upgrade) << "the upgrade to level 1";
        EXPECT_EQ(value("prefs_key_gun_unlocked_2"), true);
        EXPECT_EQ(value("prefs_key_gun_level_2"), 1);
        EXPECT_EQ(value("prefs_key_selected_gun_index_0"), 2);
        EXPECT_EQ(value("prefs_key_grenade"), 2 + 3 + 10);
        EXPECT_EQ(value("prefs_key_aid"), 2 + 10);
        EXPECT_EQ(value("prefs_key_paid"), true);
        EXPECT_EQ(value("prefs_key_paid_gold"), 600);
        const nlohmann::json open =
            nlohmann::json::parse(value("prefs_key_pending_purchases").get<std::string>(), nullptr, false);
        EXPECT_TRUE(open.is_object() && open.empty()) << open.dump();
    };

    const RunResult first = runScript(run1, {"--no-local-server"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    expectStored("run 1");
    const RunResult second = runScript(run2, {"--no-local-server"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    expectStored("run 2");

    // The top bar's diamonds, the first row's ad-free badge ("ADFree.png", #f0f0f0).
    const auto diamonds = [&](const std::string& name) { return meanOf(shot(name), 575, 12, 110, 26); };
    const auto adFree = [&](const std::string& name) { return meanOf(shot(name), 665, 292, 28, 5); };
    const Rgb badge{0xf0, 0xf0, 0xf0};
    EXPECT_TRUE(near(diamonds("cancelled"), diamonds("bank"), 0)) << "nothing credited";
    EXPECT_TRUE(near(adFree("cancelled"), badge));
    EXPECT_FALSE(near(diamonds("bought"), diamonds("bank"), 2)) << "320 diamonds";
    EXPECT_FALSE(near(adFree("bought"), badge)) << "paid: the badges are gone";
    // The offer's popup ("attribute_bg.png", #5b4a3a): up, still up after the cancel, then gone.
    const auto popup = [&](const std::string& name) { return meanOf(shot(name), 215, 415, 30, 20); };
    const Rgb plate{0x5b, 0x4a, 0x3a};
    EXPECT_TRUE(near(popup("offer"), plate, 4));
    EXPECT_TRUE(near(popup("offer_cancelled"), plate, 4));
    EXPECT_FALSE(near(popup("paid"), plate, 4));
    EXPECT_FALSE(near(diamonds("paid"), diamonds("offer"), 2)) << "85 diamonds";
    // Run 2: the same balances, gun 2 in the armoury and in the loadout's box 0.
    EXPECT_TRUE(near(diamonds("hub2"), diamonds("hub1"), 1));
    EXPECT_TRUE(
        near(meanOf(shot("armoury2"), 70, 120, 390, 220), meanOf(shot("armoury"), 70, 120, 390, 220), 2));
    EXPECT_TRUE(
        near(meanOf(shot("loadout2"), 85, 135, 350, 110), meanOf(shot("loadout"), 85, 135, 350, 110), 2));
}

}  // namespace

namespace {

// A new player's first battle, from a fresh data folder whose loadout also holds the second gun:
// the hub's tutorial leads to the first mission, and the battle's lesson runs from the block
// before the first zombie to the reload; then the head-up display's items.
class LessonRunTest : public HeadlessRunTest {
protected:
    static constexpr const char* NEXT = "tap 512 307\nwait 5\ntap 512 307\nwait 30\n";
    static std::string lessonScript(const std::string& shots) {
        const auto shot = [&](const char* name) { return "shot " + shots + "/" + name + "\n"; };
        return std::string("wait 360\n") +
               // The hub's tutorial on the way to the first battle: each figure step tapped twice
               // (the text, then on), a magazine in the armoury, back, the marker, accept, start.
               NEXT + NEXT + "wait 30\n" + NEXT + "wait 30\n" + NEXT + NEXT +
               "tap 280 29\nwait 260\ntap 420 183\nwait 40\ntap 85 511\nwait 60\n" + NEXT + TAP_MARKER +
               "\nwait 40\n" + TAP_ACCEPT + "\nwait 40\n" + TAP_START + "\nwait 25\n" + shot("block.png") +
               "wait 90\n" + shot("aim.png") + "drag 300 300 131 201 20\nwait 40\n" + shot("fire.png") +
               "hold " + ON_THE_GUN + " 20\nwait 40\n" + shot("bullet.png") +
               "wait 90\ntap 600 38\nwait 40\n" + shot("reload.png") + "wait 60\ntap 985 180\nwait 40\n" +
               shot("free.png") +
               // A finger on the gun while another aims, then the reload ring part-way.
               "down 1 900 100\ndown 2 300 300\nwait 30\nmove 2 310 300\nwait 60\nup 2 310 300\nup 1 900 "
               "100\n" +
               shot("held.png") + "tap 985 180\nwait 40\n" + shot("ring.png") + "wait 120\n" +
               // A grenade; its two kills bring the head-shot step, which a tap ends; the switch.
               "tap 965 305\nwait 30\n" + shot("grenade.png") +
               "wait 300\ntap 500 300\nwait 5\ntap 500 300\nwait 40\n" + shot("before_switch.png") +
               "tap 95 446\nwait 30\n" + shot("switch.png") +
               // Hurt by the zombies that came on: a kit, once the first-aid step has typed its text
               // (the battle stands still under it); its host gone 0.5 s after.
               "wait 1200\n" + shot("hurt.png") + "wait 60\ntap 965 409\nwait 40\n" + shot("kit.png") +
               // The pause button; a tap far from the window's origin lands on the cover, which holds
               // it; the overlay's resume button resumes.
               "tap 65 580\nwait 10\n" + shot("paused.png") + "tap 1000 600\nwait 10\n" +
               shot("still_paused.png") + "tap 736 222\nwait 10\n" + shot("resumed.png") + "quit\n";
    }
    static bool differ(const std::string& a, const std::string& b, int x, int y, int w, int h) {
        const Rgb one = meanOf(a, x, y, w, h), two = meanOf(b, x, y, w, h);
        return std::abs(one.r - two.r) + std::abs(one.g - two.g) + std::abs(one.b - two.b) > 3;
    }
};

TEST_F(LessonRunTest, ANewPlayerPlaysTheFirstLessonAndEveryItem) {
    const std::string data = m_dir.file("data");
    writeProfile(data, {{"prefs_key_selected_gun_index_1", 2}});
    useFreeGameServerPort(data);
    const std::string shots = m_dir.file("shots");
    fs::create_directories(shots);
    const RunResult result = runRunner({"--headless", "--seed", BATTLE_SEED, "--script",
                                        writeScript(lessonScript(shots)), "--data-dir", data},
                                       m_dir.file("output.txt"));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("*** create guide 1"), std::string::npos) << result.output;
    const auto shot = [&](const char* name) { return shots + "/" + name; };

    // Each step's text where its look puts it (screen pixels), which the battle shows plain once
    // the lesson is over.
    struct TextPlace {
        const char* step;
        int x, y, w, h;
    };
    for (const TextPlace& t :
         {TextPlace{"aim.png", 60, 185, 340, 65}, TextPlace{"fire.png", 320, 344, 250, 30},
          TextPlace{"bullet.png", 400, 385, 250, 45}, TextPlace{"reload.png", 560, 362, 60, 30}})
        EXPECT_TRUE(differ(shot(t.step), shot("free.png"), t.x, t.y, t.w, t.h)) << t.step;
    // The first zombie fades in as the aim step comes.
    EXPECT_EQ(pixelsNear(shot("block.png"), COOL_BOY_BODY, 40), 0)
        << "the block comes before the first zombie";
    EXPECT_GT(pixelsNear(shot("aim.png"), COOL_BOY_BODY, 40), 0);
    // Held fire: the magazine and the heat bar moved.
    EXPECT_TRUE(differ(shot("free.png"), shot("held.png"), 345, 585, 135, 27)) << "magazine count";
    EXPECT_TRUE(differ(shot("free.png"), shot("held.png"), 0, 590, 16, 24)) << "heat bar";
    // The reload ring around the crosshair.
    const Rgb pip{240, 208, 112};
    EXPECT_EQ(pixelsNear(shot("held.png"), pip, 20), 0);
    EXPECT_GT(pixelsNear(shot("ring.png"), pip, 20), 20);
    // One grenade and one kit fewer; another gun in hand.
    EXPECT_TRUE(differ(shot("ring.png"), shot("grenade.png"), 975, 270, 30, 25)) << "grenade count";
    EXPECT_TRUE(differ(shot("hurt.png"), shot("kit.png"), 975, 165, 30, 25)) << "kit count";
    EXPECT_TRUE(differ(shot("before_switch.png"), shot("switch.png"), 345, 585, 135, 27))
        << "the other gun's counts";
    // The pause cover dims the whole window, the sky at the top right too, until the tap.
    const Rgb sky = meanOf(shot("kit.png"), 620, 90, 80, 50);
    const Rgb dimmed = meanOf(shot("paused.png"), 620, 90, 80, 50);
    EXPECT_LT(dimmed.b, sky.b * 3 / 4) << "paused";
    EXPECT_LT(meanOf(shot("still_paused.png"), 620, 90, 80, 50).b, sky.b * 3 / 4) << "still paused";
    EXPECT_FALSE(differ(shot("kit.png"), shot("resumed.png"), 620, 90, 80, 50)) << "resumed";

    // What the profile keeps: the lesson learnt, one grenade and one kit used of two each, the
    // second gun last in hand.
    const nlohmann::json stored = nlohmann::json::parse(readFile(data + "/preferences.json"), nullptr, false);
    ASSERT_TRUE(stored.is_object());
    const nlohmann::json& values = stored["values"];
    EXPECT_EQ(values["prefs_key_guide_mission"]["value"], true);
    EXPECT_EQ(values["prefs_key_grenade"]["value"], 1);
    EXPECT_EQ(values["prefs_key_aid"]["value"], 1);
    EXPECT_EQ(values["prefs_key_last_gun_index"]["value"], 1);
}

}  // namespace
