#pragma once

#include <vector>

#include "data/TuningTables.h"
#include "frame/JsonHelper.h"
#include "frame/Object.h"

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

// The data of one zombie or battle object. For now the hit-point tuning that the tuning-data
// loader fills: a normal set from game.dat and a battle set from battle.dat.
class BaseZombie : public Object {
public:
    // Race names as they appear in resource paths and tuning keys.
    static const char* const ZOMBIE_NAMES[ZR_COUNT];

    struct HpTuning {
        float base[ZR_COUNT] = {};
        float grow[ZR_COUNT] = {};
        std::vector<GrowSegment> growScale;
        std::vector<LevelRange> factors;
        std::vector<LevelRange> bossFactors;
    };

    // Reads "zombie_hp_base", "zombie_hp_grow", "zombie_hp_grow_scale", "zombie_hp_factor" and
    // "boss_hp_factor" of a tuning-data root into the battle set or the normal one.
    static void initHp(const JsonNode& root, bool battle);
    // Empties the row lists of both sets; the per-race base and growth values stay.
    static void clean();
    static const HpTuning& getHpTuning(bool battle) { return battle ? s_battleHp : s_normalHp; }

private:
    static HpTuning s_normalHp;
    static HpTuning s_battleHp;
};
