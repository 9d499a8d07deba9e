// Writes a profile that opens the hub ready for VS battles into the runner's data folder: the menu
// and battle tutorials done, today's login reward collected (dated past any clock, so no new day
// takes it back) and the first boss killed, which unlocks VS battles, rankings and mail. Other
// keys of the folder's preference store are kept. With --name the player goes by that name.
//
//   vs_profile --data-dir DIR [--name NAME]
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/desktop/PreferenceStore.h"

int main(int argc, char** argv) {
    const bool named = argc == 5 && std::string(argv[3]) == "--name";
    if ((argc != 3 && !named) || std::string(argv[1]) != "--data-dir") {
        std::fprintf(stderr, "usage: %s --data-dir DIR [--name NAME]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir(argv[2]);
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "%s cannot be made: %s\n", dir.c_str(), error.message().c_str());
        return 1;
    }
    platform::PreferenceStore store((dir / "preferences.json").string());
    for (const char* key :
         {"prefs_key_guide_unlock", "prefs_key_guide_upgrade", "prefs_key_guide_ammo",
          "prefs_key_guide_equip", "prefs_key_guide_mission", "prefs_key_guide_battle_intro",
          "prefs_key_guide_battle", "prefs_key_guide_grenade", "prefs_key_guide_aid",
          "prefs_key_guide_switch", "prefs_key_guide_overheat", "prefs_key_guide_shot_head",
          "prefs_key_daily_reward_achieved"})
        store.setBool(key, true);
    store.setBool("prefs_key_check_network_before_battle_guide", false);
    store.setInt("prefs_key_last_year", 9999);
    store.setInt("prefs_key_last_day", 1);
    store.setInt("prefs_key_boss_count", 1);
    if (named) store.setString("prefs_key_player_name", argv[4]);
    if (!store.flush()) {
        std::fprintf(stderr, "%s cannot be written\n", store.path().c_str());
        return 1;
    }
    std::printf("wrote a VS-ready profile to %s\n", (dir / "preferences.json").c_str());
    return 0;
}
