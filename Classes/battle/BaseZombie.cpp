#include "battle/BaseZombie.h"

#include "battle/BaseMission.h"
#include "data/GameData.h"
#include "frame/Utils.h"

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
    initData();
}

BaseZombie::BaseZombie(const BaseZombie& other)
    : Object(),
      m_hp(other.m_hp),
      m_totalHp(other.m_totalHp),
      m_race(other.m_race),
      m_ability(other.m_ability),
      m_attackType(other.m_attackType),
      m_type(other.m_type),
      m_randomSeed(other.m_randomSeed) {}

void BaseZombie::initData() {
    const BaseMission* mission = GameData::getCurrentMission();
    reinitData(mission ? mission->getMissionLevel() : BaseMission::getCurrentMissionLevel(), 2, false);
}

void BaseZombie::reinitData(int level, int difficulty, bool battle) {
    const HpTuning& tuning = battle ? s_battleHp : s_normalHp;
    const float lv = static_cast<float>(level);
    for (const GrowSegment& row : tuning.growScale) {
        if (row.start > lv) break;
        m_totalHp =
            tuning.base[m_race] + ((lv - row.start + 1.f) * row.rate + row.accumulated) * tuning.grow[m_race];
    }
    for (const LevelRange& range : difficulty == 4 ? tuning.bossFactors : tuning.factors)
        if (range.start <= lv && lv <= range.end) m_totalHp *= range.factor;
    if (difficulty == 2 || difficulty == 3)
        m_totalHp *= 1.5f;
    else if (difficulty == 0)
        m_totalHp *= 0.85f;
    if (m_ability == ZA_YELLOW)
        m_totalHp *= 3.f;
    else if (m_ability == ZA_GREEN)
        m_totalHp *= 0.6f;
    m_hp = m_totalHp;
    if (GameData::isVSGame() && m_type == ZT_BOSS) m_hp *= 0.2f;
}

void BaseZombie::initHp(const JsonNode& root, bool battle) {
    HpTuning& tuning = battle ? s_battleHp : s_normalHp;
    const JsonNode& base = JsonHelper::optNode(root, "zombie_hp_base");
    const JsonNode& grow = JsonHelper::optNode(root, "zombie_hp_grow");
    for (int race = 0; race < ZR_COUNT; ++race) {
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
