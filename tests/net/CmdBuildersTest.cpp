// The request object of every builder, and the identifiers made on this side.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "frame/Utils.h"
#include "net/CmdSender.h"
#include "net/Protocal.h"
#include "net/platform/JniUtils.h"
#include "platform/testing/RecordingJavaBackend.h"

namespace {

using platform::JavaValue;
// JNI signature of a method that takes nothing and returns a String. Answers are registered under
// class, method name and signature together, so the three must match the call.
constexpr const char* TEXT = "()Ljava/lang/String;";

// Replaces the Java side with fixed answers, so that the device, version and account values in the
// requests are known and whole JSON texts can be compared.
class CmdBuildersTest : public ::testing::Test {
protected:
    // The answers come back in the expected requests: "dev-7", "Pixel", "13" and "de_DE" in
    // register and login, and the version code in checkDataVersion, where the text "31" has become
    // the number 31.
    void SetUp() override {
        const char* activity = JniUtils::ACTIVITY_CLASS_NAME;
        m_java->answer(activity, JniUtils::ACTIVITY_GET_APP_VERSION_CODE_METHOD_NAME, TEXT, JavaValue("31"));
        m_java->answer(activity, JniUtils::ACTIVITY_GET_DEVICE_ID_METHOD_NAME, TEXT, JavaValue("dev-7"));
        m_java->answer(activity, JniUtils::ACTIVITY_GET_DEVICE_TYPE_METHOD_NAME, TEXT, JavaValue("Pixel"));
        m_java->answer(activity, JniUtils::ACTIVITY_GET_OS_VERSION_METHOD_NAME, TEXT, JavaValue("13"));
        m_java->answer(activity, JniUtils::ACTIVITY_GET_LOCALE_METHOD_NAME, TEXT, JavaValue("de_DE"));
        // Registered for the method without regard to its arguments. The value is what the login
        // request carries as "Password".
        m_java->answer("com/mirel/framework/PreferencesHelper", "getSecureStringForKey",
                       "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", JavaValue("acct-key"));
    }
    std::shared_ptr<platform::RecordingJavaBackend> m_java =
        std::make_shared<platform::RecordingJavaBackend>();
    // Must stay below m_java: members are built in the order they are declared, and this one is
    // built from that pointer. It is also destroyed first, so the scope ends before the fixture
    // drops its backend.
    platform::ScopedJavaBackend m_scope{m_java};
};

// Compares the dumped text, not single members, so the order of the members and the difference
// between 7 and "7" count too. For example "rno" goes out as a string but "mid" as a number.
TEST_F(CmdBuildersTest, EachBuilderMakesItsRequestObject) {
    CmdSender* s = CmdSender::getInstance();
    SumariseCmdInput battle;
    // Guns go out as strings, the other per-slot lists as numbers: {3, 0} becomes ["3","0"], while
    // the ammo {120, 0} becomes [120,0].
    battle.guns = {3, 0};
    battle.ammo = {120, 0};
    battle.heat = {40, 0};
    battle.armor = 70;
    battle.kill = 33;
    battle.bossKill = 1;
    battle.headShot = 5;
    battle.criticalHit = 2;
    battle.buyAmmoCount = {1, 0};
    battle.coolDownCount = {2, 0};
    battle.useItemCount = {1, 3};
    // Given with "b" first, but expected as [{"a":1},{"b":2}]: the gifts are sent in key order,
    // with one object for each.
    battle.gift = {{"b", 2}, {"a", 1}};
    battle.win = 1;
    battle.buy = {"aid", "grenade"};
    battle.missionExp = 80;
    battle.missionGold = 2;
    battle.missionCash = 150;
    battle.level = 9;

    // The builder is kept as a function, so a command is made only when the loop reaches its row.
    // The lambdas capture by reference, which holds because they run while s and battle are still
    // in scope.
    struct Case {
        std::function<Cmd*()> build;
        const char* json;
    };
    // Two things are easy to get wrong here. A null battle still gives a full sumarise request,
    // with zeros and two-slot lists. And the money builders take cash before gold while the JSON
    // may name gold first: getPlayerConsumeCmd(100, 5) gives "gold":5,"cash":100.
    const Case cases[] = {
        {[&] { return s->getRegisterCmd(); },
         R"({"cmd":"register","Device ID":"dev-7","Device Type":"Pixel","OS Version":"13","locale":"de_DE"})"},
        {[&] { return s->getLoginCmd(); },
         R"({"cmd":"login","Password":"acct-key","Device ID":"dev-7","Device Type":"Pixel","OS Version":"13","locale":"de_DE","Current Data Version":0})"},
        {[&] { return s->getCheckDataVersionCmd(); },
         R"({"cmd":"checkDataVersion","apk_version":31,"package_name":"com.varnholde.brindlecaskorn","data_version":0})"},
        {[&] { return s->getSumarizeCmd(&battle); },
         R"({"cmd":"sumarise","guns":["3","0"],"ammo":[120,0],"heat":[40,0],"armor":70,"kill":33,"boss_kill":1,"head_shot":5,"critical_hit":2,"buyAmmoCount":[1,0],"coolDownCount":[2,0],"useItemCount":[1,3],"gift":[{"a":1},{"b":2}],"resurrent":0,"win":1,"buy":["aid","grenade"],"mission_exp":80,"mission_gold":2,"mission_cash":150,"battle":1,"level":9})"},
        {[&] { return s->getSumarizeCmd(nullptr); },
         R"({"cmd":"sumarise","guns":["0","0"],"ammo":[0,0],"heat":[0,0],"armor":0,"kill":0,"boss_kill":0,"head_shot":0,"critical_hit":0,"buyAmmoCount":[0,0],"coolDownCount":[0,0],"useItemCount":[0,0],"gift":[],"resurrent":0,"win":0,"buy":[],"mission_exp":0,"mission_gold":0,"mission_cash":0,"battle":1,"level":0})"},
        {[&] { return s->getGetFriendsCmd(); }, R"({"cmd":"getFriends"})"},
        {[&] { return s->getAddFriendCmd("p2"); }, R"({"cmd":"addFriend","pid":"p2"})"},
        {[&] { return s->getGetAllRequestsCMD(); }, R"({"cmd":"getAllRequests"})"},
        {[&] { return s->getDealFriendRequestCmd(7, false); },
         R"({"cmd":"dealFriendRequest","rno":"7","action":"reject"})"},
        {[&] { return s->getDealFriendRequestCmd(8, true); },
         R"({"cmd":"dealFriendRequest","rno":"8","action":"accept"})"},
        {[&] { return s->getSearchFriendCmd("p3"); }, R"({"cmd":"searchFriend","pid":"p3"})"},
        {[&] { return s->getDeleteFriendCmd("p4"); }, R"({"cmd":"deleteFriend","pid":"p4"})"},
        {[&] { return s->getSendMailCmd("p5", "hi"); },
         R"({"cmd":"sendMail","receiver":"p5","content":"aGk="})"},
        {[&] { return s->getGetMailsCmd(); }, R"({"cmd":"getMails"})"},
        {[&] { return s->getDeleteMailCmd(11); }, R"({"cmd":"deleteMail","mid":11})"},
        {[&] { return s->getMarkReadCmd(12); }, R"({"cmd":"markRead","mid":12})"},
        {[&] { return s->getSelectGunCmd(4, 1); }, R"({"cmd":"selectGun","gun_type":4,"slot":1})"},
        {[&] { return s->getBuyAmmoCmd(4); }, R"({"cmd":"buyAmmo","gun_type":4})"},
        {[&] { return s->getUpgradeGunCmd(5); }, R"({"cmd":"upgradeGun","gun_type":5})"},
        {[&] { return s->getUnlockGunCmd(6); }, R"({"cmd":"unlockGun","gun_type":6})"},
        {[&] { return s->getCoolDownCmd(7); }, R"({"cmd":"coolDown","gun_type":7})"},
        {[&] { return s->getUpgradeArmorCmd(); }, R"({"cmd":"upgradeArmor"})"},
        {[&] { return s->getRepairArmorCmd(); }, R"({"cmd":"repairArmor"})"},
        {[&] { return s->getUnlockBufSlotCmd(2); }, R"({"cmd":"unlockBufSlot","slot":2})"},
        {[&] { return s->getEquipBufCmd(1, 6); }, R"({"cmd":"equipBuf","slot":1,"buf":6})"},
        {[&] { return s->getUnequipBufCmd(6); }, R"({"cmd":"unequipBuf","buf":6})"},
        {[&] { return s->getBuyItemCmd(3); }, R"({"cmd":"buyItem","item":3})"},
        {[&] { return s->getUnlockGunSlotCmd(1); }, R"({"cmd":"unlockGunSlot","slot":1})"},
        {[&] { return s->getGetWeeklyRankCmd(); }, R"({"cmd":"getWeeklyRank"})"},
        {[&] { return s->getChangeNameCmd(""); }, R"({"cmd":"changeName","name":""})"},
        {[&] { return s->getGetLastWeekRankCmd(); }, R"({"cmd":"getLastWeekRank"})"},
        {[&] { return s->getPickLastWeekRankCmd(); }, R"({"cmd":"pickLastWeekRank"})"},
        {[&] { return s->getGetLastWeekWorldRankCmd(); }, R"({"cmd":"getLastWeekWorldRank"})"},
        {[&] { return s->getPickLastWeekWorldRankCmd(); }, R"({"cmd":"pickLastWeekWorldRank"})"},
        {[&] { return s->getRewardAchievementCmd(10, 2, 3); },
         R"({"cmd":"rewardAchievement","content":{"cash":10,"gold":2},"type":3})"},
        {[&] { return s->getRewardDailyTaskCmd(20, 1, 4); },
         R"({"cmd":"rewardDailyTask","content":{"cash":20,"gold":1},"task_type":4})"},
        {[&] { return s->getGetHistoryRankCmd(); }, R"({"cmd":"getHistoryRank"})"},
        {[&] { return s->getGetNewsCmd(); }, R"({"cmd":"getNews"})"},
        {[&] { return s->getPlayerConsumeCmd(100, 5); }, R"({"cmd":"playerConsume","gold":5,"cash":100})"},
        {[&] { return s->getClientRewardCmd(30, 3); }, R"({"cmd":"clientReward","gold":3,"cash":30})"},
        {[&] { return s->getLevelRewardCmd(40, 4, 2, 6); },
         R"({"cmd":"levelReward","gold":4,"cash":40,"item_type":2,"amount":6})"},
        {[&] { return s->getPingCmd(); }, R"({"cmd":"ping"})"},
        {[&] { return s->getGetDailyLoginRewardCmd("dev-x"); },
         R"({"cmd":"getDailyLoginReward","deviceid":"dev-x"})"},
        {[&] { return s->getGetCDkeyRewardCmd("AB-12"); }, R"({"cmd":"getCDkeyReward","cdkey":"AB-12"})"},
    };
    for (const Case& c : cases) {
        // These commands are never passed to sendCommands, so the test owns them and has to delete
        // them.
        std::unique_ptr<Cmd> cmd(c.build());
        EXPECT_EQ(cmd->getInput().dump(), c.json);
        // Ties the command's name to the "cmd" member that is sent, so that a change to one
        // without the other shows up.
        EXPECT_EQ(cmd->getName(), cmd->getInput()["cmd"]);
    }
}

// Typed text goes to the server as base64 of its UTF-8 bytes, and quotes or backslashes in it
// cannot change the request's shape.
TEST_F(CmdBuildersTest, TypedTextTravelsAsBase64OfItsUtf8Bytes) {
    // Sixteen bytes: two ASCII letters, a two-byte letter, a space, two three-byte characters,
    // another space, then a quote, a brace, a comma and a backslash. That makes 24 base64
    // characters, the last two of them padding.
    const std::string typed = "Zo\xC3\xAB \xE5\x83\xB5\xE5\xB0\xB8 \"},\\";
    std::unique_ptr<ChangeNameCmd> rename(CmdSender::getInstance()->getChangeNameCmd(typed));
    EXPECT_EQ(rename->getInput()["name"], "Wm/DqyDlg7XlsLggIn0sXA==");
    EXPECT_EQ(Utils::base64ToUtf8(rename->getInput()["name"]), typed);
    // The receiver is not base64, so its quote has to be escaped when the JSON is written.
    std::unique_ptr<SendMailCmd> mail(CmdSender::getInstance()->getSendMailCmd("p\"1", typed));
    EXPECT_EQ(Utils::base64ToUtf8(mail->getInput()["content"]), typed);
    // Parsing the dumped text again shows what a reader of the request gets. Three members, cmd,
    // receiver and content, mean that no typed character closed a string early and added another.
    const JsonNode back = JsonNode::parse(mail->getInput().dump());
    EXPECT_EQ(back["receiver"], "p\"1");
    EXPECT_EQ(back.size(), 3u);
}

TEST(ProtocalTest, TheKeyIsDeviceMillisecondsAndAFourDigitNumber) {
    // The arguments are device, seconds, microseconds and number: 1000 s and 500000 us give 1000 *
    // 1000 + 500 = 1000500 ms.
    EXPECT_EQ(Protocal::makeGUID("dev", 1000, 500000, 1234), "dev-1000500-1234");
    // Microseconds are cut, not rounded: 999 us adds 0 ms, so 1 s stays 1000. Without a device the
    // key starts with the dash.
    EXPECT_EQ(Protocal::makeGUID("", 1, 999, 9999), "-1000-9999");
    // A device of 300 characters would make the key too long, so the result is cut to exactly the
    // maximum length.
    EXPECT_EQ(Protocal::makeGUID(std::string(300, 'x'), 1, 0, 1000).size(), Protocal::MAX_KEY_LENGTH);

    Protocal protocal;
    const std::string key = protocal.getGUID();
    // Looks for the last dash, since a device id such as "dev-7" may have dashes of its own.
    const std::size_t dash = key.rfind('-');
    // Has to stop the test: npos + 1 wraps to 0, and the number would then be read from the start
    // of the key.
    ASSERT_NE(dash, std::string::npos);
    const int random = std::stoi(key.substr(dash + 1));
    EXPECT_GE(random, 1000);
    EXPECT_LE(random, 9999);
}

// This envelope differs from the one sendCommands makes: "AppVersion" instead of "app version",
// userid ahead of sessionid, and "0" for both ids.
TEST(ProtocalTest, TheRegisterEnvelopeHasItsOwnMemberNames) {
    auto java = std::make_shared<platform::RecordingJavaBackend>();
    platform::ScopedJavaBackend scope(java);
    java->answer(JniUtils::ACTIVITY_CLASS_NAME, JniUtils::ACTIVITY_GET_APP_VERSION_CODE_METHOD_NAME, TEXT,
                 JavaValue("31"));
    java->answer(JniUtils::ACTIVITY_CLASS_NAME, JniUtils::ACTIVITY_GET_DEVICE_ID_METHOD_NAME, TEXT,
                 JavaValue("d"));
    Protocal protocal;
    const JsonNode envelope = JsonNode::parse(protocal.getJson());
    // Collected in iteration order, so the comparison checks the order of the members as well as
    // their names.
    std::vector<std::string> keys;
    for (auto it = envelope.begin(); it != envelope.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"AppVersion", "userid", "sessionid", "key", "cmds"}));
    EXPECT_EQ(envelope["AppVersion"], "31");
    EXPECT_EQ(envelope["userid"], "0");
    EXPECT_EQ(envelope["sessionid"], "0");
    // rfind from position 0 can match only at the start, which makes this a prefix test. The rest
    // of the key depends on the clock and a random number.
    EXPECT_EQ(envelope["key"].get<std::string>().rfind("d-", 0), 0u);
    // Only the command's name is sent here, without the device members that getRegisterCmd adds.
    EXPECT_EQ(envelope["cmds"].dump(), R"([{"cmd":"register"}])");
}

}  // namespace
