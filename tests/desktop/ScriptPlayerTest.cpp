/*
 * Plays parsed scripts against a host that records what it is asked to do, and compares the
 * record. beforeFrame() carries out steps until one needs a frame and returns RUN_FRAME; QUIT,
 * FINISHED or FAILED ends the run. play() repeats that call and logs "frame" each time, so the log
 * shows actions and frames in their true order. The failure tests call beforeFrame() themselves,
 * because they need the player's error text afterwards.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "desktop/ScriptPlayer.h"

namespace {

// Logs the actions of each frame.
class LogHost : public ScriptHost {
public:
    std::vector<std::string> log;
    // Cleared by a test before playing, to make screenshots fail.
    bool shotsWork = true;

    void touchDown(int id, const engine::Vec2& p) override { note("down", id, p); }
    void touchMove(int id, const engine::Vec2& p) override { note("move", id, p); }
    void touchUp(int id, const engine::Vec2& p) override { note("up", id, p); }
    void backKey() override { log.push_back("back"); }
    // The attempt is logged even when it fails, so a test can see that the step was reached. The
    // error is written only on failure.
    bool screenshot(const std::string& file, std::string& error) override {
        if (!shotsWork) error = "cannot write " + file;
        log.push_back("shot " + file);
        return shotsWork;
    }
    void storeOutcome(bool complete) override { log.push_back(complete ? "store complete" : "store cancel"); }

    bool typeText(const std::string& text, std::string& error) override {
        if (!fieldOpen) error = "no text field";
        log.push_back("type " + text);
        return fieldOpen;
    }
    bool settle(std::string& error) override {
        if (!settles) error = "still busy";
        log.push_back("settle");
        return settles;
    }
    // This and the next switch work like shotsWork: with the default of true, typing and settling
    // succeed.
    bool fieldOpen = true;
    bool settles = true;

private:
    // Touch id 0 is logged without its id.
    void note(const char* what, int id, const engine::Vec2& p) {
        std::ostringstream text;
        text << what;
        // Taps, drags and holds use id 0 and give "down 5 6"; a touch with an id of its own gives
        // "down #1 900 100".
        if (id != 0) text << " #" << id;
        text << " " << p.x << " " << p.y;
        log.push_back(text.str());
    }
};

// Runs the script to its end, logging "frame" for every frame it asks for.
ScriptPlayer::Result play(const std::string& text, LogHost& host) {
    Script script;
    std::string error;
    // EXPECT and not ASSERT, because gtest's ASSERT macros need a function returning void.
    EXPECT_TRUE(Script::parse(text, "test", script, error)) << error;
    ScriptPlayer player(script, host);
    ScriptPlayer::Result result;
    while ((result = player.beforeFrame()) == ScriptPlayer::Result::RUN_FRAME)
        host.log.push_back("frame");
    return result;
}

TEST(ScriptPlayerTest, StepsTakeTheirFrames) {
    LogHost host;
    EXPECT_EQ(
        play("wait 2\ntap 5 6\nback\nstore cancel\ndrag 0 0 10 20 2\nshot a.png\nwait 0\nquit\nwait 5\n",
             host),
        ScriptPlayer::Result::QUIT);
    // A drag over 2 frames moves in halves, from 0 0 to 5 10 and then 10 20, and one more frame
    // passes before the release, three in all. "wait 0" takes no frame and leaves no trace, and
    // the "wait 5" after "quit" is never reached.
    const std::vector<std::string> expected = {
        "frame",    "frame",                   // wait 2
        "down 5 6", "frame",        "up 5 6",  // the tap's release comes a frame later
        "back",     "store cancel",            // at once
        "down 0 0", "frame",        "move 5 10", "frame", "move 10 20", "frame", "up 10 20", "shot a.png",
    };
    EXPECT_EQ(host.log, expected);
}

TEST(ScriptPlayerTest, TouchesByIdTakeNoFrameAndGoTogetherWithTheMouse) {
    LogHost host;
    EXPECT_EQ(
        play("down 1 900 100\ndown 2 300 300\nwait 1\nmove 2 320 310\ntap 5 6\nup 2 320 310\nup 1 900 100\n",
             host),
        ScriptPlayer::Result::FINISHED);
    // The only two frames are those of "wait 1" and of the tap. The tap's own touch comes and goes
    // while touches 1 and 2 stay down.
    const std::vector<std::string> expected = {
        "down #1 900 100", "down #2 300 300", "frame",         "move #2 320 310", "down 5 6",
        "frame",           "up 5 6",          "up #2 320 310", "up #1 900 100",
    };
    EXPECT_EQ(host.log, expected);
}

TEST(ScriptPlayerTest, AHoldKeepsTheTouchDownItsFrames) {
    LogHost host;
    EXPECT_EQ(play("hold 7 8 3\nhold 1 2 1\n", host), ScriptPlayer::Result::FINISHED);
    // No moves are logged between press and release: a hold keeps its point.
    const std::vector<std::string> expected = {
        "down 7 8", "frame", "frame",  "frame", "up 7 8",  // down for three frames
        "down 1 2", "frame", "up 1 2",                     // as a tap
    };
    EXPECT_EQ(host.log, expected);
}

TEST(ScriptPlayerTest, EndsWhenTheStepsRunOut) {
    LogHost host;
    // Running out of steps gives FINISHED, which a caller can tell from the QUIT of an explicit
    // "quit".
    EXPECT_EQ(play("wait 1\n", host), ScriptPlayer::Result::FINISHED);
    EXPECT_EQ(host.log, std::vector<std::string>{"frame"});
}

// Typing and settling happen before the next frame and take none of their own.
TEST(ScriptPlayerTest, TypingAndSettlingTakeNoFrame) {
    LogHost host;
    EXPECT_EQ(play("tap 1 2\ntype a b\nsettle\nwait 1\n", host), ScriptPlayer::Result::FINISHED);
    // The release, the typing and the settling all fall between the tap's frame and the frame of
    // "wait 1", so one beforeFrame() call does them all.
    const std::vector<std::string> expected = {"down 1 2", "frame", "up 1 2", "type a b", "settle", "frame"};
    EXPECT_EQ(host.log, expected);
}

TEST(ScriptPlayerTest, TypingWithoutAFieldOrATimedOutSettleStopsTheScript) {
    for (const bool typing : {true, false}) {
        LogHost host;
        host.fieldOpen = !typing;
        host.settles = typing;
        Script script;
        std::string error;
        ASSERT_TRUE(Script::parse("wait 1\ntype x\nsettle\nback\n", "test", script, error));
        ScriptPlayer player(script, host);
        EXPECT_EQ(player.beforeFrame(), ScriptPlayer::Result::RUN_FRAME);
        EXPECT_EQ(player.beforeFrame(), ScriptPlayer::Result::FAILED);
        EXPECT_EQ(player.getError(), typing ? "line 2: no text field" : "line 3: still busy");
        // The failed step is the last entry, so the "back" after it was not carried out.
        EXPECT_EQ(host.log.back(), typing ? "type x" : "settle");
    }
}

TEST(ScriptPlayerTest, AFailedScreenshotStopsTheScriptNamingItsLine) {
    LogHost host;
    host.shotsWork = false;
    Script script;
    std::string error;
    ASSERT_TRUE(Script::parse("wait 1\n\nshot x.png\nback\n", "test", script, error));
    ScriptPlayer player(script, host);
    EXPECT_EQ(player.beforeFrame(), ScriptPlayer::Result::RUN_FRAME);
    EXPECT_EQ(player.beforeFrame(), ScriptPlayer::Result::FAILED);
    EXPECT_EQ(player.getError(), "line 3: cannot write x.png");
    // There is no "frame" entry because play() is not used here, and no "back" because the failure
    // ended the script.
    EXPECT_EQ(host.log, std::vector<std::string>{"shot x.png"});
}

}  // namespace
