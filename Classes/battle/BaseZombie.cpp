#include "battle/BaseZombie.h"

BaseZombie::HpTuning BaseZombie::s_normalHp;
BaseZombie::HpTuning BaseZombie::s_battleHp;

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
