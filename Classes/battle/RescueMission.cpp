/*
 * Sets up and runs a mission won by kills. A new one takes its type level and scene from the store
 * and moves both on for the next, while a restored one gets its values from the caller; both end
 * in init, which needs level and stage already set to work out the target.
 */
#include "battle/RescueMission.h"

#include "battle/MissionManager.h"
#include "data/SaveStore.h"
#include "frame/Preferences.h"
#include "frame/SignalDispatcher.h"

RescueMission::RescueMission() {
    makeNew(false);
}

RescueMission::RescueMission(bool first) {
    makeNew(first);
}

RescueMission::RescueMission(int level, int typeLevel, int scene, int position, int difficulty, int stage) {
    m_missionLevel = level;
    m_typeLevel = typeLevel;
    setScene(scene);
    m_positionIndex = position;
    m_difficulty = difficulty;
    m_missionStage = stage;
    initFog();
    init();
}

void RescueMission::makeNew(bool first) {
    loadMissionLevel();
    Preferences* store = Preferences::getInstance();
    m_typeLevel = store->getIntForKey(KEY_LEVEL, 1);
    int scene = SaveStore::getBoundedInt(KEY_SCENE_TYPE, 0, 0, SCENE_COUNT - 1);
    // Scenes 0 to area + 2 are open. In area 1 scene 4 is still closed, so ST_COUNTRY gives way to
    // scene 0; from area 2 on it gives way to ST_HOLE.
    const int area = MissionManager::getInstance().getGameMissionArea();
    // The first missions keep to the open scenes.
    if (!first && m_missionLevel <= 10 && scene == ST_COUNTRY)
        scene = area + 3 <= 4 ? ST_COUNTRY_NIGHT : ST_HOLE;
    setScene(scene);
    if (first) {
        m_difficulty = 1;
        initFog();
    } else {
        setRandomMissionDifficulty();
    }
    store->setIntForKey(KEY_LEVEL, m_typeLevel + 1);
    // Walks round the open scenes: area 0 gives 0, 1, 2 and then 0 again.
    store->setIntForKey(KEY_SCENE_TYPE, scene + 1 < area + 3 ? scene + 1 : 0);
    init();
}

void RescueMission::init() {
    m_missionType = MT_RESCUE;
    setMissionCoinReward();
    setZombieRaces();
    initMissionData();
    const int s = m_missionStage;
    const int L = m_missionLevel;
    // Up to stage 4 the level counts too: stage 1 at level 1 needs 10 + 1 + 14 = 25 kills. Stage 5
    // needs 75 at any level.
    switch (s) {
        case 1:
            m_target = 10 * s + L + 14;
            break;
        case 2:
            m_target = 10 * s + L + 9;
            break;
        case 3:
            m_target = 10 * s + L + 5;
            break;
        case 4:
            m_target = 10 * s + L;
            break;
        default:
            m_target = 10 * s + 25;
            break;
    }
}

void RescueMission::onKill(ZombieView* view) {
    BaseMission::onKill(view);
    SignalDispatcher::send(TERM_SYSTEM, TERM_GAME, SIG_MISSION_PROCESS);
    if (m_kills >= m_target) notifyWin();
}
