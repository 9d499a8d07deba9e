#pragma once

#include <memory>
#include <string>

namespace localserver {
class LocalServer;
}

// The local game server the runner starts in-process, so the game plays offline with every
// online feature: it listens where the settings' game-server addresses point (game_server_url,
// and game_server_ip_url served the same) and where the battle server's host points
// (battle_server_host, port 48082 unless it names one) when they name this machine over plain
// http, and keeps its world and battle reports in <data folder>/localserver/, seeded from the
// pack's localserver/world.json. Its clock is the game's wall clock.
class LocalGameServer {
public:
    static constexpr const char* STORE_FOLDER = "localserver";

    // What the battle server offers when no stored report fits.
    struct BattleOptions {
        bool loose = false;
        bool bootstrap = true;
    };

    // Null, with a log line saying why, when the addresses are elsewhere, a port is taken (the
    // game then talks to whatever listens there) or the world cannot be opened.
    static std::unique_ptr<localserver::LocalServer> start(const std::string& dataDir,
                                                           const std::string& resourceDir,
                                                           BattleOptions battle);

    struct Address {
        std::string host;
        int port = 0;
        std::string path;
    };
    // An "http://host[:port]/path" address on 127.0.0.1 or localhost; false for anything else.
    static bool parseLocalAddress(const std::string& url, Address& out);
    // The port of a battle-server host setting ("127.0.0.1", "localhost:41234") on this machine;
    // false for another host.
    static bool parseLocalBattleHost(const std::string& host, int& port);
};
