#include "data/GameData.h"

#include "battle/BaseMission.h"
#include "vs/ReportManager.h"

BackgroundLayer* GameData::s_backgroundLayer = nullptr;
bool GameData::s_isInUI = false;
bool GameData::s_isAdLoaded = false;
int GameData::s_dataVersion = 0;
GameState GameData::s_gameState = GAME_STATE_RUNNING;
engine::RefPtr<BaseMission> GameData::s_currentMission;

void GameData::init() {
    ReportManager::init();
}

void GameData::releaseGuns() {
    s_currentMission.reset();
}

void GameData::setCurrentMission(BaseMission* mission) {
    s_currentMission.reset(mission);
}
