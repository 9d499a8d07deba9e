#pragma once

#include <vector>

#include "data/TuningTables.h"
#include "frame/JsonHelper.h"
#include "frame/SignalTerminal.h"

// The mission of one battle, terminal 4 of the signal bus. For now the pacing configuration that
// all missions share, filled from the tuning data, the reset the battle start calls, and the
// difficulty the battle music follows.
class BaseMission : public SignalTerminal {
public:
    static constexpr int DIFFICULTY_COUNT = 5;

    // Zombies per minute: base, growth segments, scale per difficulty 0-4; alert-wave factors.
    static float s_fPerMinBase;
    static std::vector<GrowSegment> s_pPerMinGrow;
    static float s_fPerMinScale[DIFFICULTY_COUNT];
    static std::vector<LevelRange> s_fAlertNumFactor;

    // Reads "num_per_min_base", "num_per_min_grow", "num_per_min_scale" and "num_alert_factor".
    // One set serves every battle, so `vs` selects nothing: a later read replaces an earlier one.
    static void initConfig(const JsonNode& root, bool vs);
    // Empties the segment and range tables.
    static void cleanConfig();

    void onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) override;
    // Prepares a new battle of this mission.
    virtual void reset();

    // 0-1 easy, 2-3 normal, 4 boss.
    int getMissionDifficulty() const { return m_difficulty; }
    void setMissionDifficulty(int difficulty) { m_difficulty = difficulty; }

private:
    int m_difficulty = 0;
};
