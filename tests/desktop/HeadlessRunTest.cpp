#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/textures/Image.h"
#include "peers/HttpPeer.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

// An environment variable of the runner's process; a null value unsets it.
struct EnvVar {
    const char* name;
    const char* value;
};

// Starts the real runner binary with the arguments and waits for it. It runs on SDL's dummy audio
// and offscreen video drivers unless `env` says otherwise.
RunResult runRunner(const std::vector<std::string>& args, const std::string& outputFile,
                    const std::vector<EnvVar>& env = {}) {
    const pid_t child = fork();
    if (child == 0) {
        const int fd = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, STDOUT_FILENO);
        dup2(fd, STDERR_FILENO);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        for (const EnvVar& var : env) {
            if (var.value)
                setenv(var.name, var.value, 1);
            else
                unsetenv(var.name);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(BC_RUNNER));
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(BC_RUNNER, argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    RunResult run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(outputFile);
    std::ostringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

struct Rgb {
    int r, g, b;
};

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

    // The runner's local game server listens on the settings' addresses (the game server's and
    // the battle server's): a port of this run's own, so runs in parallel do not meet.
    void useFreeGameServerPort(const std::string& dataDir = "") {
        const std::string data = dataDir.empty() ? m_dir.file("data") : dataDir;
        const std::string file = data + "/settings.json";
        fs::create_directories(data);
        nlohmann::json settings = nlohmann::json::object();
        if (std::ifstream in{file}) settings = nlohmann::json::parse(in, nullptr, false);
        if (!settings.is_object() || settings.contains("game_server_url")) return;
        const std::string host = "127.0.0.1:" + std::to_string(testing_support::HttpPeer::closedPort());
        const std::string url = "http://" + host + "/zombies/index.php";
        settings["game_server_url"] = url;
        settings["game_server_ip_url"] = url;
        settings["battle_server_host"] = host;
        settings["battle_server_fallback_host"] = host;
        std::ofstream(file) << settings.dump();
    }

    testing_support::TempDir m_dir;
};

const Rgb HUB{28, 52, 44};
const Rgb HUB_UNDER_COVER{20, 37, 31};  // the hub under black at 76 of 255

// The Message button sits at the middle of the screen, at 0.52 of its height.
TEST_F(HeadlessRunTest, TapOpensTheDialogAndBackClosesIt) {
    const std::string before = m_dir.file("before.png");
    const std::string dialog = m_dir.file("dialog.png");
    const std::string after = m_dir.file("after.png");
    const RunResult result = runScript("wait 2\nshot " + before + "\ntap 512 319\nwait 2\nshot " + dialog +
                                       "\nback\nwait 2\nshot " + after + "\nquit\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_TRUE(pixelIs(before, 5, 5, HUB));
    EXPECT_TRUE(pixelIs(dialog, 5, 5, HUB_UNDER_COVER));
    EXPECT_TRUE(pixelIs(after, 5, 5, HUB));
    EXPECT_TRUE(fs::exists(m_dir.file("data/device_ids.json")));
}

// Script points are design points: on a surface twice as large the same tap hits the same button.
TEST_F(HeadlessRunTest, ScriptPointsAreDesignPointsOnAnySurface) {
    const std::string dialog = m_dir.file("dialog.png");
    const RunResult result =
        runScript("wait 1\ntap 512 319\nwait 2\nshot " + dialog + "\n", {"--size", "2048x1228"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(dialog));
    EXPECT_EQ(image.getWidth(), 2048);
    EXPECT_EQ(image.getHeight(), 1228);
    EXPECT_TRUE(pixelIs(dialog, 10, 10, HUB_UNDER_COVER));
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
    const std::string shot = m_dir.file("offline.png");
    const RunResult result = runScript("wait 2\nshot " + shot + "\nquit\n", {"--no-local-server"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("does not answer"), std::string::npos) << result.output;
    EXPECT_FALSE(fs::exists(m_dir.file("data/localserver")));
    EXPECT_TRUE(pixelIs(shot, 5, 5, HUB));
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

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Two runs of one script with one seed, each on a data folder that asks for new missions at the
// start, store the same world map and the same dates, and draw the same frames.
TEST_F(HeadlessRunTest, ASeedRepeatsTheRun) {
    const auto run = [&](const std::string& name) {
        const std::string data = m_dir.file(name);
        fs::create_directories(data);
        std::ofstream(data + "/preferences.json")
            << R"({"format": 1, "secure": {}, "values": {"prefs_key_mission_first": {"type": "bool", "value": false}}})";
        useFreeGameServerPort(data);
        const std::string shot = m_dir.file(name + ".png");
        const RunResult result = runRunner({"--headless", "--seed", "41", "--script",
                                            writeScript("wait 3\nshot " + shot + "\n"), "--data-dir", data},
                                           m_dir.file(name + ".txt"));
        EXPECT_EQ(result.exitCode, 0) << result.output;
        return std::make_pair(readFile(data + "/preferences.json"), readFile(shot));
    };
    const auto first = run("first");
    const auto second = run("second");
    EXPECT_EQ(first.first, second.first);
    EXPECT_FALSE(first.second.empty());
    EXPECT_EQ(first.second, second.second);
    // The wall clock starts at a fixed moment of 2024.
    const nlohmann::json stored = nlohmann::json::parse(first.first, nullptr, false);
    ASSERT_TRUE(stored.is_object()) << first.first;
    EXPECT_EQ(stored["values"]["prefs_key_last_year"]["value"], 2024) << first.first;
    EXPECT_TRUE(stored["values"].contains("prefs_key_mission_type_0")) << "the new world map is stored";
}

// Without a seed a headless run still repeats: its one wall clock starts at the given instant and
// moves with the frames, and every stream is seeded from it.
TEST_F(HeadlessRunTest, AStartTimeRepeatsTheRunWithoutASeed) {
    const auto run = [&](const std::string& name) {
        const std::string data = m_dir.file(name);
        fs::create_directories(data);
        std::ofstream(data + "/preferences.json")
            << R"({"format": 1, "secure": {}, "values": {"prefs_key_mission_first": {"type": "bool", "value": false}}})";
        useFreeGameServerPort(data);
        const std::string shot = m_dir.file(name + ".png");
        const RunResult result = runRunner({"--headless", "--start-time", "2031-03-04T10:20:30Z", "--script",
                                            writeScript("wait 3\nshot " + shot + "\n"), "--data-dir", data},
                                           m_dir.file(name + ".txt"));
        EXPECT_EQ(result.exitCode, 0) << result.output;
        return std::make_pair(readFile(data + "/preferences.json"), readFile(shot));
    };
    const auto first = run("first");
    const auto second = run("second");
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

}  // namespace
