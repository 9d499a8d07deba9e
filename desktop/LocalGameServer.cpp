#include "desktop/LocalGameServer.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/base/Log.h"
#include "frame/Settings.h"
#include "tools/localserver/LocalServer.h"

namespace {
constexpr const char* TAG = "LocalGameServer";
constexpr const char* SCHEME = "http://";
}  // namespace

bool LocalGameServer::parseLocalAddress(const std::string& url, Address& out) {
    if (url.rfind(SCHEME, 0) != 0) return false;
    const std::string rest = url.substr(std::string(SCHEME).size());
    const std::size_t slash = rest.find('/');
    const std::string authority = rest.substr(0, slash);
    out.path = slash == std::string::npos ? "/" : rest.substr(slash);
    if (out.path.find_first_of("?#") != std::string::npos) return false;
    const std::size_t colon = authority.find(':');
    out.host = authority.substr(0, colon);
    if (out.host != "127.0.0.1" && out.host != "localhost") return false;
    out.port = 80;
    if (colon != std::string::npos) {
        const std::string port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
            return false;
        out.port = std::stoi(port);
    }
    return out.port > 0 && out.port <= 65535;
}

std::unique_ptr<localserver::LocalServer> LocalGameServer::start(const std::string& dataDir,
                                                                 const std::string& resourceDir) {
    const Settings* settings = Settings::getInstance();
    const std::string url = settings->getString(Settings::GAME_SERVER_URL);
    const std::string ipUrl = settings->getString(Settings::GAME_SERVER_IP_URL);
    Address main;
    if (!parseLocalAddress(url, main)) {
        engine::log(TAG, "the game server address %s is not on this machine over http: no local server",
                    url.c_str());
        return nullptr;
    }
    Address ip;
    const bool ipIsLocal = parseLocalAddress(ipUrl, ip);

    localserver::LocalServerConfig config;
    config.storeDir = (std::filesystem::path(dataDir) / STORE_FOLDER).string();
    config.resourceDir = resourceDir;
    const std::filesystem::path world = std::filesystem::path(resourceDir) / "localserver" / "world.json";
    if (std::filesystem::is_regular_file(world)) config.worldFile = world.string();
    config.paths = {main.path};
    if (ipIsLocal && ip.path != main.path) config.paths.push_back(ip.path);
    config.log = [](const std::string& line) { engine::log(TAG, "%s", line.c_str()); };

    std::unique_ptr<localserver::LocalServer> server;
    try {
        server = std::make_unique<localserver::LocalServer>(config);
    } catch (const std::exception& error) {
        engine::log(TAG, "no local server: %s", error.what());
        return nullptr;
    }
    if (server->listen(main.port) < 0) {
        engine::log(TAG, "port %d is taken: the game talks to whatever answers at %s", main.port,
                    url.c_str());
        return nullptr;
    }
    if (ipIsLocal && ip.port != main.port && server->listen(ip.port) < 0)
        engine::log(TAG, "port %d is taken: after a failed transfer the game talks to whatever answers at %s",
                    ip.port, ipUrl.c_str());
    engine::log(TAG, "serving %s from %s", url.c_str(), config.storeDir.c_str());
    return server;
}
