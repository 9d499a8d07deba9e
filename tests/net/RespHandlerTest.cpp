// Reply dispatch and the reply records, parsed from fixture replies on this thread.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>
#include <type_traits>

#include "engine/base/Log.h"
#include "net/ErrorNO.h"
#include "net/RespHandler.h"

namespace {

// Opened in binary so the bytes reach the parser unchanged. A file that cannot be opened gives an
// empty string with no error here, and the test then fails at its check of handleResponse.
std::string fixture(const char* name) {
    std::ifstream in(std::string(BC_NET_FIXTURE_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Commands owned by the test, handed to the parser as a batch.
class Batch {
public:
    // C must derive from Cmd and have a default constructor. The pointer returned keeps the
    // concrete type, so a test can read the typed record afterwards, and stays valid as long as
    // the Batch does.
    template <class C>
    C* add() {
        m_owned.push_back(std::make_unique<C>());
        m_list.push_back(m_owned.back().get());
        return static_cast<C*>(m_owned.back().get());
    }
    const std::vector<Cmd*>& list() const { return m_list; }

private:
    // This vector owns the commands and m_list holds the same ones, in the same order, as the raw
    // pointers the parser takes. The order of the add calls is therefore the order in which
    // results are paired.
    std::vector<std::unique_ptr<Cmd>> m_owned;
    std::vector<Cmd*> m_list;
};

// The handler is one instance for the whole process and keeps the last error number and the
// effects between calls. SetUp starts a batch to clear them; a test that parses several replies
// has to call beginBatch again wherever it checks that state.
class RespHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        handler()->beginBatch();
        // A result that does not fit its command is reported through the log, so the lines are
        // collected for mismatches() to count.
        engine::setLogSink([this](const char*, const std::string& line) { m_log.push_back(line); });
    }
    // The sink captures this. Left in place, it would write into a destroyed fixture at the next
    // log line.
    void TearDown() override { engine::setLogSink(nullptr); }
    static RespHandler* handler() { return RespHandler::getInstance(); }
    // Counts lines equal to the whole message, so a change of its wording in the handler would
    // make this return 0.
    int mismatches() const {
        int n = 0;
        for (const std::string& line : m_log)
            n += line == "response and cmd not matching!!!";
        return n;
    }
    std::vector<std::string> m_log;
};

// Sends one command of nearly every kind through a single reply and checks each record field by
// field. The values differ between neighbouring fields, so a field read from the wrong key shows
// up.
TEST_F(RespHandlerTest, EveryRecordTakesItsFieldsFromTheReply) {
    // The commands have to be added in the order of the fixture's results. Those whose pointer is
    // not kept have no fields checked below, but leaving one out would shift the pairing for the
    // commands after it.
    Batch b;
    auto* reg = b.add<RegisterCmd>();
    auto* version = b.add<CheckDataVersionCmd>();
    auto* sumarise = b.add<SumariseCmd>();
    auto* friends = b.add<GetFriendsCmd>();
    b.add<AddFriendCmd>();
    auto* requests = b.add<GetAllRequestsCmd>();
    b.add<DealFriendRequestCmd>();
    auto* search = b.add<SearchFriendCmd>();
    b.add<DeleteFriendCmd>();
    b.add<SendMailCmd>();
    auto* mails = b.add<GetMailsCmd>();
    b.add<DeleteMailCmd>();
    b.add<MarkReadCmd>();
    auto* select = b.add<SelectGunCmd>();
    auto* ammo = b.add<BuyAmmoCmd>();
    auto* upgrade = b.add<UpgradeGunCmd>();
    auto* unlock = b.add<UnlockGunCmd>();
    auto* cool = b.add<CoolDownCmd>();
    auto* armor = b.add<UpgradeArmorCmd>();
    auto* repair = b.add<RepairArmorCmd>();
    auto* bufSlot = b.add<UnlockBufSlotCmd>();
    auto* equip = b.add<EquipBufCmd>();
    auto* unequip = b.add<UnequipBufCmd>();
    auto* item = b.add<BuyItemCmd>();
    auto* gunSlot = b.add<UnlockGunSlotCmd>();
    auto* weekly = b.add<GetWeeklyRankCmd>();
    auto* rename = b.add<ChangeNameCmd>();
    auto* lastWeek = b.add<GetLastWeekRankCmd>();
    auto* pickWeek = b.add<PickLastWeekRankCmd>();
    auto* lastWorld = b.add<GetLastWeekWorldRankCmd>();
    auto* pickWorld = b.add<PickLastWeekWorldRankCmd>();
    auto* achievement = b.add<RewardAchievementCmd>();
    auto* task = b.add<RewardDailyTaskCmd>();
    auto* history = b.add<GetHistoryRankCmd>();
    auto* news = b.add<GetNewsCmd>();
    auto* consume = b.add<PlayerConsumeCmd>();
    auto* client = b.add<ClientRewardCmd>();
    auto* level = b.add<LevelRewardCmd>();
    auto* ping = b.add<PingCmd>();
    auto* daily = b.add<GetDailyLoginRewardCmd>();
    auto* cdkey = b.add<GetCDkeyRewardCmd>();

    ASSERT_TRUE(handler()->handleResponse(fixture("replies.json"), b.list()));
    // Zero mismatches shows that each result met the command of its own name, so the values below
    // cannot come from a neighbour's result.
    EXPECT_EQ(mismatches(), 0);
    EXPECT_EQ(handler()->getLastErrorNO(), ERRNO_OK);
    EXPECT_EQ(sumarise->getOutput()->errorNO, 0);
    EXPECT_EQ(rename->getOutput()->error, "");

    EXPECT_EQ(reg->getOutput()->playerID, "p-100");
    EXPECT_EQ(reg->getOutput()->password, "k-secret");
    EXPECT_EQ(version->getOutput()->apkExpire, 1);
    EXPECT_EQ(version->getOutput()->dataVersion, 12);

    // An element that is not an object still gives a row, of start values.
    const auto& f = friends->getOutput()->friends;
    // An ASSERT, because the indexing below would read past the end if a row were missing.
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].pid, "f1");
    EXPECT_EQ(f[0].name, "Zoë");
    EXPECT_EQ(f[0].level, 7);
    EXPECT_EQ(f[0].cash, 100);
    EXPECT_EQ(f[0].gold, 5);
    EXPECT_EQ(f[0].lastLoginTime, 1700000000);
    EXPECT_EQ(f[0].mission, 12);
    EXPECT_EQ(f[0].vip, 2);
    EXPECT_EQ(f[1].pid, "");
    EXPECT_EQ(f[1].level, 0);

