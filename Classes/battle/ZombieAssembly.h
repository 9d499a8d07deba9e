#pragma once

#include "battle/ZombieKinds.h"
#include "battle/ZombieModuleType.h"

// How each race's picture is put together, stage by stage. Header only, without engine types:
// the resource tool makes the atlases and outline files from the same tables, so frames, outlines
// and the code that asks for them cannot disagree.

enum ZombieAnimationStage {
    ZBAS_MOVE = 0,
    ZBAS_ATTACK = 1,
    ZBAS_DEAD = 2,
    ZBAS_BLOOD = 3,
    ZBAS_COUNT,
};

// Stage names in frame and outline names.
inline constexpr const char* ZBAS_NAMES[ZBAS_COUNT] = {"move", "attack", "dead", "blood"};

// The animation module of each stage.
inline constexpr int ASSEMBLE_TABLE[ZR_COUNT][ZBAS_COUNT] = {
    {ZMT_MOVE_VIEW, ZMT_BAT_ATTACK_VIEW, ZMT_BAT_DEAD_VIEW, ZMT_NONE},       // crow
    {ZMT_MOVE_VIEW, ZMT_BAT_ATTACK_VIEW, ZMT_BAT_DEAD_VIEW, ZMT_NONE},       // big_crow
    {ZMT_MOVE_VIEW, ZMT_ATTACK_VIEW, ZMT_DEAD_VIEW, ZMT_NONE},               // nurse
    {ZMT_MOVE_VIEW, ZMT_ATTACK_VIEW, ZMT_DEAD_VIEW, ZMT_NONE},               // pumpkin_girl
    {ZMT_MOVE_VIEW, ZMT_ATTACK_VIEW, ZMT_DEAD_VIEW, ZMT_NONE},               // pit_dog
    {ZMT_MOVE_VIEW, ZMT_ATTACK_VIEW, ZMT_DEAD_VIEW, ZMT_NONE},               // cool_boy
    {ZMT_MOVE_VIEW, ZMT_ATTACK_VIEW, ZMT_DEAD_VIEW, ZMT_NONE},               // cowboy
    {ZMT_MOVE_VIEW, ZMT_ATTACK_VIEW, ZMT_DEAD_VIEW, ZMT_NONE},               // hammer_man
    {ZMT_MOVE_VIEW, ZMT_ATTACK_VIEW, ZMT_DEAD_VIEW, ZMT_NONE},               // shield
    {ZMT_MOVE_VIEW, ZMT_ATTACK_VIEW, ZMT_DEAD_VIEW, ZMT_NONE},               // shield_boss
    {ZMT_MOVE_VIEW, ZMT_ATTACK_VIEW, ZMT_DEAD_VIEW, ZMT_NONE},               // cool_boy_brick
    {ZMT_MOVE_VIEW, ZMT_ATTACK_VIEW, ZMT_DEAD_VIEW, ZMT_NONE},               // cool_boy_bomb
    {ZMT_MOVE_VIEW, ZMT_ATTACK_VIEW, ZMT_DEAD_VIEW, ZMT_NONE},               // bomb_body
    {ZMT_MOVE_VIEW, ZMT_ATTACK_VIEW, ZMT_DEAD_VIEW, ZMT_NONE},               // male_gun
    {ZMT_BRICK_MOVE_VIEW, ZMT_NONE, ZMT_DEAD_VIEW, ZMT_NONE},                // object_brick
    {ZMT_BRICK_MOVE_VIEW, ZMT_NONE, ZMT_DEAD_VIEW, ZMT_NONE},                // object_bomb
    {ZMT_MOVE_VIEW, ZMT_NONE, ZMT_DEAD_VIEW, ZMT_NONE},                      // object_box
    {ZMT_ROTATING_MOVE_VIEW, ZMT_NONE, ZMT_GRENADE_EXPLODE_VIEW, ZMT_NONE},  // object_grenade
};

