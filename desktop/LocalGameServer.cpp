/*
 * Decides from the settings whether the game's servers are meant to be on this machine and, if so,
 * runs one in the process. start() parses the main, fallback and battle addresses, builds one
 * configuration from them, and then opens each distinct port once. The main port is essential when
 * the main address is local, while a taken fallback port is only logged. The caller owns the
 * returned server, and null means that none runs.
 */
#include "desktop/LocalGameServer.h"

#include <filesystem>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/TimeOfDay.h"
#include "frame/Settings.h"
#include "net/BattleServerAddress.h"
#include "tools/localserver/Clock.h"
#include "tools/localserver/LocalServer.h"

namespace {
constexpr const char* TAG = "LocalGameServer";
constexpr const char* SCHEME = "http://";

// The server in the runner keeps the game's time: one wall clock, which a headless run moves
// with its frames.
class GameClock : public localserver::Clock {
public:
    int64_t now() const override { return engine::getTimeOfDay().seconds; }
};
}  // namespace

bool LocalGameServer::parseLocalAddress(const std::string& url, Address& out) {
    // Matches only at the very start of the address, so https and other schemes are refused.
    if (url.rfind(SCHEME, 0) != 0) return false;
    const std::string rest = url.substr(std::string(SCHEME).size());
    const std::size_t slash = rest.find('/');
    // Without a slash the position is npos and the whole rest is the authority; the path is then
    // "/".
    const std::string authority = rest.substr(0, slash);
    out.path = slash == std::string::npos ? "/" : rest.substr(slash);
    if (out.path.find_first_of("?#") != std::string::npos) return false;
    const std::size_t colon = authority.find(':');
    out.host = authority.substr(0, colon);
    if (out.host != "127.0.0.1" && out.host != "localhost") return false;
    out.port = 80;
    if (colon != std::string::npos) {
        const std::string port = authority.substr(colon + 1);
        // Five digits at most keep stoi within an int: 99999 still converts and is refused by the
        // range check at the end, as is 0.
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
            return false;
        out.port = std::stoi(port);
    }
    return out.port > 0 && out.port <= 65535;
}

bool LocalGameServer::parseLocalBattleHost(const std::string& host, int& port) {
    Address address;
    if (!parseLocalAddress(SCHEME + host + "/", address)) return false;
    // Without a port the battle server's own.
    port = host.find(':') == std::string::npos ? BattleServerAddress::PORT : address.port;
    return true;
}

std::unique_ptr<localserver::LocalServer> LocalGameServer::start(const std::string& dataDir,
                                                                 const std::string& resourceDir,
                                                                 BattleOptions battle) {
    const Settings* settings = Settings::getInstance();
    const std::string url = settings->getString(Settings::GAME_SERVER_URL);
    const std::string ipUrl = settings->getString(Settings::GAME_SERVER_IP_URL);
    const std::string battleHost = settings->getString(Settings::BATTLE_SERVER_HOST);
    Address main;
    const bool mainIsLocal = parseLocalAddress(url, main);
    int battlePort = 0;
    const bool battleIsLocal = parseLocalBattleHost(battleHost, battlePort);
    if (!mainIsLocal && !battleIsLocal) {
        engine::log(TAG,
                    "the game server address %s and the battle server host %s are not on this machine over "
                    "http: no local server",
                    url.c_str(), battleHost.c_str());
        return nullptr;
    }
    Address ip;
    // The fallback address counts only beside a local main one; otherwise it is not even parsed.
    const bool ipIsLocal = mainIsLocal && parseLocalAddress(ipUrl, ip);

    localserver::LocalServerConfig config;
    config.storeDir = (std::filesystem::path(dataDir) / STORE_FOLDER).string();
    config.resourceDir = resourceDir;
    const std::filesystem::path world = std::filesystem::path(resourceDir) / "localserver" / "world.json";
    // The world file is optional: without it the configuration keeps its own default.
    if (std::filesystem::is_regular_file(world)) config.worldFile = world.string();
    // Drops the configuration's default paths, so it lists only those from the settings, and a
    // path shared by both addresses goes in once.
    config.paths.clear();
    if (mainIsLocal) config.paths.push_back(main.path);
    if (ipIsLocal && ip.path != main.path) config.paths.push_back(ip.path);
    // The line is passed as an argument, not as the format, so a percent sign in it is printed as
    // it is.
    config.log = [](const std::string& line) { engine::log(TAG, "%s", line.c_str()); };
    config.clock = std::make_shared<GameClock>();
    config.battle.loose = battle.loose;
    config.battle.bootstrap = battle.bootstrap;
    config.battle.inflatedLimitBytes =
        static_cast<std::size_t>(settings->getInt(Settings::REPORT_INFLATED_LIMIT_BYTES));

    std::unique_ptr<localserver::LocalServer> server;
    try {
        server = std::make_unique<localserver::LocalServer>(config);
    } catch (const std::exception& error) {
        engine::log(TAG, "no local server: %s", error.what());
        return nullptr;
    }
    // The ports opened so far. With main and fallback on 8080 and battles on 9000, listen is
    // called twice, not three times.
    std::set<int> listening;
    if (mainIsLocal) {
        // A negative result means that the port could not be opened. Without the main port the
        // server is given up altogether, local battles included.
        if (server->listen(main.port) < 0) {
            engine::log(TAG, "port %d is taken: the game talks to whatever answers at %s", main.port,
                        url.c_str());
            return nullptr;
        }
        listening.insert(main.port);
        if (ipIsLocal && listening.count(ip.port) == 0) {
            if (server->listen(ip.port) < 0)
                engine::log(
                    TAG, "port %d is taken: after a failed transfer the game talks to whatever answers at %s",
                    ip.port, ipUrl.c_str());
            else
                listening.insert(ip.port);
        }
        engine::log(TAG, "serving %s from %s", url.c_str(), config.storeDir.c_str());
    }
    if (battleIsLocal && listening.count(battlePort) == 0) {
        if (server->listen(battlePort) < 0) {
            engine::log(TAG, "port %d is taken: the game's VS battles talk to whatever answers there",
                        battlePort);
            // With the main address served, the server stays up without battles; with battles as
            // its only task there is nothing left to run.
            if (!mainIsLocal) return nullptr;
        } else {
            listening.insert(battlePort);
        }
    }
    // Tests the set rather than the last listen, so a battle port shared with the main or fallback
    // address is reported too.
    if (battleIsLocal && listening.count(battlePort) != 0)
        engine::log(TAG, "serving the battle server on port %d%s%s", battlePort,
                    battle.loose ? ", loose" : "", battle.bootstrap ? ", with generated opponents" : "");
    return server;
}
