#pragma once

// What a zombie or battle object is. Header only, without engine types: the resource tool names
// its pictures and outlines from the same table.

enum ZombieRace {
    ZR_CROW = 0,
    ZR_BIG_CROW,
    ZR_NURSE,
    ZR_PUMPKIN_GIRL,
    ZR_PIT_DOG,
    ZR_COOL_BOY,
    ZR_COWBOY,
    ZR_HAMMER_MAN,
    ZR_SHIELD,
    ZR_SHIELD_BOSS,
    ZR_COOL_BOY_BRICK,
    ZR_COOL_BOY_BOMB,
    ZR_BOMB_BODY,
    ZR_MALE_GUN,
    ZR_OBJECT_BRICK,  // 14-17 are objects: a thrown brick, a thrown bomb, the gift box, a grenade
    ZR_OBJECT_BOMB,
    ZR_OBJECT_BOX,
    ZR_OBJECT_GRENADE,
    ZR_COUNT,
};

enum ZombieType {
    ZT_NORMAL = 0,
    ZT_ZIGZAG = 1,
    ZT_JUMP = 2,
    ZT_BOSS = 3,
};

enum ZombieAbility {
    ZA_NONE = 0,
    ZA_GREEN = 1,
    ZA_RED = 2,
    ZA_YELLOW = 3,
    ZA_PURPLE = 4,
};

enum ZombieAttackType {
    ZAT_MELEE = 0,
    ZAT_THROW = 1,
};

// Race names as they appear in resource paths, outline names and tuning keys.
inline constexpr const char* ZOMBIE_NAMES[ZR_COUNT] = {
    "crow",      "big_crow",   "nurse",        "pumpkin_girl", "pit_dog",        "cool_boy",
    "cowboy",    "hammer_man", "shield",       "shield_boss",  "cool_boy_brick", "cool_boy_bomb",
    "bomb_body", "male_gun",   "object_brick", "object_bomb",  "object_box",     "object_grenade",
};

constexpr bool isObjectRace(int race) {
    return race >= ZR_OBJECT_BRICK && race <= ZR_OBJECT_GRENADE;
}
