#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace respack {

// The game's tuning data: data/game.json of the sources becomes game.dat, signed with the salt
// that settings.json names (the game checks it with the same salt), and data/battle.json becomes
// battle.dat as it is. Both must be JSON objects. A missing source makes nothing of its kind.
class TuningDataWriter {
public:
    static constexpr const char* GAME_SOURCE = "data/game.json";
    static constexpr const char* BATTLE_SOURCE = "data/battle.json";
    static constexpr const char* GAME_FILE = "game.dat";
    static constexpr const char* BATTLE_FILE = "battle.dat";
    static constexpr const char* SETTINGS_FILE = "settings.json";
    static constexpr const char* SALT_KEY = "game_data_salt";

    // The pack files (path, bytes) to write. Throws std::runtime_error for a source that is not a
    // JSON object, or a game.json without a salt in settings.json.
    static std::vector<std::pair<std::string, std::string>> build(const std::filesystem::path& sourceDir);
};

}  // namespace respack
