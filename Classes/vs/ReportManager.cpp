#include "vs/ReportManager.h"

#include "engine/files/FileUtils.h"
#include "frame/Preferences.h"

int ReportManager::s_battleLevel = 1;
int ReportManager::s_bestTime = 0;
std::string ReportManager::s_reportDir;

void ReportManager::init() {
    s_battleLevel = Preferences::getInstance()->getIntForKey("battle_mission", 1);
    s_bestTime = Preferences::getInstance()->getIntForKey("battle_time", 0);
    s_reportDir = engine::FileUtils::getInstance()->getWritablePath();
}
