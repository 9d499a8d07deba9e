// Checks the pack that the build generated from resources/.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "ToolTestSupport.h"
#include "data/TuningDataSigner.h"

namespace fs = std::filesystem;

namespace {

const fs::path PACK = BC_RESOURCE_DIR;

// The sound table of the game: ids 0-56 effects, 57-62 music.
const char* const SOUND_FILES[63] = {"Audio/click.ogg",
                                     "Audio/printer.ogg",
                                     "Audio/add_money.ogg",
                                     "Audio/rifle.ogg",
                                     "Audio/handgun.ogg",
                                     "Audio/machinegun.ogg",
                                     "Audio/shotgun.ogg",
                                     "Audio/bomb_big.ogg",
                                     "Audio/bomb_small.ogg",
                                     "Audio/head_shot.ogg",
                                     "Audio/reloading.ogg",
                                     "Audio/reload_handgun.ogg",
                                     "Audio/reload_rifle.ogg",
                                     "Audio/ammo_out.ogg",
                                     "Audio/buy_ammo.ogg",
                                     "Audio/alert.ogg",
                                     "Audio/throw.ogg",
                                     "Audio/hit_ground.ogg",
                                     "Audio/hit_metal.ogg",
                                     "Audio/hit_wood.ogg",
                                     "Audio/hit_zombie.ogg",
                                     "Audio/zombie_attack_normal.ogg",
                                     "Audio/zombie_attack_shiled.ogg",
                                     "Audio/zombie_attack_serious.ogg",
                                     "Audio/zombie_attack_pit_dog.ogg",
                                     "Audio/zombie_attack_male_gun.ogg",
                                     "Audio/zombie_attack_nurse.ogg",
                                     "Audio/zombie_hammer_man_down.ogg",
                                     "Audio/zombie_normal_dead.ogg",
                                     "Audio/zombie_pit_dog_dead.ogg",
                                     "Audio/zombie_woman_dead.ogg",
                                     "Audio/zombie_crow_move.ogg",
                                     "Audio/zombie_boss_move.ogg",
                                     "Audio/zombie_pit_dog_move.ogg",
                                     "Audio/zombie_slim_move.ogg",
                                     "Audio/zombie_woman_move.ogg",
                                     "Audio/brick_break.ogg",
                                     "Audio/recover_hp.ogg",
                                     "Audio/exp_progress.ogg",
                                     "Audio/gun_cooldown.ogg",
                                     "Audio/gun_upgrade.ogg",
                                     "Audio/lottery.ogg",
                                     "Audio/hit_box.ogg",
                                     "Audio/box_drop.ogg",
                                     "Audio/buf_equip.ogg",
                                     "Audio/heart_beat.ogg",
                                     "Audio/tick.ogg",
                                     "Audio/1.ogg",
                                     "Audio/2.ogg",
                                     "Audio/3.ogg",
                                     "Audio/4.ogg",
                                     "Audio/5.ogg",
                                     "Audio/6.ogg",
                                     "Audio/7.ogg",
                                     "Audio/8.ogg",
                                     "Audio/9.ogg",
                                     "Audio/10.ogg",
                                     "Audio/bg_easy.ogg",
                                     "Audio/bg_normal.ogg",
                                     "Audio/bg_boss.ogg",
                                     "Audio/ui_bg.ogg",
                                     "Audio/win.ogg",
                                     "Audio/lose.ogg"};
constexpr int FIRST_MUSIC = 57;

}  // namespace

TEST(GeneratedPackTest, HoldsEverySoundOfTheTableAtItsLength) {
    for (int id = 0; id < 63; ++id) {
        SCOPED_TRACE(SOUND_FILES[id]);
        const fs::path file = PACK / SOUND_FILES[id];
        ASSERT_TRUE(fs::is_regular_file(file));
        const auto sound = tools_test::decodeVorbis(tools_test::readBytes(file));
        ASSERT_TRUE(sound);
        if (id < FIRST_MUSIC) {
            EXPECT_GE(sound->seconds(), 0.04);
            EXPECT_LE(sound->seconds(), 0.61);
        } else {
            EXPECT_GE(sound->seconds(), 10.0);
            EXPECT_LE(sound->seconds(), 20.0);
        }
    }
}

TEST(GeneratedPackTest, HoldsThePicturesOfTheFrameWidgets) {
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
    EXPECT_NE(fnt.find("page id=0 file=\"VURUVA_2014.png\""), std::string::npos);
    EXPECT_NE(fnt.find("chars count=95"), std::string::npos);
    EXPECT_TRUE(tools_test::decodePicture(tools_test::readBytes(PACK / "Font/VURUVA_2014.png")));

    const auto table = nlohmann::json::parse(tools_test::readText(PACK / "Font/fonts.json"));
    ASSERT_TRUE(table.contains("Arial"));
    EXPECT_TRUE(fs::is_regular_file(PACK / table["Arial"].get<std::string>()));
}

TEST(GeneratedPackTest, HoldsTheSettingsAndTheTuningDataSignedWithTheirSalt) {
    const auto settings = nlohmann::json::parse(tools_test::readText(PACK / "settings.json"));
    const std::string salt = settings.at("game_data_salt").get<std::string>();
    EXPECT_EQ(salt.size(), 9u);
    const auto check = TuningDataSigner::verify(tools_test::readText(PACK / "game.dat"), salt);
    ASSERT_TRUE(check.ok);
    EXPECT_GE(nlohmann::json::parse(check.json).at("data_version").get<int>(), 15);
    EXPECT_TRUE(nlohmann::json::parse(tools_test::readText(PACK / "battle.dat")).is_object());
}
