#pragma once

#include <cstdint>
#include <vector>

#include "battle/ZombieKinds.h"
#include "data/TuningTables.h"
#include "frame/JsonHelper.h"
#include "frame/Object.h"

// The data of one zombie or battle object apart from its picture: what it is, how strong it is and
// which mission zombie it is. Missions keep prototypes of it; the zombie driver copies a prototype
// for every zombie that enters the battle, and the zombie's view owns the copy.
//
// The hit points come from two tuning sets, a normal one from game.dat and a battle one from
// battle.dat, filled by the tuning-data loader.
class BaseZombie : public Object {
public:
    // The fixed race table: attack, walking speed (depth units a second), speed of the walking
    // animation relative to the walk, weight (against knock-back), seconds between attacks.
    struct RaceInfo {
        float attack;
        float speed;
        float walkFactor;
        float weight;
        float attackRate;
    };
    static const RaceInfo RACE_TABLE[ZR_COUNT];
    // The wound overlay the battle scene shows when the race's attack lands.
    static const int ZOMBIE_WOUND_TYPE[ZR_COUNT];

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
    // Every field, order index and seed included: zombies of one prototype make the same choices.
    BaseZombie(const BaseZombie& other);
    // An auto-released copy.
    BaseZombie* copy() const;

    // Order index -1, then the hit points of the current mission's level (or the stored next
    // mission level without a mission) at difficulty 2.
    virtual void initData();
    // Total hp, hp, speed and attack for a mission level and difficulty (0-4; 4 a boss mission),
    // from the battle tuning set when `battle` is set.
    virtual void reinitData(int level, int difficulty, bool battle);

    // hp = max(0, hp - damage).
    void causeDmg(float damage);
    // Seconds per frame of the walking animation, 1 / (speed x walk factor); 0 (a still frame) for
    // a zombie that does not walk.
    float getWalkAnimateSpeed() const;
    float getWeight() const { return RACE_TABLE[m_race].weight; }
    float getAttackRate() const { return RACE_TABLE[m_race].attackRate; }
    const char* getName() const { return ZOMBIE_NAMES[m_race]; }
    int getWoundType() const { return ZOMBIE_WOUND_TYPE[m_race]; }

    float getAttack() const { return m_attack; }
    void setAttack(float attack) { m_attack = attack; }
    float getHp() const { return m_hp; }
    void setHp(float hp) { m_hp = hp; }
    float getTotalHp() const { return m_totalHp; }
    void setTotalHp(float hp) { m_totalHp = hp; }
    float getSpeed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    ZombieRace getRace() const { return m_race; }
    void setRace(ZombieRace race) { m_race = race; }
    ZombieAbility getAbility() const { return m_ability; }
    void setAbility(ZombieAbility ability) { m_ability = ability; }
    ZombieAttackType getAttackType() const { return m_attackType; }
    void setAttackType(ZombieAttackType type) { m_attackType = type; }
    ZombieType getType() const { return m_type; }
    void setType(ZombieType type) { m_type = type; }
    bool isInvincible() const { return m_invincible; }
    void setInvincible(bool invincible) { m_invincible = invincible; }
    int getOrderIndex() const { return m_orderIndex; }
    void setOrderIndex(int index) { m_orderIndex = index; }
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

    float m_attack = 0.f;
    float m_hp = 0.f;
    float m_totalHp = 0.f;
    float m_speed = 0.f;
    ZombieRace m_race = ZR_CROW;
    ZombieAbility m_ability = ZA_NONE;
    ZombieAttackType m_attackType = ZAT_MELEE;
    ZombieType m_type = ZT_NORMAL;
    bool m_invincible = false;
    int m_orderIndex = -1;
    int64_t m_randomSeed = 0;
};