    // Names outside ASCII, here and in the friends above, must come through as the same UTF-8
    // bytes the fixture holds.
    const auto& r = requests->getOutput()->requests;
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].rno, 3);
    EXPECT_EQ(r[0].owner, "o1");
    EXPECT_EQ(r[0].target, "t1");
    EXPECT_EQ(r[0].result, 1);
    EXPECT_EQ(r[0].when, 1700000001);
    EXPECT_EQ(r[0].ownerName, "僵尸");

    const FriendInfo& s = search->getOutput()->player;
    EXPECT_EQ(s.pid, "s1");
    EXPECT_EQ(s.name, "Ana");
    EXPECT_EQ(s.level, 4);
    EXPECT_EQ(s.cash, 40);
    EXPECT_EQ(s.gold, 4);
    EXPECT_EQ(s.lastLoginTime, 44);
    EXPECT_EQ(s.mission, 3);
    EXPECT_EQ(s.vip, 1);

    // The administrators' mail goes to its own list only; a mail without "unread" is read.
    const auto& m = mails->getOutput()->mails;
    // The reply's three mails have the numbers 1, 2 and 3: 1 and 3 land here in their order, and 2
    // goes to the administrators' list.
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].mid, 1);
    EXPECT_EQ(m[0].sender, "a");
    EXPECT_EQ(m[0].receiver, "me");
    EXPECT_EQ(m[0].content, "hi ♥");
    EXPECT_EQ(m[0].when, 11);
    EXPECT_FALSE(m[0].read);
    EXPECT_EQ(m[0].senderName, "Al");
    EXPECT_EQ(m[0].receiverName, "Me");
    EXPECT_EQ(m[1].mid, 3);
    EXPECT_TRUE(m[1].read);
    const auto& admin = mails->getOutput()->adminMails;
    ASSERT_EQ(admin.size(), 1u);
    EXPECT_EQ(admin[0].mid, 2);
    EXPECT_EQ(admin[0].content, "gift");
    EXPECT_EQ(admin[0].when, 12);
    EXPECT_TRUE(admin[0].read);

    EXPECT_EQ(select->getOutput()->data, (std::array<int, 2>{5, 2}));
    EXPECT_EQ(ammo->getOutput()->gunType, 3);
    EXPECT_EQ(ammo->getOutput()->ammo, 120);
    EXPECT_EQ(ammo->getOutput()->cash, 900);
    EXPECT_EQ(upgrade->getOutput()->gunType, 3);
    EXPECT_EQ(upgrade->getOutput()->level, 2);
    EXPECT_EQ(upgrade->getOutput()->cash, 800);
    const UnlockGunCmdOutput& u = *unlock->getOutput();
    // The fields are compared as one list, so a failure prints the whole record and two swapped
    // fields are easy to see.
    EXPECT_EQ(std::vector<int>({u.gunType, u.level, u.ammo, u.heat, u.gold, u.cash}),
              std::vector<int>({4, 1, 60, 10, 30, 700}));
    EXPECT_EQ(cool->getOutput()->gunType, 4);
    EXPECT_EQ(cool->getOutput()->heat, 0);
    EXPECT_EQ(cool->getOutput()->cash, 650);
    EXPECT_EQ(armor->getOutput()->gold, 29);
    EXPECT_EQ(repair->getOutput()->cash, 640);
    EXPECT_EQ(bufSlot->getOutput()->gold, 28);
    // These lists take their length from the reply, four entries here and one for unequipBuf,
    // while the gun slots are arrays of two whatever the reply holds.
    EXPECT_EQ(equip->getOutput()->equipedBuf, (std::vector<int>{1, 5, 2, 0}));
    EXPECT_EQ(unequip->getOutput()->equipedBuf, std::vector<int>{5});
    EXPECT_EQ(item->getOutput()->gold, 27);
    EXPECT_EQ(item->getOutput()->cash, 600);
    EXPECT_EQ(gunSlot->getOutput()->data, (std::array<int, 2>{2, 0}));  // a missing element reads 0
    EXPECT_EQ(gunSlot->getOutput()->gold, 26);

    const auto& w = weekly->getOutput()->ranks;
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].owner, "w1");
    EXPECT_EQ(std::vector<int>({w[0].weekIndex, w[0].lastUpdate, w[0].kill, w[0].criticalHit, w[0].headShot,
                                w[0].mission, w[0].bossKill, w[0].battleCount, w[0].battleWin, w[0].level}),
              std::vector<int>({40, 500, 90, 8, 9, 10, 2, 6, 4, 11}));
    // The second row lacks a name and a kill count; it keeps its start values and does not repeat
    // those of the row before it.
    EXPECT_EQ(w[0].ownerName, "Kai");
    EXPECT_EQ(w[1].ownerName, "");
    EXPECT_EQ(w[1].kill, 0);
    // The clock of the last row stands, for the rendering thread to publish.
    ASSERT_TRUE(handler()->effects().serverClock);
    EXPECT_EQ(handler()->effects().serverClock->timeNow, 1100);
    EXPECT_EQ(handler()->effects().serverClock->timeNext, 5100);

    EXPECT_EQ(lastWeek->getOutput()->rank, 3);
    EXPECT_EQ(lastWeek->getOutput()->reward, 50);
    EXPECT_TRUE(lastWeek->getOutput()->picked);
    EXPECT_EQ(pickWeek->getOutput()->gold, 50);
    EXPECT_EQ(lastWorld->getOutput()->rank, 99);
    EXPECT_EQ(lastWorld->getOutput()->reward, 5);
    EXPECT_FALSE(lastWorld->getOutput()->picked);
    EXPECT_EQ(pickWorld->getOutput()->gold, 5);
    EXPECT_EQ(achievement->getOutput()->gold, 2);
    EXPECT_EQ(achievement->getOutput()->cash, 10);
    EXPECT_EQ(task->getOutput()->gold, 3);
    EXPECT_EQ(task->getOutput()->cash, 20);

    const auto& h = history->getOutput()->ranks;
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].pid, "h1");
    EXPECT_EQ(
        std::vector<int>({h[0].level, h[0].cash, h[0].gold, h[0].lastLoginTime, h[0].mission, h[0].vip,
                          h[0].battleCount, h[0].battleWin, h[0].kill, h[0].criticalHit, h[0].headShot}),
        std::vector<int>({30, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(h[0].name, "Old");

    EXPECT_EQ(news->getOutput()->version, 9);
    EXPECT_EQ(news->getOutput()->url, "http://news/9");
    EXPECT_EQ(consume->getOutput()->gold, 1);
    EXPECT_EQ(consume->getOutput()->cash, 2);
    EXPECT_EQ(client->getOutput()->gold, 3);
    EXPECT_EQ(client->getOutput()->cash, 4);
    const LevelRewardCmdOutput& l = *level->getOutput();
    EXPECT_EQ(std::vector<int>({l.gold, l.cash, l.itemType, l.amount}), std::vector<int>({5, 6, 7, 8}));
    EXPECT_TRUE(ping->getOutput()->reachable);
    EXPECT_TRUE(daily->getOutput()->picked);
    EXPECT_EQ(cdkey->getOutput()->cash, 500);
    EXPECT_EQ(cdkey->getOutput()->gold, 25);
    // Set because getMails succeeded; the time is left among the effects and not written to a
    // global by the parser.
    EXPECT_TRUE(handler()->effects().mailsFetchTime);
}

// A batch of one login takes every result, in whatever order, into the part named by its "cmd".
TEST_F(RespHandlerTest, TheLoginBundleRoutesEachResultByItsName) {
    // The lone login makes the handler treat the reply as a bundle: results are not paired by
    // position, and each one fills the member of the output that its name selects.
    Batch b;
    auto* login = b.add<LoginCmd>();
    ASSERT_TRUE(handler()->handleResponse(fixture("login.json"), b.list()));
    const LoginCmdOutput& out = *login->getOutput();
    EXPECT_EQ(out.login.sessionID, "sess-9");
    // The bundle's own number is that of the "login" result, whatever parts came with it.
    EXPECT_EQ(out.errorNO, 0);
    EXPECT_EQ(out.playerInfo.lv, 12);
    EXPECT_EQ(out.playerInfo.exp, 3400);
    EXPECT_EQ(out.playerInfo.name, "Mira");
    EXPECT_EQ(out.playerInfo.buffer, (std::array<int, 5>{1, 0, 3, -1, 2}));
    EXPECT_EQ(std::vector<int>({out.playerInfo.cash, out.playerInfo.gold, out.playerInfo.armor,
                                out.playerInfo.armorLv, out.playerInfo.vip}),
              std::vector<int>({1200, 45, 80, 2, 1}));
    EXPECT_EQ(out.playerInfo.gun, (std::array<int, 2>{3, 7}));
    ASSERT_EQ(out.guns.guns.size(), 1u);
    const GunInfo& gun = out.guns.guns[0];
    EXPECT_EQ(std::vector<int>({gun.gunType, gun.level, gun.heat, gun.heatUpdateTime, gun.ammo}),
              std::vector<int>({3, 2, 15, 1999, 90}));
    // ASSERT on the size guards the indexing that follows. The lists further down use at(0)
    // instead, which throws and fails the test when a row is missing.
    ASSERT_EQ(out.items.items.size(), 2u);
    EXPECT_EQ(out.items.items[1].itemType, 2);
    EXPECT_EQ(out.items.items[1].amount, 1);
    EXPECT_EQ(out.weeklyRank.ranks.at(0).ownerName, "Kai");
    EXPECT_EQ(out.historyRank.ranks.at(0).name, "Old");
    EXPECT_EQ(out.news.version, 4);
    EXPECT_EQ(out.mails.adminMails.at(0).content, "welcome");
    EXPECT_EQ(out.requests.requests.at(0).ownerName, "Ola");
    // "getExtInfo" is not read at all, and an unknown name is skipped.
    EXPECT_EQ(handler()->getLastErrorNO(), ERRNO_OK);
    // Checked before it is dereferenced, since it holds a value only if the reply brought a
    // session.
    ASSERT_TRUE(handler()->effects().sessionID);
    EXPECT_EQ(*handler()->effects().sessionID, "sess-9");
    EXPECT_EQ(handler()->effects().serverClock->timeNow, 2100);  // the weekly rows came after the login
}

// The two values are JSON strings that spell the word null, not a JSON null. Buffer slots start at
// -1 and gun slots at 0, and both must survive; lv is still read from the same result, so the odd
// texts do not stop the rest of the row.
TEST_F(RespHandlerTest, ABufferOrGunTextOfNullKeepsTheStartValues) {
    Batch b;
    auto* login = b.add<LoginCmd>();
    ASSERT_TRUE(handler()->handleResponse(
        R"({"results":[{"cmd":"getPlayerInfo","errno":0,"buffer":"null","gun":"null","lv":3}]})", b.list()));
    EXPECT_EQ(login->getOutput()->playerInfo.buffer, (std::array<int, 5>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(login->getOutput()->playerInfo.gun, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(login->getOutput()->playerInfo.lv, 3);
}

// A login sent together with other commands: each other command takes the result of its own name,
// the login bundle the rest.
TEST_F(RespHandlerTest, ALoginAmongOtherCommandsIsParsedCommandByCommand) {
    // getNews stands both before the login as a command of its own and in the reply twice, so the
    // test can tell which of the two results goes where.
    Batch b;
    auto* news = b.add<GetNewsCmd>();
    auto* login = b.add<LoginCmd>();
    auto* ping = b.add<PingCmd>();
    ASSERT_TRUE(handler()->handleResponse(R"({"results":[
        {"cmd":"getNews","errno":0,"version":5},
        {"cmd":"login","errno":0,"sessionid":"s-2"},
        {"cmd":"getPlayerInfo","errno":0,"lv":8},
        {"cmd":"getNews","errno":0,"version":6},
        {"cmd":"ping","errno":0}]})",
                                          b.list()));
    // The first getNews result (version 5) belongs to the separate command. The login then takes
    // "login", "getPlayerInfo" and the second getNews (version 6), until "ping" matches the next
    // command in the batch.
    EXPECT_EQ(news->getOutput()->version, 5);
    EXPECT_EQ(login->getOutput()->login.sessionID, "s-2");
    EXPECT_EQ(login->getOutput()->playerInfo.lv, 8);
    EXPECT_EQ(login->getOutput()->news.version, 6);
    EXPECT_TRUE(ping->getOutput()->reachable);
    // The results the login absorbs are not mismatches, although they outnumber the commands.
    EXPECT_EQ(mismatches(), 0);
}

// Pairing goes by position and is then checked by name. The blocks cover a reply that is too
// short, one that is too long, one in the wrong order and one with a nameless result.
TEST_F(RespHandlerTest, ResultsArePairedWithCommandsInOrder) {
    {
        SCOPED_TRACE("fewer results than commands");
        Batch b;
        auto* first = b.add<BuyItemCmd>();
        auto* second = b.add<BuyItemCmd>();
        ASSERT_TRUE(
            handler()->handleResponse(R"({"results":[{"cmd":"buyItem","errno":0,"gold":7}]})", b.list()));
        // Both commands have the same name, so only the position decides: the first takes the gold
        // of 7 and the second is left without an answer.
        EXPECT_EQ(first->getOutput()->gold, 7);
        EXPECT_EQ(first->getOutput()->errorNO, 0);
        EXPECT_EQ(second->getOutput()->gold, 0);
        EXPECT_EQ(second->getOutput()->errorNO, ERRNO_CONNECTION_FAILED);
    }
    {
        SCOPED_TRACE("more results than commands: the last command takes the rest");
        Batch b;
        auto* mails = b.add<GetMailsCmd>();
        ASSERT_TRUE(handler()->handleResponse(R"({"results":[
            {"cmd":"getMails","errno":0,"data":[{"mid":1,"sender":"a"}]},
            {"cmd":"getMails","errno":0,"data":[{"mid":2,"sender":"b"}]}]})",
                                              b.list()));
        // Both results go to the one command and their rows are appended, mid 1 and then mid 2;
        // the second result does not replace the first.
        ASSERT_EQ(mails->getOutput()->mails.size(), 2u);
        EXPECT_EQ(mails->getOutput()->mails[1].mid, 2);
    }
    {
        SCOPED_TRACE("swapped results match nothing");
        // Needed because this block counts log lines and checks the batch's error number, and both
        // would otherwise still hold what the blocks above left.
        handler()->beginBatch();
        m_log.clear();
        Batch b;
        auto* news = b.add<GetNewsCmd>();
        auto* item = b.add<BuyItemCmd>();
        // Both results carry 827, so the checks can tell a number taken from a mismatched result
        // from the connection error that an unanswered command gets.
        ASSERT_TRUE(handler()->handleResponse(R"({"results":[
            {"cmd":"buyItem","errno":827,"gold":1},
            {"cmd":"getNews","errno":827,"version":1}]})",
                                              b.list()));
        EXPECT_EQ(mismatches(), 2);
        EXPECT_EQ(news->getOutput()->errorNO, ERRNO_CONNECTION_FAILED);
        EXPECT_EQ(item->getOutput()->errorNO, ERRNO_CONNECTION_FAILED);
        EXPECT_EQ(item->getOutput()->gold, 0);
        EXPECT_EQ(handler()->getLastErrorNO(), ERRNO_CONNECTION_FAILED);
    }
    {
        SCOPED_TRACE("a result without a name is skipped");
        Batch b;
        auto* news = b.add<GetNewsCmd>();
        // 503 is a server-wide number that would decide the batch if it were read. Neither it nor
        // the version gets through, so a result without a name counts for nothing.
        ASSERT_TRUE(handler()->handleResponse(R"({"results":[{"errno":503,"version":1}]})", b.list()));
        EXPECT_EQ(news->getOutput()->errorNO, ERRNO_CONNECTION_FAILED);
        EXPECT_EQ(news->getOutput()->version, 0);
        EXPECT_EQ(handler()->getLastErrorNO(), ERRNO_CONNECTION_FAILED);
    }
}

