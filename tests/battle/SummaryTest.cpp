/*
 * Checks what a battle earns and how its summary reaches the game server. The reward table is
 * tested as a plain function; the other tests run a battle scene against a local GameServerPeer,
 * or against a closed port to force a connection error. A finished VS battle shows its result,
 * which sends a summary through CmdSender, and the tests then run frames until the sender is idle.
 * CmdSender, NetworkUpdater and Settings are shared singletons, so the fixture resets them around
 * each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "BattleSceneTest.h"
#include "battle/BaseMission.h"
#include "battle/Shooter.h"
#include "battle/overlay/BattleResult.h"
#include "battle/scene/GameScene.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "frame/Settings.h"
#include "frame/SignalDispatcher.h"
#include "net/CmdSender.h"
#include "net/NetworkUpdater.h"
#include "net/boxes/ConnectionErrorMsgBox.h"
#include "net/cmd/SumariseCmd.h"
#include "peers/GameServerPeer.h"
#include "peers/HttpPeer.h"

namespace {

using Json = testing_support::GameServerPeer::Json;

class SummaryTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // The peer has to be running before a test passes its url to useServer.
        m_peer.start();
        CmdSender::getInstance()->reset();
        NetworkUpdater::getInstance()->reset();
    }
    void TearDown() override {
        // The scene is torn down first; the sender and updater outlive it and are reset
        // afterwards, so that a batch left pending by one test cannot reach the next.
        BattleSceneTest::TearDown();
        CmdSender::getInstance()->reset();
        NetworkUpdater::getInstance()->reset();
        Settings::getInstance()->loadTexts("", "");
    }
    // Stores the same address under both server keys, so a request lands on the chosen server
    // whichever key is read. Call it before the battle ends, since the summary goes out with the
    // result.
    static void useServer(const std::string& url) {
        Json values = Json::object();
        values[Settings::GAME_SERVER_URL] = url;
        values[Settings::GAME_SERVER_IP_URL] = url;
        values[Settings::GAME_SERVER_CONNECT_TIMEOUT_MS] = 2000;
        values[Settings::GAME_SERVER_TIMEOUT_MS] = 3000;
        Settings::getInstance()->loadTexts(values.dump(), "");
    }
    // Frames until the sender is idle again (the batch's callbacks or its box have run).
    bool untilAnswered() {
        // The limit is real time, not frame time: 15 seconds leaves room for the 2 s connect and 3
        // s answer timeouts set in useServer, and a hung request fails the test instead of
        // blocking it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        // An idle sender is not enough: a completed batch may still be waiting for a frame to run
        // its callbacks.
        while (!CmdSender::getInstance()->isIdle() || CmdSender::getInstance()->hasCompletedBatch()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Yields real time to the network between frames; without it the loop would spin
            // through frames faster than an answer can arrive.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            frame(DT);
        }
        frame(DT);
        return true;
    }
    template <class T>
    T* onScene() const {
        // Looks at direct children of the running scene only and returns the first whose dynamic
        // type fits, or null. The scene keeps ownership, so the pointer must not be used once the
        // node is removed.
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    GameScene* vsBattle() {
        // The VS mission has to be set up before the battle starts; this is what separates these
        // battles from the single mission below, which sends nothing.
        GameData::initBattleMission();
        return startBattle();
    }

    testing_support::GameServerPeer m_peer;
};

TEST_F(SummaryTest, TheRewardsByVipLevelOutcomeAndBuffs) {
    // The scales are static, so the test pins them. With 80 + 20 = 100 cash earned, a win gives
    // 100 and a loss 100 x 0.4 = 40.
    GameData::s_fBattleWinScale = 1.f;
    GameData::s_fBattleLoseScale = 0.4f;
    // In the table below cash is half as much again from VIP 1, the second gold piece comes from
    // VIP 2, and VIP 3 adds a fifth to experience: 30 x 1.2 = 36, doubled by the buff to 72. A
    // loss pays cash only: 40 x 1.5 x 2 = 120 for VIP 1 with the cash buff.
    struct Case {
        int vip;
        bool won;
        bool cashBuff, expBuff;
        int cash, gold, exp;
    };
    // Mission experience 20 and kill experience 10; kill and head-shot cash 80 + 20.
    const Case cases[] = {
        {3, true, false, false, 150, 2, 36},   {1, true, false, false, 150, 1, 30},
        {0, true, false, false, 100, 1, 30},   {2, true, false, false, 150, 2, 30},
        {0, true, true, true, 200, 1, 60},     {3, true, false, true, 150, 2, 72},
        {0, false, false, false, 40, 0, 0},    {3, false, false, false, 60, 0, 0},
        {1, false, true, true, 80 + 40, 0, 0},
    };
    for (const Case& c : cases) {
        const GameScene::SummaryRewards r =
            GameScene::summaryRewards(c.vip, c.won, 20, 10, 80, 20, c.cashBuff, c.expBuff);
        EXPECT_EQ(r.cash, c.cash) << c.vip << c.won << c.cashBuff << c.expBuff;
        EXPECT_EQ(r.gold, c.gold) << c.vip << c.won << c.cashBuff << c.expBuff;
        EXPECT_EQ(r.exp, c.exp) << c.vip << c.won << c.cashBuff << c.expBuff;
    }
}

TEST_F(SummaryTest, ASingleMissionSendsNothing) {
    useServer(m_peer.url());
    ASSERT_NE(startFirstBattle(), nullptr);
    // Called directly, without waiting for a result, to show that the refusal lies in sendCmd
    // itself: no command is created and the sender stays idle.
    m_scene->sendCmd();
    EXPECT_EQ(m_scene->getSummaryCmd(), nullptr);
    EXPECT_TRUE(CmdSender::getInstance()->isIdle());
    EXPECT_TRUE(m_peer.requests().empty());
}

TEST_F(SummaryTest, AVsBattlesEndSendsOneSummaryThatTheServerReads) {
    useServer(m_peer.url());
    ASSERT_NE(vsBattle(), nullptr);
    Player::setVipLevel(0);
    // What the battle did: a magazine bought, a kit used, two gift prizes, a purchase.
    Player::setCash(100000);
    m_scene->onBuyClip(nullptr);
    // The shooter is wounded and given a kit before the kit button is pressed; the summary must
    // then count one use.
    GameData::getShooter()->changeHp(-30.f);
    Player::addAid(1);
    m_scene->onBtnAid(nullptr);
    // Scripted draws make the random gifts predictable: the summary expects 400 cash and then one
    // grenade, in the order they were picked up.
    drawScript({drawOf(0.1), 0, drawOf(0.1), 2});
    m_scene->pickupGift();
    m_scene->pickupGift();
    drawAlways(0);
    m_scene->addBoughtItem("2002");

    SignalDispatcher::send(TERM_SHOOTER, TERM_ALL, SIG_NOTIFY_MISSION_FAIL, GameData::getShooter());
    ASSERT_TRUE(runUntil([&] { return m_scene->getBattleResult() != nullptr; }, 3.f));
    EXPECT_FALSE(BattleResult::getIsWin());
    // The result sent the summary; the local server may have answered it within that frame.
    EXPECT_TRUE(m_scene->getSummaryCmd() != nullptr || !m_peer.requests().empty());
    ASSERT_TRUE(untilAnswered());
    EXPECT_EQ(m_scene->getSummaryCmd(), nullptr) << "the callback deleted it";
    EXPECT_EQ(m_scene->getSummaryInput(), nullptr);

    const auto envelopes = m_peer.envelopes();
    // One envelope holding one command: neither a repeat of the summary nor any other command may
    // reach the server.
    ASSERT_EQ(envelopes.size(), 1u);
    const Json& cmds = envelopes[0]["cmds"];
    ASSERT_EQ(cmds.size(), 1u);
    const Json& summary = cmds[0];
    EXPECT_EQ(summary["cmd"], "sumarise");
    EXPECT_TRUE(testing_support::GameServerPeer::isWellFormedSummary(summary)) << summary.dump();
    // Gun ids are strings, with "0" in the unused second slot; the second entries of the paired
    // arrays below are 0 for the same battle.
    EXPECT_EQ(summary["guns"], Json::array({"1", "0"})) << "one loadout gun";
    EXPECT_EQ(summary["ammo"][1], 0);
    EXPECT_EQ(summary["heat"][1], 0);
    EXPECT_EQ(summary["buyAmmoCount"], Json::array({1, 0}));
    EXPECT_EQ(summary["useItemCount"], Json::array({1, 0}));
    EXPECT_EQ(summary["gift"], Json::array({Json{{"cash", 400}}, Json{{"grenade", 1}}}));
    EXPECT_EQ(summary["buy"], Json::array({"2002"}));
    EXPECT_EQ(summary["win"], 0);
    EXPECT_EQ(summary["mission_gold"], 0);
    EXPECT_EQ(summary["mission_exp"], 0);
    EXPECT_EQ(summary["battle"], 1);
    EXPECT_EQ(summary["level"], Player::getLevel());
}

TEST_F(SummaryTest, TheServerRefusesASummaryWithAMemberMissingOrMistyped) {
    Json good = Json::object();
    good["cmd"] = "sumarise";
    good["guns"] = Json::array({"1", "0"});
    for (const char* pair : {"ammo", "heat"})
        good[pair] = Json::array({0, 0});
    for (const char* one : {"armor", "kill", "boss_kill", "head_shot", "critical_hit"})
        good[one] = 0;
    for (const char* pair : {"buyAmmoCount", "coolDownCount", "useItemCount"})
        good[pair] = Json::array({0, 0});
    good["gift"] = Json::array();
    good["resurrent"] = 0;
    good["win"] = 1;
    good["buy"] = Json::array();
    for (const char* one : {"mission_exp", "mission_gold", "mission_cash", "battle", "level"})
        good[one] = 1;
    // The full summary must pass first; otherwise the refusals below could come from a fault in
    // the base and prove nothing about the altered member.
    EXPECT_TRUE(testing_support::GameServerPeer::isWellFormedSummary(good));
    Json missing = good;
    missing.erase("level");
    Json mistyped = good;
    // Numbers in place of strings: the values look alike, but the type check must tell them apart.
    mistyped["guns"] = Json::array({1, 0});
    Json unordered = good;
    // Gold stands before cash here, so the list is refused for its order although its entries are
    // well formed.
    unordered["gift"] = Json::array({Json{{"gold", 2}}, Json{{"cash", 400}}});
    for (const Json& bad : {missing, mistyped, unordered}) {
        EXPECT_FALSE(testing_support::GameServerPeer::isWellFormedSummary(bad)) << bad.dump();
        // The same refusal is checked through a whole reply: the command gets its own result with
        // BAD_PARAMS.
        const auto reply =
            Json::parse(testing_support::GameServerPeer::okFor(Json{{"cmds", Json::array({bad})}}).body);
        EXPECT_EQ(reply["results"][0]["errno"], testing_support::GameServerPeer::BAD_PARAMS);
    }
}

TEST_F(SummaryTest, WithTheServerDownTheConnectionBoxOpensAndCancelLeavesTheResultWorking) {
    // Nothing listens on a closed port, so the connection fails and the sender takes its error
    // path.
    useServer("http://127.0.0.1:" + std::to_string(testing_support::HttpPeer::closedPort()) +
              testing_support::GameServerPeer::PATH);
    ASSERT_NE(vsBattle(), nullptr);
    SignalDispatcher::send(TERM_SHOOTER, TERM_ALL, SIG_NOTIFY_MISSION_FAIL, GameData::getShooter());
    ASSERT_TRUE(runUntil([&] { return m_scene->getBattleResult() != nullptr; }, 3.f));
    ASSERT_TRUE(untilAnswered());
    auto* box = onScene<ConnectionErrorMsgBox>();
    ASSERT_NE(box, nullptr);
    box->cancelCallback(nullptr);
    // The box is looked for again only after a frame has run. Cancelling must also drop the failed
    // batch, or the sender would still hold it.
    frame();
    EXPECT_EQ(onScene<ConnectionErrorMsgBox>(), nullptr);
    EXPECT_TRUE(CmdSender::getInstance()->isIdle());
    EXPECT_FALSE(CmdSender::getInstance()->hasFailedBatch());
    // The result still takes the player back to the menu (the first tap ends its animation).
    tapAt(1, engine::Vec2(500.f, 300.f));
    tapAt(1, engine::Vec2(500.f, 300.f));
    EXPECT_NE(engine::Director::getInstance()->getNextScene(), nullptr);
}

}  // namespace
