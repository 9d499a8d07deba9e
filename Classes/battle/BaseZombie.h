#pragma once

#include <vector>

#include "battle/ZombieKinds.h"
#include "data/TuningTables.h"
#include "frame/JsonHelper.h"
#include "frame/Object.h"

// The data of one zombie or battle object. For now the hit-point tuning that the tuning-data
// loader fills: a normal set from game.dat and a battle set from battle.dat.
class BaseZombie : public Object {
public:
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
