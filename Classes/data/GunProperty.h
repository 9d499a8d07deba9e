#pragma once

// The sixteen guns; a stored 0 means no gun.
enum GUN_ID {
    GUN_NONE = 0,
    GUN_M9 = 1,
    GUN_PISTOL = 2,
    GUN_FAMAS = 3,
    GUN_HK_UMP = 4,
    GUN_M4 = 5,
    GUN_G36C = 6,
    GUN_M4A1 = 7,
    GUN_ACR = 8,
    GUN_M16 = 9,
    GUN_FN_FNC = 10,
    GUN_M249 = 11,
    GUN_SCAR_LIGHT = 12,
    GUN_SPAS12 = 13,
    GUN_ACR2 = 14,
    GUN_AK47 = 15,
    GUN_TAR21 = 16,
};

constexpr int GUN_FIRST = GUN_M9;
constexpr int GUN_LAST = GUN_TAR21;
constexpr int GUN_SLOT_COUNT = 17;  // row 0 holds no gun
constexpr int GUN_PROPERTY_COUNT = 10;
constexpr int GUN_LEVEL_COUNT = 4;
constexpr int GUN_MAX_LEVEL = 3;

// Property indexes of the gun tables, in the order of GPI_KEY.
enum GUN_PROPERTY_INDEX {
    GPI_UNLOCK_LEVEL = 0,    // player level from which the gun is sold for cash
    GPI_UNLOCK_COIN = 1,     // diamond price below that level
    GPI_CASH = 2,            // level 0: cash price of the gun; 1-3: cash price of that upgrade
    GPI_MAGAZINE_SIZE = 3,   // bullets per magazine
    GPI_MAGAZINE_PRICE = 4,  // cash price of one magazine of reserve bullets
    GPI_FATAL_RATE = 5,      // chance of a fatal hit, 0..1
    GPI_DAMAGE = 6,          // damage per bullet
    GPI_FIRE_RATE = 7,       // rounds per minute
    GPI_RELOAD = 8,          // reload time in seconds
    GPI_COOL_DOWN_CASH = 9,  // cash price of cooling from full overheat
};

// The tuning-data names of the properties.
extern const char* const GPI_KEY[GUN_PROPERTY_COUNT];

// [gun id][property][upgrade level], filled from the tuning data: missions and the armoury use
// GUN_PROPERTY, VS battles BATTLE_GUN_PROPERTY. Zero until the data is loaded.
extern float GUN_PROPERTY[GUN_SLOT_COUNT][GUN_PROPERTY_COUNT][GUN_LEVEL_COUNT];
extern float BATTLE_GUN_PROPERTY[GUN_SLOT_COUNT][GUN_PROPERTY_COUNT][GUN_LEVEL_COUNT];

inline bool isGunId(int id) {
    return id >= GUN_FIRST && id <= GUN_LAST;
}
