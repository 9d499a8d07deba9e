/*
 * Sets up a server in the test's own process on a seeded world and drives the game's client
 * against it. Commands go through send(), which runs one batch to its end and hands back the
 * commands whose callbacks ran; post() goes round the client with a plain HTTP request. The
 * client's preferences and session exist once, so use() swaps them in and out of profiles to
 * change player.
 */
#include "LocalServerTest.h"

#include <httplib.h>

#include <fstream>

#include "data/Player.h"
#include "net/RespHandler.h"

namespace {
// Ids follow the order of this list, so Vesna must stay first and Orrin second to match the VESNA
// and ORRIN constants. Each new player starts with a request from Vesna, which tests that count
// requests have to leave out.
constexpr const char* TEST_WORLD = R"({
  "players": [
    {"name": "Vesna", "level": 24, "cash": 18000, "gold": 45, "vip": 1, "mission": 38,
     "battle_count": 61, "battle_win": 40, "kill": 6120, "critical_hit": 512, "head_shot": 934,
     "this_week": {"battle_count": 3, "battle_win": 2, "kill": 300},
     "last_week": {"battle_count": 5, "battle_win": 1, "kill": 100}},
    {"name": "Orrin", "level": 19, "cash": 9400, "gold": 12, "battle_count": 44, "battle_win": 23, "kill": 4010}
  ],
  "friends": [["Vesna", "Orrin"]],
  "new_player_requests_from": ["Vesna"],
  "gift_codes": [{"code": "WELCOME", "cash": 500, "gold": 3}],
  "weekly_rewards": {"friends": [300, 200, 100], "world": [1000, 800, 600, 400, 200]}
})";

// Keeps the commands that reach it, for the test to read.
class Keeper : public engine::Ref {
public:
    // Takes ownership of the command, so it lives on after its callback and the test can read its
    // output.
    void keep(Cmd* cmd) { kept.emplace_back(cmd); }
    std::vector<std::unique_ptr<Cmd>> kept;
};
}  // namespace

void LocalServerTest::SetUp() {
    NetTest::SetUp();
    // The protected store, beside the plain one (the account key goes there).
    m_java->answer("com/mirel/framework/PreferencesHelper", "setSecureStringForKey",
                   "(Ljava/lang/String;Ljava/lang/String;)V", [this](const platform::JavaArgs& args) {
                       m_prefs[args[0].asString()] = args[1].asString();
                       return platform::JavaValue();
                   });
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // server starts.
    std::ofstream(m_dir.file("world.json")) << TEST_WORLD;
    startServer();
    use(m_first);
}

// Undoes SetUp in reverse: the client lets go of its state while the server still exists, and the
// base fixture goes last.
void LocalServerTest::TearDown() {
    CmdSender::getInstance()->reset();
    stopServer();
    NetTest::TearDown();
}

// Can be called again after stopServer(): the store folder is the same, so the world carries over.
// m_port is 0 the first time, which asks for a free port, and then keeps the port that was given.
void LocalServerTest::startServer() {
    localserver::LocalServerConfig config;
    config.storeDir = m_dir.file("store");
    config.worldFile = m_dir.file("world.json");
    config.resourceDir = BC_RESOURCE_DIR;
    config.clock = m_clock;
    config.log = [this](const std::string& line) { m_serverLog.push_back(line); };
    m_server = std::make_unique<localserver::LocalServer>(config);
    // The same port after a restart, so the client's settings stay right.
    m_port = m_server->listen(m_port);
    ASSERT_GT(m_port, 0);
    useSettings(serverUrl(), serverUrl());
}

void LocalServerTest::stopServer() {
    m_server.reset();
}

std::string LocalServerTest::serverUrl() const {
    return "http://127.0.0.1:" + std::to_string(m_port) + localserver::LocalServerConfig::DEFAULT_PATH;
}

// The outgoing player's state is saved before it is overwritten; without that its account and
// session would be lost. On the first call there is nobody to save. The profile is kept by pointer
// and must outlive its use.
void LocalServerTest::use(Profile& profile) {
    if (m_current) {
        m_current->prefs = m_prefs;
        m_current->session = sender()->getSessionID();
    }
    m_prefs = profile.prefs;
    sender()->setSessionID(profile.session);
    m_current = &profile;
}

std::string LocalServerTest::registerAndLogin() {
    auto registration = sendOne(sender()->getRegisterCmd());
    EXPECT_TRUE(registration);
    if (!registration) return "";
    // The account is stored before the login command is built. A failed registration returns an
    // empty id, but a failed login only fails the test and still returns the id.
    Player::setPlayerID(registration->getOutput()->playerID);
    Player::setPassword(registration->getOutput()->password);
    auto login = sendOne(sender()->getLoginCmd());
    EXPECT_TRUE(login && login->getOutput()->login.errorNO == 0);
    return playerId();
}

std::string LocalServerTest::playerId() const {
    return Player::getPlayerID();
}

std::vector<std::unique_ptr<Cmd>> LocalServerTest::send(std::vector<Cmd*> commands) {
    const engine::RefPtr<Keeper> keeper = engine::RefPtr<Keeper>::adopt(new Keeper());
    for (Cmd* cmd : commands)
        cmd->setCallBackParams(keeper.get(), cmd_selector(Keeper::keep));
    EXPECT_TRUE(sender()->sendCommands(commands));
    EXPECT_TRUE(finishBatch());
    // A failed batch is dropped here, so that a test can provoke an error and go on sending.
    if (sender()->hasFailedBatch()) sender()->abandonFailedBatch();
    return std::move(keeper->kept);
}

int LocalServerTest::lastErrorNO() {
    return RespHandler::getInstance()->getLastErrorNO();
}

LocalServerTest::RawAnswer LocalServerTest::post(const std::string& body) const {
    httplib::Client client("127.0.0.1", m_port);
    RawAnswer answer;
    const auto result = client.Post(localserver::LocalServerConfig::DEFAULT_PATH, body, "application/json");
    // No reply at all leaves status 0 and a null body. Parsing runs without exceptions, and its
    // "discarded" result is turned into null too, so callers have one case to check.
    if (!result) return answer;
    answer.status = result->status;
    answer.body = Json::parse(result->body, nullptr, false);
    if (answer.body.is_discarded()) answer.body = Json();
    return answer;
}

std::string LocalServerTest::envelope(const Json& cmds) const {
    Json envelope = Json::object();
    envelope["app version"] = "17";
    envelope["sessionid"] = sender()->getSessionID();
    envelope["userid"] = playerId();
    envelope["key"] = "raw";
    envelope["cmds"] = cmds;
    return envelope.dump();
}
