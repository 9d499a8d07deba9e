/*
 * Builds the settings that point the game at a server on this machine and stores them as
 * settings.json in a data folder.
 */
#include "support/DataFolder.h"

#include <filesystem>
#include <fstream>

namespace testing_support {

nlohmann::json gameServerSettings(int port) {
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/zombies/index.php";
    return {{"game_server_url", url}, {"game_server_ip_url", url}};
}

nlohmann::json localServerSettings(int port) {
    const std::string host = "127.0.0.1:" + std::to_string(port);
    nlohmann::json settings = gameServerSettings(port);
    settings["battle_server_host"] = host;
    settings["battle_server_fallback_host"] = host;
    return settings;
}

void writeSettings(const std::string& dataDir, const nlohmann::json& settings) {
    // An output stream does not create folders and would fail silently without this. A folder that
    // already exists is left as it is.
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir + "/settings.json") << settings.dump();
}

}  // namespace testing_support
