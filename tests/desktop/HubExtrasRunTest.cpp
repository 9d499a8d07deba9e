// The hub's extras through the runner, headless on its local game server, from the profile the
// hub_profile writer puts in the data folder (dated the headless clock's day): the login bonus,
// a daily task, the prize wheel, the settings, the profile with a gift code and the achievements;
// and the slot machine, which nothing in the game opens, drawn offscreen in this process after
// the hub's switchToSlot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LaunchFixture.h"
#include "data/Player.h"
#include "engine/director/Director.h"
#include "engine/render/sdl/SdlOffscreenRenderer.h"
#include "engine/textures/Image.h"
#include "frame/Preferences.h"
#include "frame/Utils.h"
#include "jni/NativeEntryPoints.h"
#include "menu/BackgroundLayer.h"
#include "menu/SlotLayer.h"
#include "peers/HttpPeer.h"
#include "support/DataFolder.h"
#include "support/RunnerProcess.h"
#include "support/ScreenshotColours.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::changedShare;
using testing_support::runProgram;
using testing_support::RunResult;
using testing_support::runRunner;

// The day the headless runner's wall clock starts on.
constexpr const char* HEADLESS_DAY = "2024-06-15";

// The stored values of the data folder's preference file.
nlohmann::json storedValues(const std::string& dataDir) {
    std::ifstream in(dataDir + "/preferences.json");
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    return file.is_object() && file.contains("values") ? file["values"] : nlohmann::json::object();
}

int storedInt(const nlohmann::json& values, const std::string& key, int fallback = 0) {
    return values.contains(key) ? values[key]["value"].get<int>() : fallback;
}

bool storedBool(const nlohmann::json& values, const std::string& key, bool fallback = false) {
    return values.contains(key) ? values[key]["value"].get<bool>() : fallback;
}

// The mean colour of a rectangle of a screenshot (pixels, y down).
std::vector<double> meanOf(const std::string& png, int x0, int y0, int w, int h) {
    engine::Image image;
    if (!image.initWithImageFile(png)) return {};
    double sum[3] = {};
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            for (int c = 0; c < 3; ++c)
                sum[c] += image.getData()[(static_cast<std::size_t>(y) * image.getWidth() + x) * 4 + c];
    const double n = static_cast<double>(w) * h;
    return {sum[0] / n, sum[1] / n, sum[2] / n};
}

bool differ(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != 3 || b.size() != 3) return false;
    for (int c = 0; c < 3; ++c)
        if (std::abs(a[c] - b[c]) > 4.0) return true;
    return false;
}

class HubExtrasRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_data = m_dir.file("data");
        const RunResult written = runProgram(BC_HUB_PROFILE, {"--data-dir", m_data, "--date", HEADLESS_DAY},
                                             m_dir.file("profile.txt"));
        ASSERT_EQ(written.exitCode, 0) << written.output;
        // The runner's local game server on a port of this run's own.
        nlohmann::json settings =
            testing_support::gameServerSettings(testing_support::HttpPeer::closedPort());
        // The desktop store completes every purchase: the wheel's offer is bought.
        settings["desktop_purchase_result"] = "complete";
        testing_support::writeSettings(m_data, settings);
    }
    RunResult runScript(const std::string& name, const std::string& script) {
        const std::string path = m_dir.file(name + ".txt");
        std::ofstream(path) << script;
        return runRunner({"--headless", "--seed", "7", "--script", path, "--data-dir", m_data},
                         m_dir.file(name + ".out"));
    }
    std::string shot(const std::string& name) const { return m_dir.file(name + ".png"); }

    testing_support::TempDir m_dir;
    std::string m_data;
};

// What a new profile holds of first-aid kits and of grenades.
constexpr int KITS_DEFAULT = 2;

// What the player gained: first-aid kits, grenades, cash, diamonds.
struct Gains {
    int aid = 0, grenade = 0, cash = 0, diamonds = 0;
};

// The prize of each of the wheel's sectors.
constexpr Gains WHEEL_PRIZES[] = {{1, 0, 0, 0},  {0, 1, 0, 0},  {0, 0, 1000, 0}, {0, 0, 5000, 0},
                                  {0, 0, 0, 10}, {0, 0, 0, 50}, {0, 0, 0, 100},  {0, 0, 10000, 0}};

// Whether `spins` prizes of the wheel, one per spin, add up to exactly these gains.
bool prizesAddUpTo(int spins, const Gains& gains) {
    if (spins == 0) return gains.aid == 0 && gains.grenade == 0 && gains.cash == 0 && gains.diamonds == 0;
    for (const Gains& prize : WHEEL_PRIZES) {
        const Gains rest{gains.aid - prize.aid, gains.grenade - prize.grenade, gains.cash - prize.cash,
                         gains.diamonds - prize.diamonds};
        if (rest.aid >= 0 && rest.grenade >= 0 && rest.cash >= 0 && rest.diamonds >= 0 &&
            prizesAddUpTo(spins - 1, rest))
            return true;
    }
    return false;
}

