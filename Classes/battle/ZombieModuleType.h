#pragma once

// Kinds of zombie module, chosen per race, type, attack type and ability when a view is made:
// 1-9 draw a stage of the zombie, 10-32 give a state its behaviour. Header only.
enum ZombieModuleType {
    ZMT_NONE = 0,
    // animation modules
    ZMT_MOVE_VIEW = 1,
    ZMT_BRICK_MOVE_VIEW = 2,
    ZMT_ROTATING_MOVE_VIEW = 3,
    ZMT_ATTACK_VIEW = 4,
    ZMT_BAT_ATTACK_VIEW = 5,
    ZMT_DEAD_VIEW = 6,
    ZMT_GRENADE_EXPLODE_VIEW = 7,
    ZMT_BAT_DEAD_VIEW = 8,
    ZMT_BLEED_VIEW = 9,
    // behaviour modules
    ZMT_STAND = 10,
    ZMT_NO_STAND = 11,
    ZMT_IDLE = 12,  // a module that does nothing (the gift box)
    ZMT_BOSS_STAND = 13,
    ZMT_MOVE = 14,
    ZMT_MOVE_A_WHILE = 15,
    ZMT_Z_MOVE = 16,
    ZMT_JUMP_MOVE = 17,
    ZMT_BRICK_MOVE = 18,
    ZMT_GRENADE_MOVE = 19,
    ZMT_BOSS_MOVE = 20,
    ZMT_TRIANGLE_MOVE = 21,
    ZMT_ATTACK = 22,
    ZMT_THROW_ATTACK = 23,
    ZMT_BOSS_ATTACK = 24,
    ZMT_DEAD = 25,
    ZMT_BOX_DEAD = 26,
    ZMT_GRENADE_DEAD = 27,
    ZMT_JUMP_DEAD = 28,
    ZMT_WATCHER = 29,
    ZMT_BOSS_WATCHER = 30,
    ZMT_CRAZY_WATCHER = 31,
    ZMT_BODY_BOMB_WATCHER = 32,
};
