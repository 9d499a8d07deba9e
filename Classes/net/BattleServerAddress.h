#pragma once

#include <string>

// The addresses of the battle server: plain HTTP to a host (a setting), port 48082, and two fixed
// paths, the battle script (match requests and report uploads) and the prefix to which a battle
// id is appended to download its report. A host setting of the form "host:port" names another
// port (a local server on a free one).
class BattleServerAddress {
public:
    static constexpr int PORT = 48082;
    static constexpr const char* SCRIPT_PATH = "/zombies/battle/game/Battle.php";
    static constexpr const char* REPORT_PATH = "/zombies/battle/upload/s3/r/d/";

    // The host of the settings' battle_server_host and battle_server_fallback_host.
    static std::string primaryHost();
    static std::string fallbackHost();

    static std::string scriptUrl(const std::string& host);
    static std::string reportBaseUrl(const std::string& host);
};
