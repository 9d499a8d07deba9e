// Accounts through the real client: registration, login and its bundle, refusals of a wrong key
// and of a missing session, names, the reachability test and the data version check.
#include <gtest/gtest.h>

#include "LocalServerTest.h"
#include "data/Player.h"
#include "frame/TimeUtils.h"
#include "net/boxes/SessionInvalidMsgBox.h"
#include "tools/localserver/Clock.h"
#include "tools/localserver/PackFacts.h"

namespace {

class AccountTest : public LocalServerTest {};

TEST_F(AccountTest, RegisterThenLoginGivesASessionAndTheWholeBundle) {
    auto registration = sendOne(sender()->getRegisterCmd());
    ASSERT_TRUE(registration);
    const RegisterCmdOutput* account = registration->getOutput();
    EXPECT_EQ(account->errorNO, 0);
    EXPECT_EQ(account->playerID, "100003");  // after the two seeded players
    EXPECT_EQ(account->password.size(), 32u);
    // The key is never in the server's log.
    for (const std::string& line : m_serverLog)
        EXPECT_EQ(line.find(account->password), std::string::npos) << line;

    Player::setPlayerID(account->playerID);
    Player::setPassword(account->password);
    auto login = sendOne(sender()->getLoginCmd());
    ASSERT_TRUE(login);
    const LoginCmdOutput* bundle = login->getOutput();
    EXPECT_EQ(bundle->login.errorNO, 0);
    EXPECT_FALSE(bundle->login.sessionID.empty());
    EXPECT_EQ(sender()->getSessionID(), bundle->login.sessionID);
    EXPECT_EQ(bundle->playerInfo.lv, 1);
    EXPECT_EQ(bundle->playerInfo.buffer, (std::array<int, 5>{-1, -1, -1, -1, -1}));
    // This week's table holds the player alone; the world table every player, best first.
    ASSERT_EQ(bundle->weeklyRank.ranks.size(), 1u);
    EXPECT_EQ(bundle->weeklyRank.ranks[0].owner, "100003");
    ASSERT_EQ(bundle->historyRank.ranks.size(), 3u);
    EXPECT_EQ(bundle->historyRank.ranks[0].name, "Vesna");
    EXPECT_EQ(bundle->historyRank.ranks[0].kill, 6120);
    // The seeded greeter's friend request waits.
    ASSERT_EQ(bundle->requests.requests.size(), 1u);
    EXPECT_EQ(bundle->requests.requests[0].owner, VESNA);
    EXPECT_EQ(bundle->requests.requests[0].ownerName, "Vesna");
    // The server's clock reached the game.
    EXPECT_EQ(TimeUtils::s_serverTimeNow.load(), START_TIME);
    EXPECT_EQ(TimeUtils::s_nextCalcRankTime.load(), localserver::Calendar::nextWeekStart(START_TIME));

    // The session now carries a command that acts for the player.
    auto mails = sendOne(sender()->getGetMailsCmd());
    ASSERT_TRUE(mails);
    EXPECT_EQ(mails->getOutput()->errorNO, 0);
}

TEST_F(AccountTest, AWrongKeyAndAMissingSessionAreRefused) {
    const std::string id = registerAndLogin();
    const std::string session = sender()->getSessionID();

    Player::setPassword("0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(sendOne(sender()->getLoginCmd()));
    EXPECT_EQ(lastErrorNO(), 406);
    EXPECT_NE(dynamic_cast<SessionInvalidMsgBox*>(errorBox()), nullptr);
    errorBox()->removeFromParentAndCleanup(true);

    // A failed login leaves the last session standing; none, or a made-up one, is refused.
    for (const std::string& tried : {std::string(), std::string("feedfacefeedfacefeedfacefeedface")}) {
        sender()->setSessionID(tried);
        EXPECT_FALSE(sendOne(sender()->getGetFriendsCmd())) << "session \"" << tried << "\"";
        EXPECT_EQ(lastErrorNO(), 406);
        errorBox()->removeFromParentAndCleanup(true);
    }
    sender()->setSessionID(session);
    auto friends = sendOne(sender()->getGetFriendsCmd());
    ASSERT_TRUE(friends);
    EXPECT_EQ(friends->getOutput()->errorNO, 0);
    // Another player's id with this session is refused too.
    m_prefs["prefs_user_id"] = VESNA;
    EXPECT_FALSE(sendOne(sender()->getGetFriendsCmd()));
    EXPECT_EQ(lastErrorNO(), 406);
    (void)id;
}

TEST_F(AccountTest, NamesAreCheckedAgainstTheForbiddenListAndKeptAtFiveCharacters) {
    registerAndLogin();
    struct Case {
        const char* typed;
        int errorNO;
        const char* kept;  // the name the world then shows
    };
    const Case cases[] = {
        {"Mira", 0, "Mira"},
        {"admin", 827, "Mira"},     // forbidden (exact match)
        {"Admin", 0, "Admin"},      // the match is case-sensitive
        {"Abcdefgh", 0, "Abcde"},   // kept at five characters
        {"admin12", 827, "Abcde"},  // the five characters kept would be a forbidden name
        {"\xC3\xA9t\xC3\xA9s\xC3\xA9s", 0, "\xC3\xA9t\xC3\xA9s\xC3\xA9"},  // five characters, not five bytes
        {"", 827, "\xC3\xA9t\xC3\xA9s\xC3\xA9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto change = sendOne(sender()->getChangeNameCmd(c.typed));
        if (c.errorNO == 0) {
            ASSERT_TRUE(change);
            EXPECT_EQ(change->getOutput()->errorNO, 0);
        } else {
            EXPECT_FALSE(change);
            EXPECT_EQ(lastErrorNO(), c.errorNO);
            if (errorBox()) errorBox()->removeFromParentAndCleanup(true);
        }
        auto search = sendOne(sender()->getSearchFriendCmd(playerId()));
        ASSERT_TRUE(search);
        EXPECT_EQ(search->getOutput()->player.name, c.kept);
    }
}

TEST_F(AccountTest, PingAnswersWithoutAnAccount) {
    const engine::RefPtr<Probe> probe = Probe::make();
    sender()->isServerAccessible(probe.get(), static_cast<CmdSender::SEL_PingHandler>(&Probe::onPing));
    ASSERT_TRUE(finishBatch());
    EXPECT_EQ(probe->log, std::vector<std::string>{"ping:true"});
}

// The device's data version against the pack's: older gets the pack's tuning data (408), the
// same gets 0.
TEST_F(AccountTest, CheckDataVersionAgainstThePacksDataVersion) {
    const localserver::PackFacts pack =
        localserver::PackFacts::load(BC_RESOURCE_DIR, [](const std::string&) {});
    ASSERT_GT(pack.dataVersion, 14);

    for (const int64_t deviceVersion : {pack.dataVersion - 1, pack.dataVersion}) {
        SCOPED_TRACE(deviceVersion);
        CheckDataVersionCmd* check = sender()->getCheckDataVersionCmd();
        Json input = check->getInput();
        input["data_version"] = deviceVersion;
        check->setInput(input);
        auto answered = sendOne(check);
        ASSERT_TRUE(answered);
        const CheckDataVersionCmdOutput* out = answered->getOutput();
        EXPECT_EQ(out->dataVersion, pack.dataVersion);
        if (deviceVersion < pack.dataVersion) {
            EXPECT_EQ(out->errorNO, 408);
            EXPECT_EQ(out->packageName, "com.varnholde.brindlecaskorn");
            const Json data = Json::parse(out->data);
            EXPECT_EQ(data["data_version"], pack.dataVersion);
            EXPECT_EQ(data["weapon"], pack.tuning["weapon"]);
        } else {
            EXPECT_EQ(out->errorNO, 0);
            EXPECT_TRUE(out->data.empty());
        }
    }
}

}  // namespace
