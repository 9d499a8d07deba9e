/*
 * Checks how script text becomes a list of steps and how bad text is refused. Script::parse()
 * takes the text, a name for messages, the script to fill and an error string; Script::load()
 * takes a path instead. Each step keeps its line number in the text, which the player's errors
 * also use. A malformed line fails the whole script, with an error that starts with the name and
 * line.
 */
#include <gtest/gtest.h>

#include <string>

#include "desktop/Script.h"

namespace {

using Kind = ScriptStep::Kind;

TEST(ScriptTest, ParsesEveryStep) {
    const std::string text =
        "# a comment\n"
        "wait 3\n"
        "\n"
        "tap 512 307.5\n"
        "  drag 10 20 -30 40.25 6  \n"
        "back\n"
        "shot out/first.png\n"
        "wait 0\n"
        "quit\n"
        "hold 900 120.5 30\n"
        "store cancel\n"
        "store complete\n";
    Script script;
    std::string error;
    ASSERT_TRUE(Script::parse(text, "run.txt", script, error)) << error;
    const auto& steps = script.steps();
    // Twelve lines less the comment and the blank one.
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[0].kind, Kind::WAIT);
    EXPECT_EQ(steps[0].frames, 3);
    EXPECT_EQ(steps[0].line, 2);
    EXPECT_EQ(steps[1].kind, Kind::TAP);
    EXPECT_FLOAT_EQ(steps[1].from.x, 512.f);
    EXPECT_FLOAT_EQ(steps[1].from.y, 307.5f);
    EXPECT_EQ(steps[2].kind, Kind::DRAG);
    EXPECT_FLOAT_EQ(steps[2].from.x, 10.f);
    // The drag line is indented and has trailing blanks, and neither disturbs its numbers. Points
    // may be negative or fractional.
    EXPECT_FLOAT_EQ(steps[2].from.y, 20.f);
    EXPECT_FLOAT_EQ(steps[2].to.x, -30.f);
    EXPECT_FLOAT_EQ(steps[2].to.y, 40.25f);
    EXPECT_EQ(steps[2].frames, 6);
    EXPECT_EQ(steps[2].line, 5);
    EXPECT_EQ(steps[3].kind, Kind::BACK);
    EXPECT_EQ(steps[4].kind, Kind::SHOT);
    EXPECT_EQ(steps[4].file, "out/first.png");
    EXPECT_EQ(steps[5].frames, 0);
    // Parsing goes on after "quit": the hold and store steps behind it are still in the list.
    EXPECT_EQ(steps[6].kind, Kind::QUIT);
    EXPECT_EQ(steps[6].line, 9);
    EXPECT_EQ(steps[7].kind, Kind::HOLD);
    EXPECT_FLOAT_EQ(steps[7].from.x, 900.f);
    EXPECT_FLOAT_EQ(steps[7].from.y, 120.5f);
    EXPECT_EQ(steps[7].frames, 30);
    EXPECT_EQ(steps[8].kind, Kind::STORE);
    EXPECT_FALSE(steps[8].complete);
    EXPECT_EQ(steps[9].kind, Kind::STORE);
    EXPECT_TRUE(steps[9].complete);
}

// The text of "type" is the rest of its line, blanks inside it kept.
TEST(ScriptTest, TypeTakesTheRestOfItsLineAndSettleNothing) {
    Script script;
    std::string error;
    ASSERT_TRUE(
        Script::parse("type WELCOME\n  type  two  words \r\nsettle\ntype #1\n", "run.txt", script, error))
        << error;
    const auto& steps = script.steps();
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].kind, Kind::TYPE);
    EXPECT_EQ(steps[0].text, "WELCOME");
    // One blank after "type" separates it from the text. The second blank, the double one inside
    // and the one at the end are kept, while the carriage return goes with the line end.
    EXPECT_EQ(steps[1].text, " two  words ");
    EXPECT_EQ(steps[2].kind, Kind::SETTLE);
    EXPECT_EQ(steps[2].line, 3);
    // A # opens a comment only at the start of a line, so here it is text.
    EXPECT_EQ(steps[3].text, "#1");
}

