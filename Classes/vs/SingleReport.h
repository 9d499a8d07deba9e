#pragma once

#include <cstdint>
#include <string>

// The 256-byte header of a battle report: who fought, at which level and for how long, the two
// seeds the battle ran on, the scene, the buffs and the two loadout guns. Every integer is
// big-endian; the device id and the name are stored with their lengths and no terminator, then
// zero bytes fill the header up to its end.
class SingleReport {
public:
    static constexpr int BASIC_INFO_BIN_LEN = 256;
    static constexpr int16_t REPORT_VERSION = 4;
    // The fields other than the two texts.
    static constexpr int FIXED_FIELDS_LEN = 49;
    static constexpr int MAX_GUN_ID = 16;
    static constexpr int MAX_GUN_LEVEL = 3;
    static constexpr const char* KEY_DEVICE_ID = "device_id";

    struct Gun {
        uint8_t id = 0;  // GUN_ID 1-16, 0 for none
        uint8_t level = 0;
        int16_t bullets = 0;  // in the magazine
        int16_t totalBullets = 100;
    };

    SingleReport();

    // Fills the first BASIC_INFO_BIN_LEN bytes of the buffer: zeroes them, takes the device id
    // (getDeviceId) and the profile's player name into the record, and writes the header.
    // Returns the bytes written before the zero fill, or -1 (the buffer stays zero) when the
    // device id leaves no room for a name. A name too long for the room left is cut at a
    // character boundary.
    int genBinary(uint8_t* buffer);
    // Reads the fields from the first BASIC_INFO_BIN_LEN bytes of `data` and returns the bytes
    // read, or -1 when the lengths of the texts are negative or run past the header (the fields
    // are then not all set).
    int parseBinary(const uint8_t* data);
    // Whether the fields hold what a battle can have made: a UTF-8 name, gun ids 0-16, gun
    // levels 0-3, slot 0 or 1, no negative bullet count or battle time.
    bool isValid() const;

    // The id this install uploads with, made on first use from a new unique id and the clock
    // ("<guid>-<unix seconds>") and kept under KEY_DEVICE_ID; a stored text is used as it is.
    static std::string getDeviceId();
    const std::string& getName() const { return name; }

    int16_t version;
    int16_t level;       // the VS level the battle was fought at
    int16_t battleTime;  // s
    std::string deviceId;
    std::string name;  // UTF-8
    int64_t missionZombieSeed;
    int64_t bossSeed;
    int16_t sceneType;
    int16_t buffMask;  // bit b: buff b equipped
    uint8_t gunSlot;   // the loadout slot held at the start
    Gun guns[2];
    int32_t maxArmor;
};
