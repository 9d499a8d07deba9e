#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/CmdSender.h"
#include "net/NetTest.h"
#include "support/TempDir.h"
#include "tools/localserver/Clock.h"
#include "tools/localserver/LocalServer.h"

// A clock the test moves.
class ManualClock : public localserver::Clock {
public:
    explicit ManualClock(int64_t start) : m_now(start) {}
    int64_t now() const override { return m_now.load(); }
    void advance(int64_t seconds) { m_now += seconds; }

private:
    std::atomic<int64_t> m_now;
};

// The real client (CmdSender, NetworkUpdater, the reply records) against the local server,
// in-process on a free port, with its world in a fresh folder seeded from a small test world, the
// game's pack for the forbidden names and the data version, and a clock of the test's.
//
// A profile is one player's side: its preferences (account id, account key) and session. Tests
// switch between profiles to play two players against one server.
class LocalServerTest : public NetTest {
public:
    using NetTest::Json;

protected:
    // Wednesday 2025-01-15 12:00 UTC.
    static constexpr int64_t START_TIME = 1736942400;
    // The seeded players' ids, in the order of the test world.
    static constexpr const char* VESNA = "100001";
    static constexpr const char* ORRIN = "100002";

    struct Profile {
        std::map<std::string, std::string> prefs;
        std::string session;
    };

    void SetUp() override;
    void TearDown() override;

    void startServer();
    void stopServer();
    std::string serverUrl() const;

    // Makes `profile` the player the client speaks for.
    void use(Profile& profile);
    // Registers the current profile and logs it in; its new id.
    std::string registerAndLogin();
    std::string playerId() const;

    // Sends the commands as one batch and dispatches the answer; the commands come back after
    // their callbacks ran (none when the batch ended in an error box).
    std::vector<std::unique_ptr<Cmd>> send(std::vector<Cmd*> commands);
    template <class C>
    std::unique_ptr<C> sendOne(C* command) {
        auto back = send({command});
        if (back.empty()) return nullptr;
        return std::unique_ptr<C>(static_cast<C*>(back.front().release()));
    }
    // The last error number of the batch just dispatched.
    static int lastErrorNO();

    // A request posted as it is, and the parsed reply (null when it is not JSON).
    struct RawAnswer {
        int status = 0;
        Json body;
    };
    RawAnswer post(const std::string& body) const;
    // An envelope for the current profile holding these commands.
    std::string envelope(const Json& cmds) const;

    static CmdSender* sender() { return CmdSender::getInstance(); }

    testing_support::TempDir m_dir;
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>(START_TIME);
    std::unique_ptr<localserver::LocalServer> m_server;
    int m_port = 0;
    Profile m_first;
    Profile m_second;
    Profile* m_current = nullptr;
    std::vector<std::string> m_serverLog;
};
