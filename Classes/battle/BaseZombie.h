#pragma once

#include <cstdint>
#include <vector>

#include "battle/ZombieKinds.h"
#include "data/TuningTables.h"
#include "frame/JsonHelper.h"
#include "frame/Object.h"

// The data of one zombie or battle object. For now what the missions build their prototypes
// from: the four kinds, the hit points of a mission level and difficulty from the two tuning sets
// (a normal one from game.dat, a battle one from battle.dat), and the seed of the zombie's own
// random stream.
class BaseZombie : public Object {
public:
    struct HpTuning {
        float base[ZR_COUNT] = {};
        float grow[ZR_COUNT] = {};
        std::vector<GrowSegment> growScale;
        std::vector<LevelRange> factors;
        std::vector<LevelRange> bossFactors;
    };

    // Sets the four kinds, a random seed of 0-2047, then initData(). The result is auto-released.
    static BaseZombie* create(ZombieRace race, ZombieAbility ability, ZombieType type,
                              ZombieAttackType attackType);
    BaseZombie(ZombieRace race, ZombieAbility ability, ZombieType type, ZombieAttackType attackType);
    // Every field, seed included.
    BaseZombie(const BaseZombie& other);

    // The hit points of the current mission's level (or the stored next mission level without a
    // mission) at difficulty 2.
    virtual void initData();
    // Total hp and hp for a mission level and difficulty (0-4; 4 a boss mission), from the battle
    // tuning set when `battle` is set.
    virtual void reinitData(int level, int difficulty, bool battle);

    float getHp() const { return m_hp; }
    void setHp(float hp) { m_hp = hp; }
    float getTotalHp() const { return m_totalHp; }
    void setTotalHp(float hp) { m_totalHp = hp; }
    ZombieRace getRace() const { return m_race; }
    ZombieAbility getAbility() const { return m_ability; }
    ZombieAttackType getAttackType() const { return m_attackType; }
    ZombieType getType() const { return m_type; }
    int64_t getRandomSeed() const { return m_randomSeed; }
    void setRandomSeed(int64_t seed) { m_randomSeed = seed; }

    // Reads "zombie_hp_base", "zombie_hp_grow", "zombie_hp_grow_scale", "zombie_hp_factor" and
    // "boss_hp_factor" of a tuning-data root into the battle set or the normal one.
    static void initHp(const JsonNode& root, bool battle);
    // Empties the row lists of both sets; the per-race base and growth values stay.
    static void clean();
    static const HpTuning& getHpTuning(bool battle) { return battle ? s_battleHp : s_normalHp; }

private:
    static HpTuning s_normalHp;
    static HpTuning s_battleHp;

    float m_hp = 0.f;
    float m_totalHp = 0.f;
    ZombieRace m_race = ZR_CROW;
    ZombieAbility m_ability = ZA_NONE;
    ZombieAttackType m_attackType = ZAT_MELEE;
    ZombieType m_type = ZT_NORMAL;
    int64_t m_randomSeed = 0;
};
