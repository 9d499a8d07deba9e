/*
 * Parses command lines for the desktop runner and checks the options they give or that they are
 * refused. The tests go through the local parse(), which puts a program name in front and calls
 * RunnerOptions::parse(). A good line returns true and fills the options; a bad one returns false
 * and leaves an error text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "desktop/RunnerOptions.h"

namespace {

// The vector is taken by value because the program name is inserted as argv[0]: {"--size", "1024"}
// becomes three arguments. Unlike main's argv, the array has no null pointer at its end, so the
// count is the only limit.
bool parse(std::vector<const char*> args, RunnerOptions& options, std::string& error) {
    args.insert(args.begin(), "brindlecaskorn");
    return RunnerOptions::parse(static_cast<int>(args.size()), args.data(), options, error);
}

TEST(RunnerOptionsTest, DefaultsToAWindowOfTheDesignSize) {
    RunnerOptions options;
    std::string error;
    ASSERT_TRUE(parse({}, options, error));
    EXPECT_EQ(options.width, 1024);
    EXPECT_EQ(options.height, 614);
    EXPECT_FALSE(options.headless);
    EXPECT_TRUE(options.scriptPath.empty());
    EXPECT_TRUE(options.dataDir.empty());
    EXPECT_TRUE(options.localServer);
}

TEST(RunnerOptionsTest, ReadsEveryFlag) {
    RunnerOptions options;
    std::string error;
    ASSERT_TRUE(parse({"--size", "2048x1536", "--headless", "--script", "s.txt", "--data-dir", "/tmp/d",
                       "--no-local-server"},
                      options, error))
        << error;
    EXPECT_EQ(options.width, 2048);
    EXPECT_EQ(options.height, 1536);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.scriptPath, "s.txt");
    EXPECT_EQ(options.dataDir, "/tmp/d");
    // A relative folder is taken from the current one.
    RunnerOptions relative;
    ASSERT_TRUE(parse({"--data-dir", "some/./data"}, relative, error)) << error;
    // The "." in the middle is dropped as well, so the path compares equal as text.
    EXPECT_EQ(relative.dataDir, (std::filesystem::current_path() / "some/data").string());
    EXPECT_FALSE(options.localServer);
    EXPECT_FALSE(options.seeded);
}

TEST(RunnerOptionsTest, ReadsASeed) {
    RunnerOptions options;
    std::string error;
    ASSERT_TRUE(parse({"--seed", "0"}, options, error)) << error;
    // 0 is a valid seed, so a separate flag tells it from no seed at all.
    EXPECT_TRUE(options.seeded);
    EXPECT_EQ(options.seed, 0);
    // The largest number of 18 digits. One more, with 19 digits, is refused below although it
    // would still fit in a signed 64-bit integer.
    ASSERT_TRUE(parse({"--seed", "999999999999999999"}, options, error)) << error;
    EXPECT_EQ(options.seed, 999999999999999999);
}

TEST(RunnerOptionsTest, ReadsAStartTimeAndTheBattleServersChoices) {
    RunnerOptions options;
    std::string error;
    ASSERT_TRUE(parse({}, options, error));
    EXPECT_FALSE(options.startTimeGiven);
    EXPECT_FALSE(options.looseMatch);
    EXPECT_TRUE(options.bootstrap) << "a generated opponent unless refused";
    ASSERT_TRUE(parse({"--start-time", "1718452800", "--loose", "--no-bootstrap"}, options, error)) << error;
    EXPECT_TRUE(options.startTimeGiven);
    EXPECT_EQ(options.startTime, 1718452800);
    EXPECT_TRUE(options.looseMatch);
    EXPECT_FALSE(options.bootstrap);
    // A UTC date is turned into Unix seconds: 22342 days of 86400 seconds plus 37230 seconds for
    // 10:20:30 make 1930386030.
    ASSERT_TRUE(parse({"--start-time", "2031-03-04T10:20:30Z"}, options, error)) << error;
    EXPECT_EQ(options.startTime, 1930386030);
    // 29 February exists in 2024; the same day of 2023 is refused below.
    ASSERT_TRUE(parse({"--start-time", "2024-02-29T00:00:00Z"}, options, error)) << error;
    EXPECT_EQ(options.startTime, 1709164800);
}

TEST(RunnerOptionsTest, RefusesWhatItDoesNotKnow) {
    // Covers missing values, numbers out of range or with trailing characters, dates that do not
    // exist or lack the closing Z, unknown flags and stray words.
    const std::vector<std::vector<const char*>> cases = {
        {"--size"},
        {"--size", "1024"},
        {"--size", "0x600"},
        {"--size", "1024x-5"},
        {"--size", "99999x600"},
        {"--size", "12ax600"},
        {"--script"},
        {"--data-dir", ""},
        {"--seed"},
        {"--seed", "-1"},
        {"--seed", "12x"},
        {"--seed", "1000000000000000000"},  // 19 digits
        {"--start-time"},
        {"--start-time", "-5"},
        {"--start-time", "tomorrow"},
        {"--start-time", "2023-02-29T00:00:00Z"},
        {"--start-time", "2024-06-15T12:00:00"},
        {"--start-time", "2024-06-15T12:00:00Z+"},
        {"--start-time", "2024-13-01T00:00:00Z"},
        {"--fullscreen"},
        {"extra"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0]);
        // Options and error are new in each round, so a message left by an earlier case cannot
        // satisfy the check.
        RunnerOptions options;
        std::string error;
        EXPECT_FALSE(parse(args, options, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
