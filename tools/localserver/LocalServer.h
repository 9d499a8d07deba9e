#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tools/localserver/battle/BattleService.h"

namespace httplib {
class Server;
}

namespace localserver {

class BatchProcessor;
class BattleStore;
class Clock;
class World;
struct PackFacts;

struct LocalServerConfig {
    static constexpr std::size_t DEFAULT_MAX_BODY_BYTES = 1 << 20;
    static constexpr const char* DEFAULT_PATH = "/zombies/index.php";

    std::string storeDir;     // the world lives here
    std::string worldFile;    // seeds a fresh store; empty for an empty world
    std::string resourceDir;  // the game's pack: forbidden names and tuning data; empty for none
    std::size_t maxBodyBytes = DEFAULT_MAX_BODY_BYTES;
    std::vector<std::string> paths = {DEFAULT_PATH};  // where batches are posted
    std::shared_ptr<const Clock> clock;               // null: the system clock
    std::function<void(const std::string&)> log;      // null: stderr
    BattleService::Options battle;                    // the battle server's matching
};

// The local game server: the world in the store folder, answering batches posted to the
// configured paths on 127.0.0.1 only, each listening port served by a thread of its own. Every
// port also serves the battle server's paths (BattleService), with the reports in the store
// folder's battle/.
class LocalServer {
public:
    // Opens (and on first use seeds) the world; throws std::runtime_error with the reason.
    explicit LocalServer(LocalServerConfig config);
    ~LocalServer();  // stops every listener
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Serves on 127.0.0.1:port (0 picks a free port) and returns the port once connections are
    // accepted; -1 when the port cannot be had.
    int listen(int port);
    void stop();

    BatchProcessor& processor() { return *m_processor; }
    const std::string& storeDir() const { return m_config.storeDir; }

private:
    struct Listener {
        std::unique_ptr<httplib::Server> server;
        std::thread thread;
    };

    void log(const std::string& line) const;

    LocalServerConfig m_config;
    std::unique_ptr<World> m_world;
    std::unique_ptr<PackFacts> m_pack;
    std::unique_ptr<BatchProcessor> m_processor;
    std::unique_ptr<BattleStore> m_battleStore;
    std::unique_ptr<BattleService> m_battle;
    std::vector<Listener> m_listeners;
};

}  // namespace localserver
