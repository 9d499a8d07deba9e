#pragma once

#include <vector>

#include "battle/BaseZombie.h"
#include "battle/SceneTables.h"
#include "data/TuningTables.h"
#include "engine/base/RefPtr.h"
#include "frame/JsonHelper.h"
#include "frame/SignalTerminal.h"

// The mission of one battle, terminal 4 of the signal bus. For now the pacing configuration that
// all missions share, filled from the tuning data, the reset the battle start calls, and the
// plain data the zombies read: level, scene, difficulty, the prototypes the zombie driver builds
// zombies from, the races, the count of mission zombies made and the kills.
class BaseMission : public SignalTerminal {
public:
    static constexpr int DIFFICULTY_COUNT = 5;
    // The next mission level to hand out.
    static constexpr const char* KEY_MISSION_TOTAL_LEVEL = "prefs_key_mission_total_level";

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
    // The stored next mission level (1 when none is stored).
    static int getCurrentMissionLevel();

    void onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) override;
    // Prepares a new battle of this mission.
    virtual void reset();
    // The goal the head-up display's progress shows, and the progress towards it.
    virtual int getProcessTotal() { return 0; }
    virtual int getProcessComplete() { return 0; }
    // The race of the mission's boss waves, -1 when it has none (its pictures are loaded with
    // the battle's).
    virtual int getBossRace() const { return -1; }

    // 0-1 easy, 2-3 normal, 4 boss.
    int getMissionDifficulty() const { return m_difficulty; }
    void setMissionDifficulty(int difficulty) { m_difficulty = difficulty; }
    int getMissionLevel() const { return m_missionLevel; }
    void setMissionLevel(int level) { m_missionLevel = level; }
    SceneType getSceneType() const { return m_sceneType; }
    void setSceneType(SceneType scene) { m_sceneType = scene; }

    // The spawn list: a prototype stands in it as many times in a row as its share.
    const std::vector<engine::RefPtr<BaseZombie>>& getZombiePrototypes() const { return m_prototypes; }
    // The distinct races of the prototypes, ascending.
    const std::vector<ZombieRace>& getZombieRaces() const { return m_zombieRaces; }
    // Mission zombies made so far; the driver gives the next one the raised count as its number.
    int getZombieCount() const { return m_zombieCount; }
    void addZombieCount() { ++m_zombieCount; }
    int getTotalKill() const { return m_kills; }

protected:
    std::vector<engine::RefPtr<BaseZombie>> m_prototypes;
    std::vector<ZombieRace> m_zombieRaces;
    int m_zombieCount = 0;
    int m_kills = 0;

private:
    int m_difficulty = 0;
    int m_missionLevel = 1;
    SceneType m_sceneType = ST_COUNTRY_NIGHT;
};