TEST(ScriptTest, AMalformedLineIsAnErrorNamingIt) {
    // The problem need only occur somewhere in the message, so a case may give just part of it.
    struct Case {
        const char* line;
        const char* problem;
    };
    // Touch ids start at 1, since 0 belongs to taps and drags. The parser tracks which ids are
    // down, so a move or release of touch 4 without a press is refused before anything is played.
    // "nan" is refused although common number parsers accept it, and a "type" followed by blanks
    // alone counts as having no text.
    const Case cases[] = {
        {"jump 3", "unknown step \"jump\""},
        {"wait", "\"wait\" takes a frame count"},
        {"wait -1", "\"-1\" is not a frame count"},
        {"wait 2.5", "\"2.5\" is not a frame count"},
        {"wait 3 4", "\"wait\" takes a frame count"},
        {"tap 10", "\"tap\" takes a point"},
        {"tap 10 y", "the point is not two numbers"},
        {"tap 10 nan", "the point is not two numbers"},
        {"drag 1 2 3 4", "\"drag\" takes two points and a frame count"},
        {"drag 1 2 3 4 0", "\"0\" is not a frame count of 1 or more"},
        {"drag 1 2 x 4 5", "the points are not four numbers"},
        {"hold 1 2", "\"hold\" takes a point and a frame count"},
        {"hold 1 2 0", "\"0\" is not a frame count of 1 or more"},
        {"hold 1 z 5", "the point is not two numbers"},
        {"back now", "\"back\" takes nothing"},
        {"shot", "\"shot\" takes a file name"},
        {"shot picture.jpg", "the screenshot \"picture.jpg\" must be a .png file"},
        {"shot .png", "must be a .png file"},
        {"quit 1", "\"quit\" takes nothing"},
        {"store", "\"store\" takes an outcome: store complete|cancel"},
        {"store later", "\"later\" is neither \"complete\" nor \"cancel\""},
        {"store cancel now", "\"store\" takes an outcome"},
        {"down 1 2", "\"down\" takes a touch id and a point"},
        {"down 0 2 3", "\"0\" is not a touch id of 1 or more"},
        {"move x 2 3", "\"x\" is not a touch id"},
        {"up 1 2 q", "the point is not two numbers"},
        {"move 4 2 3", "touch 4 is not down"},
        {"up 4 2 3", "touch 4 is not down"},
        {"type", "\"type\" takes the text to type"},
        {"type   ", "\"type\" takes the text to type"},
        {"settle 5", "\"settle\" takes nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Script script;
        std::string error;
        EXPECT_FALSE(
            Script::parse(std::string("wait 1\n# fine\n") + c.line + "\nquit\n", "steps.txt", script, error));
        // rfind() from position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(error.rfind("steps.txt:3: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
        // The valid "wait 1" before the bad line must not be left behind as half a script.
        EXPECT_TRUE(script.steps().empty());
    }
}

TEST(ScriptTest, AMissingFileIsAnError) {
    Script script;
    std::string error;
    EXPECT_FALSE(Script::load("/nonexistent/steps.txt", script, error));
    // No line was read, so the message carries the path alone, without a number.
    EXPECT_EQ(error, "/nonexistent/steps.txt: cannot be read");
}

}  // namespace

namespace {

TEST(ScriptTest, TouchesByIdArePressedMovedAndReleasedInTurn) {
    Script script;
    std::string error;
    // Touches 1 and 2 overlap, and each is followed by its own id. Touch 2 goes down, moves, is
    // released and is pressed again, ending the script still down, which is allowed.
    ASSERT_TRUE(
        Script::parse("down 1 900 100\ndown 2 300 300\nmove 2 320.5 310\nup 2 320 310\nup 1 900 100\n"
                      "down 2 10 10\n",
                      "two.txt", script, error))
        << error;
    const auto& steps = script.steps();
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[0].kind, Kind::DOWN);
    EXPECT_EQ(steps[0].id, 1);
    EXPECT_FLOAT_EQ(steps[0].from.x, 900.f);
    EXPECT_EQ(steps[2].kind, Kind::MOVE);
    EXPECT_EQ(steps[2].id, 2);
    // A move has a single point, its target, and that is stored in "from".
    EXPECT_FLOAT_EQ(steps[2].from.x, 320.5f);
    EXPECT_EQ(steps[3].kind, Kind::UP);
    EXPECT_EQ(steps[5].id, 2) << "an id may be pressed again once released";

    // A second press of a held touch is refused, and the error names the line of the second press,
    // not the first. The frames waited in between change nothing.
    EXPECT_FALSE(Script::parse("down 3 1 1\nwait 2\ndown 3 5 5\n", "twice.txt", script, error));
    EXPECT_EQ(error, "twice.txt:3: touch 3 is down already");
    // The first release ends touch 3, so the second finds nothing to release.
    EXPECT_FALSE(Script::parse("down 3 1 1\nup 3 1 1\nup 3 1 1\n", "late.txt", script, error));
    EXPECT_EQ(error, "late.txt:3: touch 3 is not down");
}

}  // namespace