// The race whose pictures and outlines each stage shows.
inline constexpr int ASSEMBLE_IMAGE_TABLE[ZR_COUNT][ZBAS_COUNT] = {
    {0, 0, 0, 0},     {0, 0, 0, 0},     {2, 2, 2, 2},     {3, 3, 3, 3},     {4, 4, 4, 4},
    {5, 5, 5, 5},     {6, 6, 6, 6},     {7, 7, 7, 7},     {8, 8, 8, 8},     {8, 8, 8, 8},
    {10, 10, 5, 5},   {11, 11, 5, 5},   {12, 12, 12, 12}, {13, 13, 13, 13}, {14, 14, 14, 14},
    {15, 15, 15, 15}, {16, 16, 16, 16}, {17, 17, 17, 17},
};

inline constexpr float ASSEMBLE_SCALE_TABLE[ZR_COUNT][ZBAS_COUNT] = {
    {0.8f, 0.8f, 0.8f, 1.f}, {1.5f, 1.5f, 1.5f, 1.f}, {2.f, 2.f, 2.f, 1.f}, {2.f, 2.f, 2.f, 1.f},
    {2.f, 2.f, 2.f, 1.f},    {2.f, 2.f, 2.f, 1.f},    {2.f, 2.f, 2.f, 1.f}, {2.f, 2.f, 2.44f, 1.f},
    {2.f, 2.f, 2.f, 1.f},    {2.f, 2.f, 2.f, 1.f},    {2.f, 2.f, 2.f, 1.f}, {2.f, 2.f, 2.f, 1.f},
    {2.f, 2.f, 2.f, 1.f},    {2.f, 2.f, 2.f, 1.f},    {2.f, 2.f, 2.f, 1.f}, {2.f, 2.f, 2.f, 1.f},
    {3.f, 3.f, 3.f, 1.f},    {0.6f, 1.f, 10.f, 1.f},
};

inline constexpr float ASSEMBLE_ANCHOR_Y_TABLE[ZR_COUNT][ZBAS_COUNT] = {
    {0.f, 0.f, 0.f, 0.f}, {0.f, 0.f, 0.f, 0.f},   {0.f, 0.f, 0.f, 0.f},   {0.f, 0.f, 0.f, 0.f},
    {0.f, 0.f, 0.f, 0.f}, {0.f, 0.f, 0.f, 0.f},   {0.f, 0.f, 0.f, 0.f},   {0.f, 0.f, 0.f, 0.f},
    {0.f, 0.f, 0.f, 0.f}, {0.f, 0.f, 0.f, 0.f},   {0.f, 0.f, 0.f, 0.f},   {0.f, 0.f, 0.f, 0.f},
    {0.f, 0.f, 0.f, 0.f}, {0.f, 0.f, 0.f, 0.f},   {0.5f, 0.f, 0.5f, 0.f}, {0.5f, 0.f, 0.5f, 0.f},
    {0.f, 0.f, 0.f, 0.f}, {0.5f, 0.f, 0.5f, 0.f},
};

// Frames per stage: "<race>_<stage>_<i>.png", i from 1.
inline constexpr int ZOMBIE_ANIMATION_FRAMES[ZR_COUNT][ZBAS_COUNT] = {
    {6, 6, 0, 0}, {6, 6, 0, 0}, {7, 6, 6, 0}, {7, 6, 6, 0}, {6, 6, 6, 0}, {7, 6, 6, 0},
    {7, 6, 6, 0}, {8, 7, 7, 0}, {8, 8, 8, 0}, {8, 8, 8, 0}, {7, 6, 0, 0}, {7, 6, 0, 0},
    {6, 0, 9, 0}, {8, 6, 8, 0}, {6, 0, 7, 0}, {6, 0, 6, 0}, {1, 0, 8, 0}, {1, 0, 6, 0},
};

// 1 when the frames have a weapon or shield outline.
inline constexpr int ZOMBIE_WEAPON_FLAG[ZR_COUNT] = {0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0};

// Atlas files under the race's folder: "Images/zombies/<race>/<k>.plist", k from 1.
inline constexpr int ZOMBIE_PLIST_NUMBER[ZR_COUNT] = {2, 0, 1, 2, 1, 1, 2, 4, 3, 0, 1, 1, 2, 2, 1, 1, 1, 1};
