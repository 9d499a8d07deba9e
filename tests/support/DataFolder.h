#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace testing_support {

// The runner's settings that put its local game server on `port` of 127.0.0.1 (the game server's
// two addresses), so runs in parallel do not meet.
nlohmann::json gameServerSettings(int port);

// gameServerSettings with the battle server's two hosts on the same port.
nlohmann::json localServerSettings(int port);

// Writes `settings` as the data folder's settings.json, making the folder when it is missing.
void writeSettings(const std::string& dataDir, const nlohmann::json& settings);

}  // namespace testing_support
