// Requests that are not what the game sends: each gets a clear answer, and the world is exactly as
// it was.
#include <gtest/gtest.h>

#include "LocalServerTest.h"
#include "WorldDump.h"
#include "tools/localserver/Base64.h"

namespace {

using Json = LocalServerTest::Json;

class BadInputTest : public LocalServerTest {};

// Assigning key by key makes the result an object whatever the values are. The library's own brace
// lists choose between array and object by the shape of their elements.
Json cmd(std::initializer_list<std::pair<const std::string, Json>> members) {
    Json out = Json::object();
    for (const auto& [key, value] : members)
        out[key] = value;
    return out;
}

// Posts each bad body as it is and compares a dump of the world's database with the one taken
// before the first row. A 400 refuses the request as a whole, while a 200 carries an error number
// for each command in it.
TEST_F(BadInputTest, EachRefusalAnswersClearlyAndChangesNothing) {
    registerAndLogin();
    // A valid command that shares a batch with a bad one. If the server carried out commands
    // before it had checked them all, this mail would be stored and show up in the dump. Sent
    // alone at the end it must succeed, which proves that its refusals came from its neighbour.
    const Json goodMail =
        cmd({{"cmd", "sendMail"}, {"receiver", VESNA}, {"content", localserver::Base64::encode("hi")}});
    // This summary has no kill member, and that gap is what its row is about.
    const std::string summaryWithoutKill =
        R"({"cmd":"sumarise","guns":["1","0"],"ammo":[1,0],"heat":[0,0],"armor":0,"boss_kill":0,"head_shot":0,)"
        R"("critical_hit":0,"buyAmmoCount":[0,0],"coolDownCount":[0,0],"useItemCount":[0,0],"gift":[],)"
        R"("resurrent":0,"win":1,"buy":[],"mission_exp":0,"mission_gold":0,"mission_cash":0,"battle":1,"level":1})";

    // For a 200 the length of errnos is also the number of results expected. Rows with 400 leave
    // it empty, as it is not read for them.
    struct Row {
        const char* what;
        std::string body;
        int status;               // the HTTP status
        std::vector<int> errnos;  // with 200: every result's error number, in order
    };
    // Several values sit right at a limit: the padding alone is 1048576 bytes before the JSON
    // around it, 116 characters is one more than a mail may have, and 4294967296 is 2 to the power
    // of 32, which would become 0 if it were cut to 32 bits. The row without a session writes its
    // body by hand, so that the player id is right and the empty sessionid is the one thing wrong.
    const std::vector<Row> rows = {
        {"over the size cap",
         envelope(Json::array({cmd({{"cmd", "ping"}, {"pad", std::string(1 << 20, 'x')}})})),
         400,
         {}},
        {"not JSON", "cmds=ping", 400, {}},
        {"JSON but not an object", "[1, 2]", 400, {}},
        {"no cmds", R"({"userid":"","sessionid":""})", 400, {}},
        {"cmds not a list", R"({"cmds":{"cmd":"ping"}})", 400, {}},
        {"a command without a name", R"({"cmds":[{"name":"ping"}]})", 400, {}},
        {"a command of another type", R"({"cmds":["ping"]})", 400, {}},
        {"an unknown command", envelope(Json::array({goodMail, cmd({{"cmd", "launchMissiles"}})})), 400, {}},
        {"a userid that is not a string", R"({"userid":100001,"cmds":[{"cmd":"ping"}]})", 400, {}},
        {"a mistyped member spoils the whole batch",
         envelope(Json::array({goodMail, cmd({{"cmd", "sendMail"}, {"receiver", 100001}, {"content", ""}})})),
         200,
         {827, 827}},
        {"a missing member",
         envelope(Json::array({goodMail, Json::parse(summaryWithoutKill)})),
         200,
         {827, 827}},
        {"a name that is not base64",
         envelope(Json::array({cmd({{"cmd", "changeName"}, {"name", "@@@@"}})})),
         200,
         {827}},
        {"a name that is not UTF-8",
         envelope(
             Json::array({cmd({{"cmd", "changeName"}, {"name", localserver::Base64::encode("\xFF\xFE")}})})),
         200,
         {827}},
        {"a mail over 115 characters",
         envelope(Json::array({cmd({{"cmd", "sendMail"},
                                    {"receiver", VESNA},
                                    {"content", localserver::Base64::encode(std::string(116, 'a'))}})})),
         200,
         {827}},
        {"a request number that is not text",
         envelope(Json::array({cmd({{"cmd", "dealFriendRequest"}, {"rno", 1}, {"action", "accept"}})})),
         200,
         {827}},
        {"an unknown action",
         envelope(Json::array({cmd({{"cmd", "dealFriendRequest"}, {"rno", "1"}, {"action", "maybe"}})})),
         200,
         {827}},
        {"a mail number as text",
         envelope(Json::array({cmd({{"cmd", "deleteMail"}, {"mid", "1"}})})),
         200,
         {827}},
        {"a number with a fraction",
         envelope(Json::array({cmd({{"cmd", "markRead"}, {"mid", 1.5}})})),
         200,
         {827}},
        {"a number beyond 32 bits",
         envelope(Json::array({cmd({{"cmd", "clientReward"}, {"gold", 4294967296LL}, {"cash", 0}})})),
         200,
         {827}},
        {"a negative reward",
         envelope(Json::array({cmd({{"cmd", "clientReward"}, {"gold", -5}, {"cash", 0}})})),
         200,
         {827}},
        {"a gun out of range",
         envelope(Json::array({cmd({{"cmd", "upgradeGun"}, {"gun_type", 17}})})),
         200,
         {827}},
        {"no session for a player's command",
         R"({"userid":")" + playerId() + R"(","sessionid":"","cmds":[)" + goodMail.dump() + "]}",
         200,
         {406}},
        {"a key that is not a string",
         envelope(Json::array({cmd({{"cmd", "login"},
                                    {"Password", 5},
                                    {"Device ID", ""},
                                    {"Device Type", ""},
                                    {"OS Version", ""},
                                    {"locale", ""},
                                    {"Current Data Version", 15}})})),
         200,
         {827}},
    };

    const std::string worldFile = m_dir.file("store/world.sqlite");
    const std::string before = dumpWorld(worldFile);
    // Two empty dumps would compare equal and hide a change, so the dump must be seen to hold the
    // players table first.
    ASSERT_NE(before.find("[players]"), std::string::npos);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::size_t logged = m_serverLog.size();
        const RawAnswer answer = post(row.body);
        // A wrong status ends the test here, because the checks below depend on which kind of
        // answer came.
        ASSERT_EQ(answer.status, row.status);
        if (row.status == 400) {
            EXPECT_EQ(m_serverLog.size(), logged + 1);  // one log line
        } else {
            // The answer is const, and indexing a const JSON object with a key it lacks is
            // undefined, so the member is checked first.
            ASSERT_TRUE(answer.body.contains("results"));
            const Json& results = answer.body["results"];
            ASSERT_EQ(results.size(), row.errnos.size());
            // The commands are read back from the body that was sent, so each result can be
            // matched by position. The size check above keeps errnos[i] in range.
            const Json sent = Json::parse(row.body)["cmds"];
            for (std::size_t i = 0; i < results.size(); ++i) {
                EXPECT_EQ(results[i]["cmd"], sent[i]["cmd"]);  // paired with its command
                EXPECT_EQ(results[i]["errno"], row.errnos[i]);
                EXPECT_FALSE(results[i]["error"].get<std::string>().empty());
            }
        }
        // Comparing after each row lets the trace name the request that changed the world.
        EXPECT_EQ(dumpWorld(worldFile), before);
    }
    // The server still serves.
    EXPECT_EQ(post(envelope(Json::array({goodMail}))).body["results"][0]["errno"], 0);
}

}  // namespace
