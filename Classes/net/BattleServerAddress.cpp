/*
 * Builds battle server URLs by joining a host, its port and a fixed path; the hosts are read from
 * the settings on each call.
 */
#include "net/BattleServerAddress.h"

#include "frame/Settings.h"

namespace {
// A host may name its port ("127.0.0.1:41234", "[::1]:41234"); else the battle server's port.
bool namesPort(const std::string& host) {
    // The last colon counts only after the last bracket: "[::1]" gets PORT, "[::1]:41234" keeps
    // its own. An IPv6 host must therefore come in brackets.
    const std::size_t colon = host.rfind(':');
    const std::size_t bracket = host.rfind(']');
    return colon != std::string::npos && (bracket == std::string::npos || colon > bracket);
}

std::string base(const std::string& host) {
    if (namesPort(host)) return "http://" + host;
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
