/*
 * Checks which battle hosts count as this machine and that the started server answers on both
 * configured ports. The second test puts two unused loopback ports into Settings, starts the
 * server and asks for a battle and its report on each. Settings is a singleton and start() is
 * passed no ports, so the texts are loaded first and emptied at the end.
 */
#include "desktop/LocalGameServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "frame/Settings.h"
#include "peers/HttpPeer.h"
#include "support/TempDir.h"
#include "tools/localserver/LocalServer.h"

namespace {

TEST(LocalGameServerTest, ABattleHostOnThisMachineNamesItsPort) {
    // The port is compared for local hosts only; the 0 of a refused host is a filler. An empty
    // port and one above 65535 are refused even on 127.0.0.1.
    struct Case {
        const char* host;
        bool local;
        int port;
    };
    const Case cases[] = {
        {"127.0.0.1", true, 48082},       {"localhost:41234", true, 41234}, {"127.0.0.1:", false, 0},
        {"battle.example.org", false, 0}, {"10.0.0.2:48082", false, 0},     {"127.0.0.1:99999", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        int port = 0;
        EXPECT_EQ(LocalGameServer::parseLocalBattleHost(c.host, port), c.local);
        if (c.local) {
            EXPECT_EQ(port, c.port);
        }
    }
}

// The runner's server answers the battle server's requests on the battle host's port as well as
// on the game server's, with a generated opponent when nothing is stored.
TEST(LocalGameServerTest, TheBattleServerListensWhereTheBattleHostPoints) {
    testing_support::TempDir dir;
    const int gamePort = testing_support::HttpPeer::closedPort();
    int battlePort = testing_support::HttpPeer::closedPort();
    // Two calls may return the same number, and the test needs two distinct ports.
    while (battlePort == gamePort)
        battlePort = testing_support::HttpPeer::closedPort();
    const std::string url = "http://127.0.0.1:" + std::to_string(gamePort) + "/zombies/index.php";
    const nlohmann::json values = {{Settings::GAME_SERVER_URL, url},
                                   {Settings::GAME_SERVER_IP_URL, url},
                                   {Settings::BATTLE_SERVER_HOST, "127.0.0.1:" + std::to_string(battlePort)}};
    Settings::getInstance()->loadTexts(values.dump(), "");
    LocalGameServer::BattleOptions battle;
    std::unique_ptr<localserver::LocalServer> server =
        LocalGameServer::start(dir.file("data"), BC_RESOURCE_DIR, battle);
    ASSERT_TRUE(server);
    for (int port : {battlePort, gamePort}) {
        SCOPED_TRACE(port);
        httplib::Client client("127.0.0.1", port);
        const httplib::Result reply =
            client.Get("/zombies/battle/game/Battle.php?function=1&level=2&scene=1");
        // An empty result must not be dereferenced, hence ASSERT before the status is read.
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->status, 200);
        const std::string id = nlohmann::json::parse(reply->body)["battleid"];
        EXPECT_EQ(id.size(), 32u) << "a generated opponent";
        // The id from the first reply names the report, so the second request depends on the
        // first.
        const httplib::Result report = client.Get("/zombies/battle/upload/s3/r/d/" + id);
        ASSERT_TRUE(report);
        EXPECT_EQ(report->status, 200);
    }
    // The server goes before the settings are emptied and before the temporary folder it was given
    // is destroyed.
    server.reset();
    Settings::getInstance()->loadTexts("", "");
}

}  // namespace
