// Checks the pack that the build generated from resources/.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "ToolTestSupport.h"
#include "data/TuningDataSigner.h"
#include "frame/SoundPlayer.h"

namespace fs = std::filesystem;

namespace {

// The folder comes from a macro set by the build, so the pack must have been generated before
// these tests run. They only read from it.
const fs::path PACK = BC_RESOURCE_DIR;

}  // namespace

// Every file the game's sound table plays: effects short, music long.
TEST(GeneratedPackTest, HoldsEverySoundOfTheTableAtItsLength) {
    // The table holds effects first and music after them, so comparing the id with EFFECT_COUNT is
    // enough to choose the length limits.
    for (int id = 0; id < SoundPlayer::SOUND_COUNT; ++id) {
        SCOPED_TRACE(SoundPlayer::SOUND_FILES[id]);
        const fs::path file = PACK / SoundPlayer::SOUND_FILES[id];
        // A failed ASSERT leaves the whole test, so sounds after the first missing one are not
        // checked in that run.
        ASSERT_TRUE(fs::is_regular_file(file));
        const auto sound = tools_test::decodeVorbis(tools_test::readBytes(file));
        ASSERT_TRUE(sound);
        if (id < SoundPlayer::EFFECT_COUNT) {
            EXPECT_GE(sound->seconds(), 0.04);
            EXPECT_LE(sound->seconds(), 0.61);
        } else {
            EXPECT_GE(sound->seconds(), 10.0);
            EXPECT_LE(sound->seconds(), 20.0);
        }
    }
}

TEST(GeneratedPackTest, HoldsThePicturesOfTheFrameWidgets) {
    // The cap rectangle ends at 10 + 50 = 60 across and 15 + 14 = 29 down. The minimum of 61 by 30
    // leaves at least one pixel beyond it for the right and bottom edges.
    const struct {
        const char* name;
        int minWidth, minHeight;
    } pictures[] = {
        // nine-slice sources: the cap rectangle (10, 15, 50, 14) must lie inside
        {"button_frame.png", 61, 30},
        {"button_down_frame.png", 61, 30},
        {"attribute_bg.png", 100, 100},
        {"nail.png", 8, 8},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        auto picture = tools_test::decodePicture(tools_test::readBytes(PACK / p.name));
        ASSERT_TRUE(picture);
        EXPECT_GE(picture->w, p.minWidth);
        EXPECT_GE(picture->h, p.minHeight);
    }
    EXPECT_TRUE(fs::is_regular_file(PACK / "Images/test/packed.bin"));
}

TEST(GeneratedPackTest, HoldsTheFontsTheScreensName) {
    const std::string fnt = tools_test::readText(PACK / "Font/VURUVA_2014.fnt");
    // Matches the exact text, so the order of the fields and the quotes around the file name count
    // as well.
    EXPECT_NE(fnt.find("page id=0 file=\"VURUVA_2014.png\""), std::string::npos);
    EXPECT_NE(fnt.find("chars count=95"), std::string::npos);
    EXPECT_TRUE(tools_test::decodePicture(tools_test::readBytes(PACK / "Font/VURUVA_2014.png")));

    const auto table = nlohmann::json::parse(tools_test::readText(PACK / "Font/fonts.json"));
    ASSERT_TRUE(table.contains("Arial"));
    // The table maps a font name to a path relative to the root of the pack.
    EXPECT_TRUE(fs::is_regular_file(PACK / table["Arial"].get<std::string>()));
}

TEST(GeneratedPackTest, HoldsTheSettingsAndTheTuningDataSignedWithTheirSalt) {
    const auto settings = nlohmann::json::parse(tools_test::readText(PACK / "settings.json"));
    const std::string salt = settings.at("game_data_salt").get<std::string>();
    EXPECT_EQ(salt.size(), 9u);
    // The salt has to be read first, because the signature is checked with the value shipped in
    // the same pack. A salt changed without signing the data again fails here.
    const auto check = TuningDataSigner::verify(tools_test::readText(PACK / "game.dat"), salt);
    ASSERT_TRUE(check.ok);
    // Reads the payload that verify() hands back, not the signed file itself, which is why the
    // check for ok must come first.
    EXPECT_GE(nlohmann::json::parse(check.json).at("data_version").get<int>(), 15);
    EXPECT_TRUE(nlohmann::json::parse(tools_test::readText(PACK / "battle.dat")).is_object());
}
