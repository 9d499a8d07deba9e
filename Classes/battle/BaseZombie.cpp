/*
 * Works out how strong a zombie is and tracks its damage. initHp loads the hit point tables into
 * the normal or the battle set, which zombies share, so it has to run before the first one is
 * built: the constructor already computes from them. Construction goes through initData to
 * reinitData, which a mission calls again with its own level and difficulty. A copy takes over the
 * finished numbers without computing.
 */
#include "battle/BaseZombie.h"

#include "battle/BaseMission.h"
#include "data/GameData.h"
#include "frame/Utils.h"

// Indexed by ZombieRace, like the wound types below, so the rows must stay in the enumeration's
// order.
const BaseZombie::RaceInfo BaseZombie::RACE_TABLE[ZR_COUNT] = {
    {5.f, 9.f, 1.42f, 8000.f, 3.f},   // crow
    {10.f, 8.5f, 1.42f, 10.f, 3.f},   // big_crow
    {13.f, 6.04f, 1.42f, 6.f, 3.f},   // nurse
    {10.f, 4.58f, 1.42f, 6.f, 3.f},   // pumpkin_girl
    {16.f, 10.f, 1.42f, 6.f, 3.f},    // pit_dog
    {12.5f, 5.f, 1.42f, 6.f, 3.f},    // cool_boy
    {20.f, 4.25f, 1.42f, 6.f, 3.f},   // cowboy
    {15.f, 4.f, 1.5f, 40.f, 3.f},     // hammer_man
    {10.f, 4.f, 1.42f, 6.f, 3.f},     // shield
    {10.f, 4.f, 1.42f, 6.f, 3.f},     // shield_boss
    {10.f, 7.f, 1.42f, 6.f, 5.f},     // cool_boy_brick
    {15.f, 7.f, 1.42f, 6.f, 5.f},     // cool_boy_bomb
    {20.f, 9.f, 1.42f, 6.f, 3.f},     // bomb_body
    {20.f, 4.f, 1.42f, 100.f, 3.f},   // male_gun
    {0.f, 20.f, 0.32f, 8000.f, 0.f},  // object_brick
    {0.f, 20.f, 0.32f, 8000.f, 0.f},  // object_bomb
    {0.f, 0.f, 1.42f, 8000.f, 0.f},   // object_box
    {0.f, 40.f, 1.42f, 8000.f, 0.f},  // object_grenade
};

const int BaseZombie::ZOMBIE_WOUND_TYPE[ZR_COUNT] = {2, 2, 3, 4, 5, 4, 0, 1, 5, 5, 0, 1, 1, 6, 0, 1, 8, 8};

BaseZombie::HpTuning BaseZombie::s_normalHp;
BaseZombie::HpTuning BaseZombie::s_battleHp;

BaseZombie* BaseZombie::create(ZombieRace race, ZombieAbility ability, ZombieType type,
                               ZombieAttackType attackType) {
    auto* zombie = new BaseZombie(race, ability, type, attackType);
    zombie->autorelease();
    return zombie;
}

BaseZombie::BaseZombie(ZombieRace race, ZombieAbility ability, ZombieType type, ZombieAttackType attackType)
    : m_race(race), m_ability(ability), m_attackType(attackType), m_type(type) {
    m_randomSeed = Utils::random(0, 2047);
    // The kinds are already set by the initialiser list, as the calculation needs them. A virtual
    // call from a constructor runs this class's version, not an override in a subclass.
    initData();
}

BaseZombie::BaseZombie(const BaseZombie& other)
    : Object(),
      m_attack(other.m_attack),
      m_hp(other.m_hp),
      m_totalHp(other.m_totalHp),
      m_speed(other.m_speed),
      m_race(other.m_race),
      m_ability(other.m_ability),
      m_attackType(other.m_attackType),
      m_type(other.m_type),
      m_invincible(other.m_invincible),
      m_orderIndex(other.m_orderIndex),
      m_randomSeed(other.m_randomSeed) {}

BaseZombie* BaseZombie::copy() const {
    auto* zombie = new BaseZombie(*this);
    zombie->autorelease();
    return zombie;
}

