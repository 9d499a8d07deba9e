#include "vs/ReportManager.h"

#include "net/BattleServerAddress.h"

AtomicText ReportManager::REPORT_URL;
AtomicText ReportManager::UPLOAD_REPORT_URL;
AtomicText ReportManager::REPORT_REQUEST_BASE_URL;
AtomicText ReportManager::REPORT_REQUEST_BASE_URL_BACKUP;

void ReportManager::init() {
    const std::string host = BattleServerAddress::primaryHost();
    REPORT_URL.set(BattleServerAddress::scriptUrl(host));
    UPLOAD_REPORT_URL.set(BattleServerAddress::scriptUrl(host));
    REPORT_REQUEST_BASE_URL.set(BattleServerAddress::reportBaseUrl(host));
    REPORT_REQUEST_BASE_URL_BACKUP.set(BattleServerAddress::reportBaseUrl(host));
}