// Design points of the buttons at 1024 x 614 (y up).
constexpr const char* PRELOAD = "wait 90\nsettle\nwait 40\n";

TEST_F(HubExtrasRunTest, TheLoginBonusADailyTaskAndThePrizeWheel) {
    const std::string script = std::string(PRELOAD) + "shot " + shot("login") +
                               "\n"
                               "tap 642 184\nsettle\nwait 40\n"  // claim
                               "shot " +
                               shot("login_claimed") +
                               "\n"
                               "tap 417 29\nwait 30\n"   // the daily tasks
                               "tap 687 394\nwait 10\n"  // claim the kills
                               "shot " +
                               shot("task_claimed") +
                               "\n"
                               "tap 812 477\nwait 30\n"  // close
                               "tap 554 29\nwait 30\n"   // the prize wheel
                               "tap 516 285\nwait 60\n"  // the free spin
                               "shot " +
                               shot("wheel_turning") +
                               "\n"
                               "wait 330\nshot " +
                               shot("wheel_free") +
                               "\n"
                               "tap 527 256\nwait 30\n"   // the prize's OK
                               "tap 516 285\nwait 400\n"  // a paid spin
                               "shot " +
                               shot("wheel_paid") +
                               "\n"
                               "tap 527 256\nwait 30\n"
                               "tap 516 285\nwait 30\n"  // short of diamonds: the offer
                               "shot " +
                               shot("wheel_offer") +
                               "\n"
                               "tap 717 232\nwait 1\nsettle\nwait 60\n"  // bought: the wheel spins
                               "shot " +
                               shot("wheel_bought_turning") +
                               "\n"
                               "wait 330\nshot " +
                               shot("wheel_bought") + "\nquit\n";
    const RunResult run = runScript("wheel", script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json values = storedValues(m_data);
    // Day 5 of the streak: 20000 cash and 10 diamonds, then the kills task's 2200.
    EXPECT_TRUE(storedBool(values, "prefs_key_daily_reward_achieved"));
    EXPECT_TRUE(storedBool(values, "prefs_key_daily_task_rewarded_0"));
    EXPECT_TRUE(storedBool(values, "prefs_key_daily_freespin_used"));
    // The smallest diamond pack, bought once and credited once.
    EXPECT_TRUE(storedBool(values, "prefs_key_paid"));
    EXPECT_EQ(storedInt(values, "prefs_key_paid_gold"), 300);
    // Three spins, each paying one prize: the free one, one for 10 diamonds and, after the pack,
    // one more for 10. The offer opened only because the first two gave no diamonds.
    const Gains gains{storedInt(values, "prefs_key_aid", KITS_DEFAULT) - KITS_DEFAULT,
                      storedInt(values, "prefs_key_grenade", KITS_DEFAULT) - KITS_DEFAULT,
                      storedInt(values, "prefs_key_cash") - (Player::CASH_DEFAULT + 20000 + 2200),
                      storedInt(values, "prefs_key_coins") - (4 + 10 - 10 + 300 - 10)};
    EXPECT_TRUE(prizesAddUpTo(3, gains)) << "kits " << gains.aid << ", grenades " << gains.grenade
                                         << ", cash " << gains.cash << ", diamonds " << gains.diamonds;
    for (const char* name : {"login", "login_claimed", "task_claimed", "wheel_turning", "wheel_free",
                             "wheel_paid", "wheel_offer", "wheel_bought_turning", "wheel_bought"})
        EXPECT_TRUE(fs::exists(shot(name))) << name;
    // The popup's claim button is gone once claimed.
    EXPECT_TRUE(
        differ(meanOf(shot("login"), 580, 400, 120, 60), meanOf(shot("login_claimed"), 580, 400, 120, 60)));
    // The arrow turned between the two stops, and again after the purchase.
    EXPECT_TRUE(differ(meanOf(shot("wheel_turning"), 420, 200, 200, 180),
                       meanOf(shot("wheel_free"), 420, 200, 200, 180)));
    EXPECT_TRUE(differ(meanOf(shot("wheel_bought_turning"), 420, 200, 200, 180),
                       meanOf(shot("wheel_bought"), 420, 200, 200, 180)));
}

TEST_F(HubExtrasRunTest, SettingsProfileGiftCodeAndAchievements) {
    const std::string script = std::string(PRELOAD) +
                               "tap 642 184\nsettle\nwait 40\n"  // the login bonus out of the way
                               "tap 906 30\nwait 30\n"           // the settings
                               "tap 359 229\nwait 5\n"           // music off
                               "shot " +
                               shot("music_off") +
                               "\n"
                               "tap 255 415\nwait 30\n"  // back
                               "tap 143 29\nwait 40\n"   // the profile, on its achievements
                               "shot " +
                               shot("achievements") +
                               "\n"
                               "tap 814 320\nwait 10\n"  // claim the first claimable row
                               "shot " +
                               shot("achievement_claimed") +
                               "\n"
                               "tap 173 360\nwait 30\n"  // the player page
                               "shot " +
                               shot("profile") +
                               "\n"
                               "tap 173 160\nwait 5\n"  // the gift-code dialog
                               "tap 514 310\nwait 2\ntype WELCOME\nwait 2\n"
                               "shot " +
                               shot("gift_code") +
                               "\n"
                               "tap 636 235\nsettle\nwait 10\n"  // OK
                               "shot " +
                               shot("gift_credited") + "\nquit\n";
    const nlohmann::json before = storedValues(m_data);
    const RunResult run = runScript("profile", script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json values = storedValues(m_data);
    EXPECT_FALSE(storedBool(values, "prefs_key_music_enabled", true));
    // Gun 1 at its last level is the first claimable row: twice its 1200.
    EXPECT_TRUE(storedBool(values, "prefs_key_achievement_gun_00"));
    // The world's "WELCOME" grants 5000 cash and 10 diamonds.
    EXPECT_EQ(storedInt(values, "prefs_key_cash"), Player::CASH_DEFAULT + 20000 + 2400 + 5000);
    EXPECT_EQ(storedInt(values, "prefs_key_coins"), 4 + 10 + 10);
    for (const char* name :
         {"music_off", "achievements", "achievement_claimed", "profile", "gift_code", "gift_credited"})
        EXPECT_TRUE(fs::exists(shot(name))) << name;
}

TEST_F(HubExtrasRunTest, AScriptThatTypesWithoutATextFieldFailsNamingTheLine) {
    const RunResult run = runScript("typing", std::string(PRELOAD) + "type WELCOME\nquit\n");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("line 4: no text field is open"), std::string::npos) << run.output;
}

// Nothing in the game opens the slot machine: the hub's switchToSlot does, here in this process,
// drawn offscreen with its three reels spinning and then stopped.
class SlotMachineShotTest : public LaunchFixture {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        LaunchFixture::SetUp();
        auto offscreen = engine::SdlOffscreenRenderer::create(1024, 614);
        ASSERT_TRUE(offscreen);
        m_renderer = offscreen.get();
        engine::Director::getInstance()->setRenderer(std::move(offscreen));
    }
    void TearDown() override {
        LaunchFixture::TearDown();
        engine::Director::getInstance()->setRenderer(nullptr);
    }
    engine::SdlOffscreenRenderer* m_renderer = nullptr;
    testing_support::TempDir m_shots;
};

