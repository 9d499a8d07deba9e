#pragma once

#include <vector>

#include "engine/base/RefPtr.h"

class BaseMission;

// The missions the world map offers (up to six), the campaign stage they belong to and the map
// area the player has opened. It makes the first mission of a new game, restores the map at
// start-up, replaces a won mission with new ones, adds an easier mission when every mission on
// the map has failed, places each on one of seven marker positions, and stores every change at
// once, so the next start shows the same map.
class MissionManager {
public:
    static constexpr int SLOT_COUNT = 6;
    static constexpr int POSITION_COUNT = 7;
    static constexpr int AREA_COUNT = 4;
    // The last mission level of each area.
    static const int AREA_LAST_LEVEL[AREA_COUNT];
    // From this many missions played the areas no longer hold the campaign back.
    static constexpr int UNLIMITED_MISSION_COUNT = 235;

    static constexpr const char* KEY_MISSION_FIRST = "prefs_key_mission_first";
    static constexpr const char* KEY_GAME_MISSION_AREA = "prefs_key_game_mission_area";
    static constexpr const char* KEY_STAGE = "prefs_key_stage";
    static constexpr const char* KEY_STAGE_MIN = "prefs_key_stage_min";
    static constexpr const char* KEY_STAGE_MAX = "prefs_key_stage_max";
    static constexpr const char* KEY_BOSS_ON = "prefs_key_mission_boss_on";
    static constexpr const char* KEY_REMOVE_FIRE_COUNT = "prefs_key_remove_fire_count";
    static constexpr const char* KEY_REMOVE_SMOG_COUNT = "prefs_key_remove_smog_count";
    // Per slot, "%d" the slot.
    static constexpr const char* KEY_TYPE_N = "prefs_key_mission_type_%d";
    static constexpr const char* KEY_LEVEL_N = "prefs_key_mission_level_%d";
    static constexpr const char* KEY_TYPE_LEVEL_N = "prefs_key_mission_type_level_%d";
    static constexpr const char* KEY_STAGE_N = "prefs_key_mission_stage_%d";
    static constexpr const char* KEY_SCENE_TYPE_N = "prefs_key_mission_scene_type_%d";
    static constexpr const char* KEY_POSITION_INDEX_N = "prefs_key_mission_position_index_%d";
    static constexpr const char* KEY_DIFFICULTY_N = "prefs_key_mission_difficulty_%d";
    static constexpr const char* KEY_INDEX_N = "prefs_key_mission_index_%d";

    static MissionManager& getInstance();
    virtual ~MissionManager();

    // At start-up, after the game data: the first mission of a new game, else the stored map
    // (new missions when none was stored). Any missions listed before are dropped first.
    void initData();

    // The i-th listed mission; null outside the list.
    BaseMission* getMissionByIndex(int i) const;
    // The mission the player accepted.
    void setCurrentMissionIndex(unsigned index) { m_currentMissionIndex = index; }
    unsigned getCurrentMissionIndex() const { return m_currentMissionIndex; }
    int getCurrentMissionCount() const { return m_currentMissionCount; }
    int getCurrentStage() const { return m_currentStage; }
    int getCurrentStageMinLevel() const { return m_stageMinLevel; }
    int getCurrentStageMaxLevel() const { return m_stageMaxLevel; }
    int getGameMissionArea() const { return m_gameMissionArea; }
    bool isBossOn() const { return m_bossOn; }
    // How many missions the map may hold at the next mission level: 4, 5 above 50, 6 above 100.
    static int getCurrentMaxMissionCount();

    // When a won mission's result is shown: the battle's mission (GameData::getCurrentMission)
    // leaves the map, and new ones come unless a boss waits. A mission not on the map (a VS
    // battle's) changes nothing.
    void createNextMission();
    // When a lost single mission's result is shown: once every mission on the map has failed,
    // one easier copy of this one is added. A mission not on the map changes nothing.
    void notifyMissionFail(BaseMission* mission);
    // Empties the stored slot of the current mission and takes it off the map.
    void deleteCurrentMission();
    // Stores type, level, type level, stage, scene, position, difficulty and index under a slot.
    void saveMissionDetail(int slot, BaseMission* mission);
    void saveStageData();
    void loadStageData();
    // The next stage: its levels follow the current one's, their count grows with the stages.
    void nextStage();
    // Opens the area that the missions played have reached (an area never closes again).
    void saveGameMissionArea();
    // A marker position that no stored mission holds.
    int getNewMissionPositionIndex();
    void createFirstMission();
    void createNewMissions();

private:
    MissionManager() = default;
    // The position in the list of a mission, -1 when it is not listed.
    int indexOf(const BaseMission* mission) const;
    // The first stored slot below the map's size that holds no mission, -1 when none.
    int firstEmptySlot() const;
    // Gives a mission its slot and a marker position, stores it and lists it.
    void place(BaseMission* mission, int slot);
    // Opens the given area: stored, and the hub's particle removal counts start again.
    void openArea(int area);
    void releaseMissions();

    std::vector<engine::RefPtr<BaseMission>> m_missions;
    unsigned m_currentMissionIndex = 0;
    int m_currentMissionCount = 0;
    int m_currentStage = -1;
    int m_stageMinLevel = -1;
    int m_stageMaxLevel = -1;
    bool m_bossOn = false;
    int m_gameMissionArea = 0;
};
