/*
 * Runs TuningDataWriter::build on source trees written to temporary folders. Good sources must
 * give exact bytes in a fixed order, bad ones a runtime_error that names the culprit, and an empty
 * folder no files. The last test goes through PackBuilder, to see what a failed build leaves in
 * the output folder.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ToolTestSupport.h"
#include "data/TuningDataSigner.h"
#include "tools/respack/PackBuilder.h"
#include "tools/respack/TuningDataWriter.h"

using respack::TuningDataWriter;

namespace {

// The space after the colon and the final newline matter: JSON parsed and dumped again would lose
// them and fail the byte comparisons.
const std::string GAME = "{\"data_version\": 15}\n";
const std::string BATTLE = "{\"weapon\": {}}\n";

TEST(TuningDataWriterTest, SignsGameDatWithTheSaltOfTheSettings) {
    tools_test::TempDir sources;
    sources.write("settings.json", R"({"game_data_salt": "abcdefghi", "other": 1})");
    sources.write("data/game.json", GAME);
    sources.write("data/battle.json", BATTLE);
    const auto files = TuningDataWriter::build(sources.path());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].first, "game.dat");
    EXPECT_EQ(files[0].second, TuningDataSigner::sign(GAME, "abcdefghi"));
    // Matching sign() does not show that the result can be verified, so that is checked
    // separately.
    EXPECT_TRUE(TuningDataSigner::verify(files[0].second, "abcdefghi").ok);
    EXPECT_EQ(files[1].first, "battle.dat");
    EXPECT_EQ(files[1].second, BATTLE) << "battle.dat is plain JSON";
}

TEST(TuningDataWriterTest, RefusesWhatTheGameWouldRefuse) {
    const struct {
        const char* name;
        std::string settings;
        std::string game;
        std::string battle;
        // Text that must occur somewhere in the exception's message.
        const char* error;
    } cases[] = {
        {"no salt", R"({"network_log": false})", GAME, "", "game_data_salt"},
        {"an empty salt", R"({"game_data_salt": ""})", GAME, "", "game_data_salt"},
        {"a salt that is no text", R"({"game_data_salt": 5})", GAME, "", "game_data_salt"},
        {"game.json not JSON", R"({"game_data_salt": "abcdefghi"})", "{\"data_version\": ", "", "game.json"},
        {"battle.json not an object", R"({"game_data_salt": "abcdefghi"})", GAME, "[1, 2]", "battle.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tools_test::TempDir sources;
        sources.write("settings.json", c.settings);
        sources.write("data/game.json", c.game);
        // An empty string here means that no battle.json is written, not that an empty one is.
        if (!c.battle.empty()) sources.write("data/battle.json", c.battle);
        try {
            TuningDataWriter::build(sources.path());
            // Records the failure without throwing, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
}

TEST(TuningDataWriterTest, WithoutSourcesNothingIsMade) {
    tools_test::TempDir sources;
    // Even settings.json is absent here, so a missing salt is an error only when there is
    // something to build.
    EXPECT_TRUE(TuningDataWriter::build(sources.path()).empty());
}

TEST(TuningDataWriterTest, ABadSourceLeavesThePackAsItWas) {
    tools_test::TempDir sources;
    tools_test::TempDir out;
    // A valid file beside the bad one: its absence from the pack shows that the failure came
    // before it was put there.
    sources.write("files/a.txt", "a");
    sources.write("settings.json", R"({"game_data_salt": "abcdefghi"})");
    sources.write("data/game.json", "not json");
    respack::PackOptions options{sources.path(), out.path() / "pack", tools_test::fontDir(), {}};
    EXPECT_THROW(respack::PackBuilder(options).run(), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(out.path() / "pack" / "a.txt"));
}

}  // namespace
