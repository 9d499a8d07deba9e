#include "net/BattleServerAddress.h"

#include "frame/Settings.h"

namespace {
std::string base(const std::string& host) {
    return "http://" + host + ":" + std::to_string(BattleServerAddress::PORT);
}
}  // namespace

std::string BattleServerAddress::primaryHost() {
    return Settings::getInstance()->getString(Settings::BATTLE_SERVER_HOST);
}

std::string BattleServerAddress::fallbackHost() {
    return Settings::getInstance()->getString(Settings::BATTLE_SERVER_FALLBACK_HOST);
}

std::string BattleServerAddress::scriptUrl(const std::string& host) {
    return base(host) + SCRIPT_PATH;
}

std::string BattleServerAddress::reportBaseUrl(const std::string& host) {
    return base(host) + REPORT_PATH;
}
