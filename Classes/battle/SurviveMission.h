#pragma once

#include "battle/BaseMission.h"

// Stay alive for a number of seconds.
class SurviveMission : public BaseMission {
public:
    static constexpr const char* KEY_LEVEL = "prefs_key_mission_survive_level";
    static constexpr const char* KEY_SCENE_TYPE = "prefs_key_mission_survive_scene_type";

    // A new mission: the next mission level and this type's next level and scene.
    SurviveMission();
    // A mission restored from the store, or an easier copy of a failed one.
    SurviveMission(int level, int typeLevel, int scene, int position, int difficulty, int stage);

    int getMissionTypeLevel() const override { return m_typeLevel; }
    int getProcessTotal() override { return m_target; }
    int getProcessComplete() override { return m_elapsedSeconds; }
    void onTick() override;
    // Seconds to survive.
    int getLastTime() const { return m_target; }

private:
    void init();

    int m_typeLevel = 1;
    int m_target = 0;
};
