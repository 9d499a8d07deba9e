#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace localserver {

// The 256-byte big-endian header that starts a battle report's inflated bytes, read and written
// with the server's own code: the game's classes never do it here, so a field placed wrong on
// either side shows in the tests.
struct ReportHeader {
    static constexpr std::size_t SIZE = 256;
    // Every field but the two texts.
    static constexpr std::size_t FIXED_FIELDS = 49;
    static constexpr int MAX_LEVEL = 15;
    static constexpr int SCENE_COUNT = 6;
    static constexpr int MAX_GUN_ID = 16;
    static constexpr int MAX_GUN_LEVEL = 3;

    struct Gun {
        int id = 0;
        int level = 0;
        int bullets = 0;
        int totalBullets = 0;
    };

    int version = 4;
    int level = 1;
    int battleTime = 0;  // s
    std::string deviceId;
    std::string name;  // UTF-8
    int64_t missionZombieSeed = 0;
    int64_t bossSeed = 0;
    int sceneType = 0;
    int buffMask = 0;
    int gunSlot = 0;
    Gun guns[2];
    int32_t maxArmor = 0;

    // The header of inflated report bytes: nullopt when they hold no more than the header, or
    // when the texts' lengths are negative or run past it.
    static std::optional<ReportHeader> parse(const std::string& inflated);
    // The 256 header bytes; "" when the two texts do not fit beside the other fields.
    std::string write() const;
    // What a battle the game stores can have made: a level 1-15 and a scene 0-5, a UTF-8 name,
    // gun ids 0-16 of levels 0-3, slot 0 or 1, no negative bullet count or battle time. The game
    // refuses to replay anything else, so the server does not keep it to offer.
    bool isPlayable() const;
};

}  // namespace localserver
