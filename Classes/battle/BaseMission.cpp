#include "battle/BaseMission.h"

float BaseMission::s_fPerMinBase = 0.f;
std::vector<GrowSegment> BaseMission::s_pPerMinGrow;
float BaseMission::s_fPerMinScale[DIFFICULTY_COUNT] = {};
std::vector<LevelRange> BaseMission::s_fAlertNumFactor;

void BaseMission::initConfig(const JsonNode& root, bool) {
    s_fPerMinBase = JsonHelper::optFloat(root, "num_per_min_base", 0.f);
    s_pPerMinGrow = TuningTables::readSegments(root, "num_per_min_grow", "rate");
    const JsonNode& scale = JsonHelper::optArray(root, "num_per_min_scale");
    for (std::size_t i = 0; i < scale.size() && i < DIFFICULTY_COUNT; ++i)
        s_fPerMinScale[i] = JsonHelper::asFloat(scale[i], s_fPerMinScale[i]);
    s_fAlertNumFactor = TuningTables::readRanges(root, "num_alert_factor");
}

void BaseMission::cleanConfig() {
    s_pPerMinGrow.clear();
    s_fAlertNumFactor.clear();
}

void BaseMission::onSignal(TERMINAL, SIGNAL, engine::Ref*) {}

void BaseMission::reset() {}
