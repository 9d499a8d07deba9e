#include "data/GameData.h"

BackgroundLayer* GameData::s_backgroundLayer = nullptr;
bool GameData::s_isInUI = false;
bool GameData::s_isAdLoaded = false;

int GameData::getDataVersion() {
    return 0;
}
