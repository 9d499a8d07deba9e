#include "vs/ReportManager.h"

#include "engine/files/FileUtils.h"
#include "frame/Preferences.h"
#include "net/BattleServerAddress.h"

AtomicText ReportManager::REPORT_URL;
AtomicText ReportManager::UPLOAD_REPORT_URL;
AtomicText ReportManager::REPORT_REQUEST_BASE_URL;
AtomicText ReportManager::REPORT_REQUEST_BASE_URL_BACKUP;
int ReportManager::s_battleLevel = 1;
int ReportManager::s_bestTime = 0;
std::string ReportManager::s_reportDir;

void ReportManager::init() {
    const std::string host = BattleServerAddress::primaryHost();
    REPORT_URL.set(BattleServerAddress::scriptUrl(host));
    UPLOAD_REPORT_URL.set(BattleServerAddress::scriptUrl(host));
    REPORT_REQUEST_BASE_URL.set(BattleServerAddress::reportBaseUrl(host));
    REPORT_REQUEST_BASE_URL_BACKUP.set(BattleServerAddress::reportBaseUrl(host));
    s_battleLevel = Preferences::getInstance()->getIntForKey("battle_mission", 1);
    s_bestTime = Preferences::getInstance()->getIntForKey("battle_time", 0);
    s_reportDir = engine::FileUtils::getInstance()->getWritablePath();
}