void BaseZombie::initData() {
    m_orderIndex = -1;
    const BaseMission* mission = GameData::getCurrentMission();
    const int level = mission ? mission->getMissionLevel() : BaseMission::getCurrentMissionLevel();
    reinitData(level, 2, false);
}

void BaseZombie::reinitData(int level, int difficulty, bool battle) {
    const HpTuning& tuning = battle ? s_battleHp : s_normalHp;
    const float lv = static_cast<float>(level);
    // The last grow-scale row that has begun decides; rows are in ascending start order.
    for (const GrowSegment& row : tuning.growScale) {
        if (row.start > lv) break;
        // A later row that has begun overwrites the result of the one before. For example, base
        // 100, grow 10 and a row starting at 11 with rate 2 and accumulated 10 give, at level 13,
        // 100 + (3 x 2 + 10) x 10 = 260.
        m_totalHp =
            tuning.base[m_race] + ((lv - row.start + 1.f) * row.rate + row.accumulated) * tuning.grow[m_race];
    }
    // Both ends of a range count, and ranges that overlap multiply.
    for (const LevelRange& range : difficulty == 4 ? tuning.bossFactors : tuning.factors)
        if (range.start <= lv && lv <= range.end) m_totalHp *= range.factor;
    // Difficulties 1 and 4 get no factor here; a boss mission is scaled by bossFactors above
    // instead.
    if (difficulty == 2 || difficulty == 3)
        m_totalHp *= 1.5f;
    else if (difficulty == 0)
        m_totalHp *= 0.85f;

    m_speed = RACE_TABLE[m_race].speed;
    // The speed was just read from the table, so repeated calls do not compound these factors on
    // it. A yellow nurse walks at 6.04 x 0.7, about 4.23, with triple hit points; red changes only
    // the attack, below.
    if (m_ability == ZA_YELLOW) {
        m_totalHp *= 3.f;
        m_speed *= 0.7f;
    } else if (m_ability == ZA_GREEN) {
        m_speed *= 2.f;
        m_totalHp *= 0.6f;
    }
    m_hp = m_totalHp;
    // In a VS battle a boss starts weakened; its bar still shows the whole.
    if (GameData::isVSGame() && m_type == ZT_BOSS) m_hp *= 0.2f;
    m_attack = RACE_TABLE[m_race].attack * (m_ability == ZA_RED ? 3.f : 1.f);
}

void BaseZombie::causeDmg(float damage) {
    m_hp -= damage;
    if (m_hp < 0.f) m_hp = 0.f;
}

float BaseZombie::getWalkAnimateSpeed() const {
    const float pace = m_speed * RACE_TABLE[m_race].walkFactor;
    // A race with speed 0, such as object_box, would otherwise divide by zero.
    return pace > 0.f ? 1.f / pace : 0.f;
}

void BaseZombie::initHp(const JsonNode& root, bool battle) {
    HpTuning& tuning = battle ? s_battleHp : s_normalHp;
    const JsonNode& base = JsonHelper::optNode(root, "zombie_hp_base");
    const JsonNode& grow = JsonHelper::optNode(root, "zombie_hp_grow");
    for (int race = 0; race < ZR_COUNT; ++race) {
        // A race missing from the data gets 0 rather than keeping an earlier value.
        tuning.base[race] = JsonHelper::optFloat(base, ZOMBIE_NAMES[race], 0.f);
        tuning.grow[race] = JsonHelper::optFloat(grow, ZOMBIE_NAMES[race], 0.f);
    }
    tuning.growScale = TuningTables::readSegments(root, "zombie_hp_grow_scale", "rate_scale");
    tuning.factors = TuningTables::readRanges(root, "zombie_hp_factor");
    tuning.bossFactors = TuningTables::readRanges(root, "boss_hp_factor");
}

void BaseZombie::clean() {
    for (HpTuning* tuning : {&s_normalHp, &s_battleHp}) {
        tuning->growScale.clear();
        tuning->factors.clear();
        tuning->bossFactors.clear();
    }
}