TEST_F(SlotMachineShotTest, ThreeReelsSpinAndStop) {
    seasonedProfile();
    setFrameSize(1024.f, 614.f);
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeInit(nullptr, nullptr, 1024, 614);
    BackgroundLayer* hub = runUntilHub();
    ASSERT_NE(hub, nullptr);
    frames(40);
    hub->switchToSlot();
    frames(30);
    SlotLayer* slots = hub->getSlotLayer();
    ASSERT_NE(slots, nullptr);
    const std::string still = m_shots.file("slot_still.png");
    ASSERT_TRUE(m_renderer->saveScreenshot(still));
    // The cells the reels stop on are drawn at random: a fixed seed makes the picture the same on
    // every run (an unlucky draw could stop the reels on cells much like the ones shown spinning).
    Utils::seedRandom(7);
    for (int reel = 0; reel < SlotLayer::REEL_COUNT; ++reel)
        slots->spinCallback(slots->getReel(reel).button);
    frames(120);
    const std::string spinning = m_shots.file("slot_spinning.png");
    ASSERT_TRUE(m_renderer->saveScreenshot(spinning));
    EXPECT_TRUE(hub->isSlotRunning());
    for (int i = 0; i < 400 && slots->isAnyReelRunning(); ++i)
        frame();
    EXPECT_FALSE(hub->isSlotRunning());
    frame();
    const std::string stopped = m_shots.file("slot_stopped.png");
    ASSERT_TRUE(m_renderer->saveScreenshot(stopped));
    // The reels' window (y down: 614 - 134 - 380 = 100 to 480) moved, then came to rest elsewhere.
    EXPECT_GT(changedShare(still, spinning, 30, 110, 960, 360), 0.02);
    EXPECT_GT(changedShare(spinning, stopped, 30, 110, 960, 360), 0.02);
    // The spin buttons show their prices once the free spins are taken.
    EXPECT_GT(changedShare(still, stopped, 40, 510, 940, 90), 0.02);
}

}  // namespace
