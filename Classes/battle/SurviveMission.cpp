/*
 * Sets up and runs a mission won by lasting a number of seconds. New missions draw on a stored
 * type level and scene, restored ones on the caller's values, and init derives the time from the
 * stage; onTick then measures it.
 */
#include "battle/SurviveMission.h"

#include "battle/MissionManager.h"
#include "data/SaveStore.h"
#include "frame/Preferences.h"
#include "frame/SignalDispatcher.h"

SurviveMission::SurviveMission() {
    loadMissionLevel();
    Preferences* store = Preferences::getInstance();
    m_typeLevel = store->getIntForKey(KEY_LEVEL, 1);
    int scene = SaveStore::getBoundedInt(KEY_SCENE_TYPE, 0, 0, SCENE_COUNT - 1);
    const int area = MissionManager::getInstance().getGameMissionArea();
    if (m_missionLevel <= 10 && scene == ST_COUNTRY) scene = area + 3 <= 4 ? ST_COUNTRY_NIGHT : ST_HOLE;
    setScene(scene);
    setRandomMissionDifficulty();
    // One type level spans a round of every open scene.
    if (scene + 1 < area + 3) {
        // In area 0, scenes 0 and 1 keep the type level, and scene 2 raises it and returns to
        // scene 0.
        store->setIntForKey(KEY_LEVEL, m_typeLevel);
        store->setIntForKey(KEY_SCENE_TYPE, scene + 1);
    } else {
        store->setIntForKey(KEY_LEVEL, m_typeLevel + 1);
        store->setIntForKey(KEY_SCENE_TYPE, 0);
    }
    init();
}

SurviveMission::SurviveMission(int level, int typeLevel, int scene, int position, int difficulty, int stage) {
    m_missionLevel = level;
    m_typeLevel = typeLevel;
    setScene(scene);
    m_positionIndex = position;
    m_difficulty = difficulty;
    m_missionStage = stage;
    initFog();
    init();
}

void SurviveMission::init() {
    m_missionType = MT_SURVIVE;
    m_target = 30;
    // Each stage adds less as they go on: stage 1 asks for 45 seconds, stage 6 for 120, stage 14
    // for 176 and stage 15 for 180.
    for (int i = 1; i <= m_missionStage; ++i)
        m_target += i <= 6 ? 15 : i <= 14 ? 7 : 4;
    setMissionCoinReward();
    setZombieRaces();
    initMissionData();
}

void SurviveMission::onTick() {
    // Won already: the progress stands.
    if (m_completed) return;
    BaseMission::onTick();
    // Progress goes out once per second's worth of ticks, not on each tick.
    if (m_ticks % TICK_PER_SECOND == 0) SignalDispatcher::send(TERM_SYSTEM, TERM_GAME, SIG_MISSION_PROCESS);
    if (m_elapsedSeconds >= m_target) notifyWin();
}
