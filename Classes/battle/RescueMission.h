#pragma once

#include "battle/BaseMission.h"

// Kill a number of zombies.
class RescueMission : public BaseMission {
public:
    static constexpr const char* KEY_LEVEL = "prefs_key_mission_rescue_level";
    static constexpr const char* KEY_SCENE_TYPE = "prefs_key_mission_rescue_scene_type";

    // A new mission: the next mission level and this type's next level and scene.
    RescueMission();
    // The first mission of a new game: difficulty 1 without drawing, the stored scene as it is.
    explicit RescueMission(bool first);
    // A mission restored from the store, or an easier copy of a failed one.
    RescueMission(int level, int typeLevel, int scene, int position, int difficulty, int stage);

    int getMissionTypeLevel() const override { return m_typeLevel; }
    int getProcessTotal() override { return m_target; }
    int getProcessComplete() override { return m_kills; }
    void onKill(ZombieView* view) override;
    // Kills needed.
    int getTargetKill() const { return m_target; }

private:
    void makeNew(bool first);
    void init();

    int m_typeLevel = 1;
    int m_target = 0;
};
