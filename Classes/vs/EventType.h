#pragma once

// What a battle-report stamp records. Types 1 to 11 are the player's actions (the idle rule of
// the upload counts them); the value is stored in 5 bits of the stamp.
enum EventType {
    EVT_TIME = 0,          // a frame more than 50 ms after the last stamp
    EVT_SHOOT = 1,         // a shot
    EVT_HIT = 2,           // a body hit; ext: order index of the zombie
    EVT_KILL = 3,          // a zombie (not an object) died; ext: its order index
    EVT_HEADSHOT = 4,      // a head hit; ext: order index
    EVT_FATAL = 5,         // a fatal hit; ext: order index
    EVT_GRENADE = 6,       // a grenade thrown
    EVT_MEDKIT = 7,        // a first-aid kit used
    EVT_BUY_AMMO = 8,      // a magazine bought
    EVT_RELOAD = 9,        // a reload starts
    EVT_RELOAD_DONE = 10,  // a reload ends
    EVT_SWITCH_GUN = 11,   // the other gun taken
    EVT_CHANGE_HP = 12,    // hit points changed (and once at the start); ext: round(hit points + armour)
    EVT_BRICK = 13,        // a brick thrown; ext: order index of its thrower
    EVT_BRICK_BREAK = 14,  // a thrown brick destroyed; ext: its order index
    EVT_COUNT = 15,
};

// The event names, by value.
inline constexpr const char* EVT_NAMES[EVT_COUNT] = {
    "EVT_TIME",        "EVT_SHOOT",      "EVT_HIT",       "EVT_KILL",     "EVT_HEADSHOT",
    "EVT_FATAL",       "EVT_GRENADE",    "EVT_MEDKIT",    "EVT_BUY_AMMO", "EVT_RELOAD",
    "EVT_RELOAD_DONE", "EVT_SWITCH_GUN", "EVT_CHANGE_HP", "EVT_BRICK",    "EVT_BRICK_BREAK",
};

inline bool isActionEvent(int type) {
    return type >= EVT_SHOOT && type <= EVT_SWITCH_GUN;
}
