#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The bottom bar's buttons at the default frame size, in view pixels (y down): daily tasks at
// design point (417, 29), weapon at (280, 29).
constexpr const char* TAP_DAILY = "tap 417 585";
constexpr const char* TAP_WEAPON = "tap 280 585";
// Frames enough for the menu to preload and show its hub, and for a popup to open or close (one
// every 1/60 s).
constexpr const char* PRELOAD = "frames 45";
constexpr const char* SETTLE = "frames 30";

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One step of bctest.GameDriver and what it printed: the Java calls the library made during it
// and the result line ("= true") if any.
struct Step {
    std::string command;
    std::vector<std::string> lines;

    bool has(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    bool hasPrefix(const std::string& prefix) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }
};

struct JavaRun {
    int exitCode = -1;
    std::string output;  // stdout: the steps
    std::string errors;  // stderr: the game's log
    std::vector<Step> steps;

    // The n-th step (0 first) whose command is `command`; an empty step when there is none.
    Step step(const std::string& command, int n = 0) const {
        for (const Step& s : steps)
            if (s.command == command && n-- == 0) return s;
        ADD_FAILURE() << "no step \"" << command << "\" in the output";
        return {};
    }
};

class GameLibraryInJavaTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::string(BC_JAVA_SKIP) != "") GTEST_SKIP() << BC_JAVA_SKIP;
    }

    // Starts `java bctest.GameDriver steps...` with the library's folder as java.library.path and
    // waits for it.
    JavaRun run(const std::vector<std::string>& steps) {
        const std::string out = m_dir.file("stdout.txt"), err = m_dir.file("stderr.txt");
        const std::string libraryPath =
            "-Djava.library.path=" + fs::path(BC_GAME_LIBRARY).parent_path().string();
        std::vector<std::string> args = {BC_JAVA,
                                         "-Xcheck:jni",
                                         "-XX:-UsePerfData",
                                         "-XX:ErrorFile=" + m_dir.file("hs_err.log"),
                                         libraryPath,
                                         std::string("-Dbctest.resources=") + BC_RESOURCE_DIR,
                                         "-Dbctest.data=" + dataDir(),
                                         "-cp",
                                         BC_JAVA_CLASSES,
                                         "bctest.GameDriver"};
        args.insert(args.end(), steps.begin(), steps.end());

        const pid_t child = fork();
        if (child == 0) {
            if (chdir(m_dir.path().c_str()) != 0) _exit(126);
            const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(outFd, STDOUT_FILENO);
            dup2(errFd, STDERR_FILENO);
            // See tests/CMakeLists.txt for what is preloaded and why.
            setenv("LD_PRELOAD", BC_JAVA_PRELOAD, 1);
            setenv("ASAN_OPTIONS", BC_JAVA_ASAN_OPTIONS, 1);
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::vector<char*> argv;
            for (std::string& arg : args)
                argv.push_back(arg.data());
            argv.push_back(nullptr);
            execv(BC_JAVA, argv.data());
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        JavaRun result;
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        result.output = readFile(out);
        result.errors = readFile(err);
        std::istringstream lines(result.output);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.rfind("> ", 0) == 0)
                result.steps.push_back({line.substr(2), {}});
            else if (!result.steps.empty())
                result.steps.back().lines.push_back(line);
        }
        return result;
    }

    std::string dataDir() const { return m_dir.file("data"); }

    testing_support::TempDir m_dir;
};

// The virtual machine loads the library, calls JNI_OnLoad and binds every native it calls by
// name; the game launches with the folders the Java side gives, and touches, the Back key and the
// store's result reach it through the natives.
TEST_F(GameLibraryInJavaTest, JavaLoadsTheLibraryAndDrivesTheGameThroughItsNatives) {
    const JavaRun java = run({
        "pref prefs_key_cash int 1000",
        R"(pref prefs_key_pending_purchases text {"coin_150k":1})",
        // A returning player: the tutorials done and today's login reward collected.
        "pref prefs_key_guide_equip bool true",
        "pref prefs_key_guide_mission bool true",
        "pref prefs_key_daily_reward_achieved bool true",
        "pref prefs_key_last_year int 9999",
        "init 1024 614",
        PRELOAD,
        TAP_DAILY,  // opens the daily tasks
        SETTLE,
        TAP_WEAPON,  // covered by the popup
        "key 4",     // Back closes it
        SETTLE,
        TAP_WEAPON,
        "key 24",  // volume up stays with the system
        "buy coin_150k",
        "frames 1",
        "buy coin_150k",  // a second delivery of the one purchase
        "frames 1",
    });
    const std::string transcript =
        "stdout:\n" + java.output + "\nstderr:\n" + java.errors + readFile(m_dir.file("hs_err.log"));
    ASSERT_EQ(java.exitCode, 0) << transcript;
    ASSERT_EQ(java.steps.size(), 19u) << transcript;
    // The virtual machine's checks (JNI calls, signal handlers) print to its standard output.
    std::string lower = java.output;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(lower.find("warning"), std::string::npos) << "the virtual machine warned:\n" << transcript;

    // The first initialisation takes the folders from the engine's helper and launches the game,
    // which reads the profile from the preference store.
    const Step init = java.step("init 1024 614");
    EXPECT_TRUE(init.has("getResourcePath()")) << transcript;
    EXPECT_TRUE(init.has("getWritablePath()")) << transcript;
    EXPECT_TRUE(init.has("getIntForKey(prefs_key_cash, 20000)")) << transcript;
    EXPECT_TRUE(fs::exists(fs::path(dataDir()) / "qv.game.dat")) << "the tuning data was not copied";

    // The weapon button clears the armoury's "new" badge in the store.
    const std::string weaponViewed = "setBoolForKey(prefs_key_weapon_new, false)";
    EXPECT_FALSE(java.step(TAP_WEAPON, 0).has(weaponViewed)) << "the popup let a tap through\n" << transcript;
    // Back closes it (the bottom bar coming back reads the profile for its badges).
    const Step back = java.step("key 4");
    ASSERT_FALSE(back.lines.empty()) << transcript;
    EXPECT_EQ(back.lines.front(), "= true");
    EXPECT_TRUE(java.step(TAP_WEAPON, 1).has(weaponViewed)) << "the popup did not close\n" << transcript;
    EXPECT_EQ(java.step("key 24").lines, std::vector<std::string>{"= false"});

    // The store's thread only queues the result; the next frame credits it, once.
    EXPECT_FALSE(java.step("buy coin_150k", 0).hasPrefix("setIntForKey(prefs_key_cash,")) << transcript;
    const Step credited = java.step("frames 1", 0);
    EXPECT_TRUE(credited.has("setIntForKey(prefs_key_cash, 151000)")) << transcript;
    EXPECT_TRUE(credited.has("setBoolForKey(prefs_key_paid, true)")) << transcript;
    EXPECT_FALSE(java.step("frames 1", 1).hasPrefix("setIntForKey(prefs_key_cash,")) << transcript;
}

}  // namespace