// A command that no result fills has no answer: it gets the connection error, and so does the
// batch, so no callback reads an empty record as a success.
TEST_F(RespHandlerTest, ACommandThatNoResultFillsFailsAndSoDoesTheBatch) {
    // second is used only in the cases with two commands; for a login it is a filler 0.
    struct Case {
        const char* what;
        const char* results;
        bool login;         // a batch of one login, else getCDkeyReward then ping
        int first, second;  // the records' error numbers afterwards
        int batch;
    };
    const int FAILED = ERRNO_CONNECTION_FAILED;
    // Three kinds of number meet here: what a result brings, the connection error of an unanswered
    // command, and the batch's own. In "the first mismatched" the last result is 0 and the ping is
    // filled, yet the batch fails because getCDkeyReward got nothing. In the 503 case the ping is
    // unanswered too, but the server-wide number wins over the connection error.
    const Case cases[] = {
        {"both answered", R"([{"cmd":"getCDkeyReward","errno":0,"cash":5},{"cmd":"ping","errno":0}])", false,
         0, 0, 0},
        {"an empty array", "[]", false, FAILED, FAILED, FAILED},
        {"fewer results", R"([{"cmd":"getCDkeyReward","errno":0,"cash":5}])", false, 0, FAILED, FAILED},
        {"the first mismatched", R"([{"cmd":"getNews","errno":0},{"cmd":"ping","errno":0}])", false, FAILED,
         0, FAILED},
        {"swapped", R"([{"cmd":"ping","errno":0},{"cmd":"getCDkeyReward","errno":0,"cash":5}])", false,
         FAILED, FAILED, FAILED},
        {"a server-wide error still decides", R"([{"cmd":"getCDkeyReward","errno":503}])", false, 503, FAILED,
         503},
        {"a login with its result", R"([{"cmd":"getPlayerInfo","errno":0},{"cmd":"login","errno":0}])", true,
         0, 0, 0},
        {"a login without its result", R"([{"cmd":"getPlayerInfo","errno":0,"lv":3}])", true, FAILED, 0,
         FAILED},
        {"a login with an empty array", "[]", true, FAILED, 0, FAILED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the number the previous case left, which would otherwise decide or hide this
        // one's.
        handler()->beginBatch();
        Batch b;
        const std::string reply = std::string(R"({"results":)") + c.results + "}";
        if (c.login) {
            auto* login = b.add<LoginCmd>();
            ASSERT_TRUE(handler()->handleResponse(reply, b.list()));
            // A bundle counts as answered through its "login" result alone. With just
            // getPlayerInfo in the reply the record fails even though one of its parts was filled.
            EXPECT_EQ(login->getOutput()->errorNO, c.first);
        } else {
            auto* gift = b.add<GetCDkeyRewardCmd>();
            auto* ping = b.add<PingCmd>();
            ASSERT_TRUE(handler()->handleResponse(reply, b.list()));
            EXPECT_EQ(gift->getOutput()->errorNO, c.first);
            EXPECT_EQ(ping->getOutput()->errorNO, c.second);
            // An unanswered record must also keep its start values, so that no reward and no
            // reachable server can be read from it.
            if (c.first == FAILED) {
                EXPECT_EQ(gift->getOutput()->cash, 0);
            }
            if (c.second == FAILED) {
                EXPECT_FALSE(ping->getOutput()->reachable);
            }
        }
        EXPECT_EQ(handler()->getLastErrorNO(), c.batch);
    }
}

// Nesting is refused while the reply is read, whatever it holds: 65 levels of arrays and objects
// and more are no reply; 64 are.
TEST_F(RespHandlerTest, AReplyNestedDeeperThan64LevelsIsRefusedWhileItIsRead) {
    // The two sides of the limit and a depth far past it. The 20000 levels would cost a parser
    // that recurses and checks the depth only afterwards a great deal of stack.
    struct Case {
        std::size_t levels;  // around "x", counting the reply's own three
        bool accepted;
    };
    for (const Case& c : {Case{64, true}, Case{65, false}, Case{20000, false}}) {
        SCOPED_TRACE(c.levels);
        handler()->beginBatch();
        Batch b;
        auto* news = b.add<GetNewsCmd>();
        // The reply's object, its "results" array and the result object make three levels. For 64
        // that leaves 61 arrays inside "x", for 65 it leaves 62, the first depth to be refused.
        const std::size_t inner = c.levels - 3;
        const std::string reply = R"({"results":[{"cmd":"getNews","errno":0,"version":4,"x":)" +
                                  std::string(inner, '[') + std::string(inner, ']') + "}]}";
        EXPECT_EQ(handler()->handleResponse(reply, b.list()), c.accepted);
        // "version" stands before the deep part, so its value of 4 had already gone by when the
        // nesting got too deep. A refused reply must still leave the record at 0 and not half
        // filled.
        EXPECT_EQ(news->getOutput()->version, c.accepted ? 4 : 0);
    }
}

// A record that no reply has filled holds zeros, in its arrays too.
TEST_F(RespHandlerTest, ANewRecordHoldsZerosInItsArrays) {
    // Builds a command in memory filled with a known pattern. On fresh memory a member that nobody
    // initialises may happen to be zero, and the test would pass by luck; here it would read as
    // 0xabababab.
    auto inDirtyMemory = [](auto make) {
        using C = decltype(make(nullptr));
        // decltype above does not run make, it just names the pointer type, from which the size of
        // the storage is taken. The alignment covers the strictest standard type, as placement new
        // needs suitably aligned memory.
        alignas(std::max_align_t) unsigned char storage[sizeof(std::remove_pointer_t<C>)];
        std::memset(storage, 0xab, sizeof storage);
        auto* cmd = make(storage);
        // Copied by value, because the record is gone after the next line.
        const auto data = cmd->getOutput()->data;
        // The storage is on the stack, so the command is destroyed by a direct destructor call;
        // delete would try to free memory that new never allocated.
        cmd->~Cmd();
        return data;
    };
    EXPECT_EQ(inDirtyMemory([](void* at) { return new (at) SelectGunCmd(); }), (std::array<int, 2>{0, 0}));
    EXPECT_EQ(inDirtyMemory([](void* at) { return new (at) UnlockGunSlotCmd(); }),
              (std::array<int, 2>{0, 0}));
}

// The batch's error number is the last result's, except that a server-wide error anywhere in the
// batch decides how it ends.
TEST_F(RespHandlerTest, AServerWideErrorAnywhereInTheBatchIsTheBatchsError) {
    // first is the number in the getNews result, second the one in the ping result.
    struct Case {
        int first, second, expected;
    };
    // {407, 503} gives 407: of two server-wide numbers the first one stands. {827, 0} gives 0
    // because 827 is not server-wide and the last result decides; {0, 808} gives 808 by the same
    // rule.
    const Case cases[] = {{503, 0, 503}, {0, 406, 406}, {407, 503, 407}, {827, 0, 0}, {0, 808, 808}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        // Without a fresh batch the 503 of the first row would still decide the later ones.
        handler()->beginBatch();
        Batch b;
        b.add<GetNewsCmd>();
        b.add<PingCmd>();
        const std::string reply = R"({"results":[{"cmd":"getNews","errno":)" + std::to_string(c.first) +
                                  R"(},{"cmd":"ping","errno":)" + std::to_string(c.second) + "}]}";
        ASSERT_TRUE(handler()->handleResponse(reply, b.list()));
        EXPECT_EQ(handler()->getLastErrorNO(), c.expected);
    }
}

// Each block uses a reply in which the error number, or the exact form of a value, changes which
// fields are read.
TEST_F(RespHandlerTest, FieldsThatDependOnTheErrorNumber) {
    {
        SCOPED_TRACE("checkDataVersion 407: the package address, for the box");
        Batch b;
        auto* version = b.add<CheckDataVersionCmd>();
        ASSERT_TRUE(handler()->handleResponse(
            R"({"results":[{"cmd":"checkDataVersion","errno":407,"apk_expire":1,"package_name":"p","apk_url":"http://apk"}]})",
            b.list()));
        EXPECT_EQ(version->getOutput()->apkExpire, 1);
        EXPECT_EQ(version->getOutput()->packageName, "p");
        // The address goes into the effects, not into the command's record, and so has to be
        // present before it is dereferenced.
        ASSERT_TRUE(handler()->effects().newApkUrl);
        EXPECT_EQ(*handler()->effects().newApkUrl, "http://apk");
    }
    {
        SCOPED_TRACE("checkDataVersion 408: the new data as text");
        Batch b;
        auto* version = b.add<CheckDataVersionCmd>();
        ASSERT_TRUE(handler()->handleResponse(
            R"({"results":[{"cmd":"checkDataVersion","errno":408,"data":{"apk_expire":0,"package_name":"q","data_version":13,"guns":[1]}}]})",
            b.list()));
        // With 408 the fields stand inside the nested "data" object, while with 407 they stand in
        // the result itself; both forms fill the same members of the record.
        EXPECT_EQ(version->getOutput()->dataVersion, 13);
        EXPECT_EQ(version->getOutput()->packageName, "q");
        // The whole "data" object is also kept as JSON text. Parsing it again keeps the check free
        // of spacing and key order.
        EXPECT_EQ(JsonNode::parse(version->getOutput()->data)["guns"], JsonNode::array({1}));
    }
    {
        // A failed fetch must not keep the mail screens from asking again for 180 s.
        for (const char* errorNO : {"503", "808"}) {
            SCOPED_TRACE(std::string("getMails with ") + errorNO + " reads no rows and notes no fetch time");
            handler()->beginBatch();
            Batch b;
            auto* mails = b.add<GetMailsCmd>();
            ASSERT_TRUE(handler()->handleResponse(std::string(R"({"results":[{"cmd":"getMails","errno":)") +
                                                      errorNO + R"(,"data":[{"mid":1,"sender":"a"}]}]})",
                                                  b.list()));
            EXPECT_TRUE(mails->getOutput()->mails.empty());
            EXPECT_FALSE(handler()->effects().mailsFetchTime);
        }
    }
    // value is raw JSON text pasted into the reply, so it can be a quoted string or a bare
    // boolean.
    struct Picked {
        const char* value;
        bool picked;
    };
    // Only the lower-case string "true" counts as picked. Another case, the string "1" and even
    // the JSON boolean true read as not picked.
    for (const Picked& p : {Picked{R"("true")", true}, Picked{R"("TRUE")", false}, Picked{R"("1")", false},
                            Picked{"true", false}}) {
        SCOPED_TRACE(std::string("isPicked ") + p.value);
        Batch b;
        auto* daily = b.add<GetDailyLoginRewardCmd>();
        ASSERT_TRUE(handler()->handleResponse(
            std::string(R"({"results":[{"cmd":"getDailyLoginReward","errno":0,"isPicked":)") + p.value +
                "}]}",
            b.list()));
        EXPECT_EQ(daily->getOutput()->picked, p.picked);
    }
    {
        SCOPED_TRACE("a ping with an error is not reachable");
        Batch b;
        auto* ping = b.add<PingCmd>();
        ASSERT_TRUE(handler()->handleResponse(R"({"results":[{"cmd":"ping","errno":1}]})", b.list()));
        // The result is matched and its number 1 is stored in the record, so this differs from a
        // ping without an answer, which would hold the connection error; reachable is false either
        // way.
        EXPECT_FALSE(ping->getOutput()->reachable);
        EXPECT_EQ(ping->getOutput()->errorNO, 1);
    }
}

}  // namespace
