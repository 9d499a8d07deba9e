#pragma once

#include "battle/BaseMission.h"
#include "engine/base/RefPtr.h"

// Kill the boss. It enters on the first tick of the battle, beside the ordinary waves.
class BossMission : public BaseMission {
public:
    static constexpr const char* KEY_LEVEL = "prefs_key_mission_boss_level";
    static constexpr const char* KEY_SCENE_TYPE = "prefs_key_mission_boss_scene_type";
    static constexpr int BOSS_DIFFICULTY = 4;

    // A new boss mission: the next mission level, this type's next level and a drawn next scene.
    BossMission();
    // A boss mission restored from the store.
    BossMission(int level, int typeLevel, int scene, int position, int stage);
    ~BossMission() override;

    int getMissionTypeLevel() const override { return m_typeLevel; }
    // Base reset, and the boss of an earlier battle is forgotten.
    void reset() override;
    // The boss's total hit points and the damage done; 0 and 0 until the boss is on screen.
    int getProcessTotal() override;
    int getProcessComplete() override;
    void onKill(ZombieView* view) override;
    void onTick() override;
    int getBossRace() const override { return m_bossRace; }

private:
    void init();
    // By the area and the bosses killed so far.
    void chooseBossRace();

    int m_typeLevel = 1;
    ZombieRace m_bossRace = ZR_SHIELD_BOSS;
    // Held while the boss is on screen, so the progress never reads a view that is gone.
    engine::RefPtr<ZombieView> m_bossView;
};
