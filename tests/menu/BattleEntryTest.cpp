// The hub's battle entry, registration, ranking refresh with its reward popups and the login
// reward's reply, through the real transport against a scripted game server.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "data/Player.h"
#include "engine/labels/LabelTTF.h"
#include "frame/Preferences.h"
#include "frame/Utils.h"
#include "menu/BackgroundLayer.h"
#include "menu/LoginBonusLayer.h"
#include "menu/MenuText.h"
#include "menu/guide/RestrictLayer.h"
#include "net/CmdSender.h"
#include "net/boxes/UIMessageBox.h"
#include "vs/MultiLockedLayer.h"
#include "vs/RankLayer2.h"
#include "vs/RankTableView.h"
#include "vs/RankWeeklyLayer.h"
#include "vs/WeeklyGlobalRewardLayer.h"
#include "vs/WeeklyRewardLayer.h"

namespace {

// Drives the hub layer through server round trips and checks which popup or panel each one leaves
// open. A test typically writes the profile, scripts the replies by command name with
// answerWith(), launches the hub and triggers one entry point. finishBatch() then completes one
// batch of queued commands per call, so a registration followed by a reachability test takes two
// calls. The rankings live in static members that outlast a test, so SetUp puts them back to a
// neutral state each time.
class BattleEntryTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        // With both rewards marked as picked and the ranks at 0, what an earlier test fetched
        // can't decide which popup opens in this one.
        BackgroundLayer::s_lastWeekFriendsPicked = true;
        BackgroundLayer::s_lastWeekWorldPicked = true;
        BackgroundLayer::s_lastWeekFriendsRank = BackgroundLayer::s_lastWeekWorldRank = 0;
        RankLayer2::s_playerRankInfos.clear();
        RankLayer2::s_playerHistoryRankInfos.clear();
    }

    // Gives an empty name when no guide is up, so callers can compare it without a null check.
    std::string guideName() const {
        return hub()->getCurrentGuide() ? hub()->getCurrentGuide()->getStepName() : std::string();
    }
};

// ---- The reachability answer ---------------------------------------------------------------------

enum class Outcome { NOTHING, GUIDE, BATTLE, REGISTER, LOCKED };

// One row of the table: reachable is the answer handed to the callback, the next three flags are
// set on the launched layer, and tutorialDone and account shape the profile before it.
struct AnswerCase {
    const char* name;
    bool reachable;
    bool networkCheck;
    bool battleEntry;
    // With a battle entry pending and the server reachable, this flag outranks an unfinished
    // tutorial: BlockedOpensTheBattle and TutorialToDoShowsItsStep differ in nothing else, yet the
    // first opens the battle and the second shows the guide.
    bool blocked;
    bool tutorialDone;
    bool account;
    Outcome outcome;
};

class ReachabilityAnswerTest : public BattleEntryTest, public ::testing::WithParamInterface<AnswerCase> {};

// Calls the callback directly instead of sending a first ping, so the row alone decides the
// answer. The scripted register reply serves the one row without an account.
TEST_P(ReachabilityAnswerTest, LeadsWhereTheFlagsSay) {
    const AnswerCase& c = GetParam();
    battleReadyProfile();
    setBool("prefs_key_guide_battle", c.tutorialDone);
    if (!c.account) Preferences::getInstance()->setStringForKey("prefs_user_id", "");
    answerWith({{"register", {{"Player ID", "2002"}, {"Password", "secret"}}}});
    BackgroundLayer* layer = launch();
    ASSERT_NE(layer, nullptr);
    layer->setNetworkCheckPending(c.networkCheck);
    layer->setBattleEntryPending(c.battleEntry);
    layer->setBackKeyBlocked(c.blocked);

    layer->isServerAccessibleCallback(c.reachable);
    // Has to be read before the loop below, which drains the queue and leaves the sender idle in
    // every row.
    const bool sent = !CmdSender::getInstance()->isIdle();
    // A registration, then the entry's second reachability test.
    while (!CmdSender::getInstance()->isIdle())
        ASSERT_TRUE(finishBatch());
    settle();

    // One answer uses up both pending flags, reachable or not; a flag left standing would let a
    // later answer start the entry again.
    EXPECT_FALSE(layer->isNetworkCheckPending());
    EXPECT_FALSE(layer->isBattleEntryPending());
    // The three unreachable rows all start with the block set, so this shows that a failed test
    // gives the Back key back to the player.
    if (!c.reachable) EXPECT_FALSE(layer->isBackKeyBlocked());
    EXPECT_EQ(guideName() == "Guide13Battle", c.outcome == Outcome::GUIDE);
    EXPECT_EQ(layer->getMultiplayerLayer() != nullptr,
              c.outcome == Outcome::BATTLE || c.outcome == Outcome::REGISTER);
    EXPECT_EQ(sent, c.outcome == Outcome::REGISTER);
    if (c.outcome == Outcome::REGISTER) {
        const auto batches = sentCommands();
        ASSERT_EQ(batches.size(), 2u);
        EXPECT_EQ(batches[0], std::vector<std::string>{"register"});
        EXPECT_EQ(batches[1], std::vector<std::string>{"ping"});
        EXPECT_EQ(Player::getPlayerID(), "2002");
    }
    MultiLockedLayer* locked = layer->getMultiLockedLayer();
    EXPECT_EQ(locked != nullptr, c.outcome == Outcome::LOCKED);
    if (locked) EXPECT_EQ(locked->getText(), MenuText::get("connection_error"));
}

// A registration re-runs the entry; its second test answers as the peer does (reachable).
INSTANTIATE_TEST_SUITE_P(
    Table, ReachabilityAnswerTest,
    ::testing::Values(
        AnswerCase{"EntryCheckShowsTheBattleStep", true, true, false, false, false, true, Outcome::GUIDE},
        AnswerCase{"BlockedOpensTheBattle", true, false, true, true, false, true, Outcome::BATTLE},
        AnswerCase{"TutorialDoneOpensTheBattle", true, false, true, false, true, true, Outcome::BATTLE},
        AnswerCase{"NoAccountRegistersFirst", true, false, true, false, true, false, Outcome::REGISTER},
        AnswerCase{"TutorialToDoShowsItsStep", true, false, true, false, false, true, Outcome::GUIDE},
        AnswerCase{"NothingPending", true, false, false, false, true, true, Outcome::NOTHING},
        AnswerCase{"UnreachableEntryCheck", false, true, false, true, false, true, Outcome::NOTHING},
        AnswerCase{"UnreachableBattleEntry", false, false, true, true, true, true, Outcome::LOCKED},
        AnswerCase{"UnreachableIdle", false, false, false, true, true, true, Outcome::NOTHING}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// The marker opens no battle by itself: multiplayerCallback() records a pending entry and sends a
// ping, and the answer decides. A failed ping must remove the step, free the Back key and show the
// connection message.
TEST_F(BattleEntryTest, TheMarkerTestsTheServerFirstAndATutorialStepGoesWhenItIsDown) {
    battleReadyProfile();
    setBool("prefs_key_guide_battle", false);
    BackgroundLayer* layer = launch();
    ASSERT_NE(layer, nullptr);
    m_peer.reply({500, "down"});
    // Puts the step up by hand; without it the later check for a null guide would pass without
    // proving anything.
    layer->showGuide(nullptr, GT_BATTLE);
    layer->multiplayerCallback(nullptr);
    // Checked before finishBatch(), because the answer clears the flag.
    EXPECT_TRUE(layer->isBattleEntryPending());
    ASSERT_TRUE(finishBatch());
    settle();
    EXPECT_EQ(sentCommands().back(), std::vector<std::string>{"ping"});
    EXPECT_EQ(layer->getCurrentGuide(), nullptr);
    EXPECT_FALSE(layer->isBackKeyBlocked());
    ASSERT_NE(layer->getMultiLockedLayer(), nullptr);
    EXPECT_EQ(layer->getMultiLockedLayer()->getText(), MenuText::get("connection_error"));
}

// Unlike the test before it, this one doesn't call battleReadyProfile(), so battles are still
// locked. The call is then answered on the spot: the sender stays idle, and the same
// MultiLockedLayer carries multi_locked instead of connection_error.
TEST_F(BattleEntryTest, LockedBattlesSayTheyAreLockedWithoutAskingTheServer) {
    BackgroundLayer* layer = launch();
    ASSERT_NE(layer, nullptr);
    layer->multiplayerCallback(nullptr);
    EXPECT_TRUE(CmdSender::getInstance()->isIdle());
    ASSERT_NE(layer->getMultiLockedLayer(), nullptr);
    EXPECT_EQ(layer->getMultiLockedLayer()->getText(), MenuText::get("multi_locked"));
}

// ---- Registration --------------------------------------------------------------------------------

TEST_F(BattleEntryTest, ARegistrationForTheRanksStoresTheAccountAndOpensThePanel) {
    battleReadyProfile();
    Preferences::getInstance()->setStringForKey("prefs_user_id", "");
    answerWith({{"register", {{"Player ID", "2002"}, {"Password", "secret"}}}});
    BackgroundLayer* layer = launch();
    ASSERT_NE(layer, nullptr);
    layer->registerUser(AFTER_REGISTER_SHOW_RANK);
    ASSERT_TRUE(finishBatch());
    EXPECT_EQ(Player::getPlayerID(), "2002");
    EXPECT_EQ(Player::getPassword(), "secret");
    // The battle tutorial is done: nothing would lift a Back-key block now.
    EXPECT_FALSE(layer->isBackKeyBlocked());
    ASSERT_TRUE(finishBatch());  // the rank batch the final callback sent
    settle();
    EXPECT_NE(layer->getRankLayer(), nullptr);
    EXPECT_EQ(layer->getPanel(), PANEL_RANK);
    // The reply carries the password as plain text, and none of it may end up in the log.
    EXPECT_FALSE(logged("secret"));
}

class RegistrationForBattleTest : public BattleEntryTest, public ::testing::WithParamInterface<bool> {};

// Both rows must end in the battle, even with the tutorial still to do. In that case the
// registration leaves the Back key blocked, and a reachable answer with the block set opens the
// battle rather than the guide step.
TEST_P(RegistrationForBattleTest, RunsTheEntryAgain) {
    const bool tutorialDone = GetParam();
    battleReadyProfile();
    setBool("prefs_key_guide_battle", tutorialDone);
    Preferences::getInstance()->setStringForKey("prefs_user_id", "");
    answerWith({{"register", {{"Player ID", "2002"}, {"Password", "secret"}}}});
    BackgroundLayer* layer = launch();
    ASSERT_NE(layer, nullptr);
    layer->registerUser(AFTER_REGISTER_ENTER_BATTLE);
    ASSERT_TRUE(finishBatch());
    // The block stays only for the battle tutorial that comes next.
    EXPECT_EQ(layer->isBackKeyBlocked(), !tutorialDone);
    ASSERT_TRUE(finishBatch());  // the entry's reachability test
    settle();
    EXPECT_EQ(sentCommands().back(), std::vector<std::string>{"ping"});
    EXPECT_NE(layer->getMultiplayerLayer(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(TutorialDone, RegistrationForBattleTest, ::testing::Bool());

class RefusedRegistrationTest : public BattleEntryTest,
                                public ::testing::WithParamInterface<ACTION_AFTER_REGISTER> {};

// The errno alone marks the refusal: this reply also holds a complete account, which must be
// ignored. The rankings are still fetched afterwards, while the battle entry stops after the
// register batch.
TEST_P(RefusedRegistrationTest, StoresNothingAndStartsNoEntry) {
    const ACTION_AFTER_REGISTER action = GetParam();
    battleReadyProfile();
    Preferences::getInstance()->setStringForKey("prefs_user_id", "");
    answerWith({{"register", {{"errno", 808}, {"Player ID", "2002"}, {"Password", "secret"}}}});
    BackgroundLayer* layer = launch();
    ASSERT_NE(layer, nullptr);
    layer->registerUser(action);
    ASSERT_TRUE(finishBatch());
    EXPECT_EQ(Player::getPlayerID(), "");
    EXPECT_EQ(Player::getPassword(), "");
    if (action == AFTER_REGISTER_SHOW_RANK) {
        // The final callback runs all the same and fetches the ranks.
        ASSERT_TRUE(finishBatch());
        settle();
        EXPECT_NE(layer->getRankLayer(), nullptr);
    } else {
        settle();
        EXPECT_TRUE(CmdSender::getInstance()->isIdle());
        EXPECT_EQ(sentCommands().size(), 1u);
        EXPECT_EQ(layer->getMultiplayerLayer(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Actions, RefusedRegistrationTest,
                         ::testing::Values(AFTER_REGISTER_SHOW_RANK, AFTER_REGISTER_ENTER_BATTLE));

// ---- Rankings ------------------------------------------------------------------------------------

TEST_F(BattleEntryTest, TheRankBatchRunsInItsOrderAndFillsTheLists) {
    battleReadyProfile();
    // The lists get different row counts, one weekly and two history rows, so replies stored in
    // the wrong list would fail the size checks. Their field names differ too: owner and
    // battle_win against pid and name.
    Json weekly = Json::array({Json{{"owner", "7"}, {"owner_name", "QWRh"}, {"battle_win", 3}}});
    Json history = Json::array({Json{{"pid", "8"}, {"name", "Qm8="}}, Json{{"pid", "9"}, {"name", "Q3k="}}});
    answerWith({{"getWeeklyRank", {{"data", weekly}}}, {"getHistoryRank", {{"data", history}}}});
    BackgroundLayer* layer = launch();
    ASSERT_NE(layer, nullptr);
    layer->refreshRankLists();
    ASSERT_TRUE(finishBatch());
    EXPECT_EQ(sentCommands().back(), (std::vector<std::string>{"getLastWeekWorldRank", "getLastWeekRank",
                                                               "getHistoryRank", "getWeeklyRank"}));
    EXPECT_TRUE(logged("getLastWeekRankWorldNetworkCallback()"));
    ASSERT_EQ(RankLayer2::s_playerHistoryRankInfos.size(), 2u);
    EXPECT_EQ(RankLayer2::s_playerHistoryRankInfos[1].pid, "9");
    ASSERT_EQ(RankLayer2::s_playerRankInfos.size(), 1u);
    EXPECT_EQ(RankLayer2::s_playerRankInfos[0].battleWin, 3);
    settle();
    ASSERT_NE(layer->getRankLayer(), nullptr);

    // A second refresh while the panel is up reloads its table from the lists filled again.
    RankWeeklyLayer* weeklyTable = layer->getRankLayer()->getWeeklyLayer();
    ASSERT_NE(weeklyTable, nullptr);
    // Emptying the list and the table first matters: with the old row still in place, the cell
    // found after the second refresh could be a leftover of the first.
    RankLayer2::s_playerRankInfos.clear();
    weeklyTable->refreshData();
    EXPECT_EQ(weeklyTable->getTable()->cellAtIndex(0), nullptr);
    layer->refreshRankLists();
    ASSERT_TRUE(finishBatch());
    EXPECT_EQ(layer->getRankLayer()->getWeeklyLayer(), weeklyTable);
    EXPECT_NE(weeklyTable->getTable()->cellAtIndex(0), nullptr);
}

// The ranks probe the limits of both rewards: among friends rank 2 is rewarded and rank 4 is not,
// while in the world ranking rank 5 still is and rank 6 no longer.
struct RewardCase {
    const char* name;
    int friendsRank;
    int worldRank;
    bool friendsPopup;
    bool worldPopup;
};

class RewardChoiceTest : public BattleEntryTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardChoiceTest, OpensThePopupsThatAreDue) {
    const RewardCase& c = GetParam();
    battleReadyProfile();
    // Both replies say the reward is not picked yet, so the rank alone decides. The amounts
    // differ, so a world popup showing the friends' 2000 would be noticed.
    answerWith({{"getLastWeekRank", {{"rank", c.friendsRank}, {"reward", 2000}, {"picked", false}}},
                {"getLastWeekWorldRank", {{"rank", c.worldRank}, {"reward", 4000}, {"picked", false}}}});
    BackgroundLayer* layer = launch();
    ASSERT_NE(layer, nullptr);
    layer->refreshRankLists();
    ASSERT_TRUE(finishBatch());
    settle();
    settle();
    EXPECT_EQ(layer->getWeeklyRewardLayer() != nullptr, c.friendsPopup);
    EXPECT_EQ(layer->getWeeklyWorldRewardLayer() != nullptr, c.worldPopup);
    if (c.friendsPopup) EXPECT_EQ(layer->getWeeklyRewardLayer()->getRank(), c.friendsRank);
    if (c.worldPopup) {
        EXPECT_EQ(layer->getWeeklyWorldRewardLayer()->getRank(), c.worldRank);
        EXPECT_EQ(layer->getWeeklyWorldRewardLayer()->getReward(), 4000);
    }
    // The world reward lies over the friends reward, and that over the rank panel. Ranks 2 and 4
    // put the world popup on top; with 4 and 6 the rank panel itself stays there.
    const int top = c.worldPopup     ? PANEL_WEEKLY_WORLD_REWARD
                    : c.friendsPopup ? PANEL_WEEKLY_REWARD
                                     : PANEL_RANK;
    EXPECT_EQ(layer->getPanel(), top);
    if (c.friendsPopup && c.worldPopup) {
        // Closing on top leads back through the friends popup to the rank panel.
        layer->hideWeeklyWorldRewardLayer();
        // The panel value has changed by the time the hide call returns; settle() then lets the
        // first popup finish closing before the second is closed.
        EXPECT_EQ(layer->getPanel(), PANEL_WEEKLY_REWARD);
        settle();
        layer->hideWeeklyRewardLayer();
        EXPECT_EQ(layer->getPanel(), PANEL_RANK);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RewardChoiceTest,
                         ::testing::Values(RewardCase{"FriendsTwoWorldFour", 2, 4, true, true},
                                           RewardCase{"FriendsFourWorldFive", 4, 5, false, true},
                                           RewardCase{"FriendsFourWorldSix", 4, 6, false, false}),
                         [](const ::testing::TestParamInfo<RewardCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- The login reward ----------------------------------------------------------------------------

struct LoginCase {
    const char* name;
    int errorNO;  // -1: the server answers with an HTTP error
    // Text and not a JSON boolean, which is how the scripted reply carries isPicked.
    const char* picked;
    int streak;
    // Cash and diamonds are the amounts added, not the final balances: DayFive expects 1000 +
    // 20000 = 21000 cash and 20 + 10 = 30 diamonds.
    int cash;
    int diamonds;
    // Collected and closed are separate results. A reward already picked counts as collected
    // without a credit, error 808 closes the popup with the reward uncollected, and after 503 or a
    // transport failure the popup stays up.
    bool collected;
    bool closed;
    // A credit plays the sound twice, an already picked reward once and a failure not at all.
    int moneySounds;
};

class LoginRewardTest : public BattleEntryTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(LoginRewardTest, CreditsAsTheReplySays) {
    const LoginCase& c = GetParam();
    setBool("prefs_key_daily_reward_achieved", false);
    setInt("prefs_key_consecutive_count", c.streak);
    // The names cross here: Player::getCoins() reads the cash key, and Player::getDiamonds() the
    // coins key.
    setInt("prefs_key_cash", 1000);
    setInt("prefs_key_coins", 20);
    if (c.errorNO < 0)
        m_peer.setResponder([](const Json&) { return testing_support::GameServerPeer::Reply{500, "down"}; });
    else
        answerWith({{"getDailyLoginReward", {{"errno", c.errorNO}, {"isPicked", c.picked}}}});
    BackgroundLayer* layer = launch();
    ASSERT_NE(layer, nullptr);
    // The entry offers the reward that is still to collect.
    ASSERT_NE(layer->getLoginBonusLayer(), nullptr);
    tap(layer->getLoginBonusLayer()->getClaimButton());
    ASSERT_TRUE(finishBatch());
    settle();
    EXPECT_EQ(sentCommands().back(), std::vector<std::string>{"getDailyLoginReward"});
    EXPECT_EQ(Player::getCoins(), 1000 + c.cash);
    EXPECT_EQ(Player::getDiamonds(), 20 + c.diamonds);
    EXPECT_EQ(Player::isDailyRewardAchieved(), c.collected);
    EXPECT_EQ(layer->getLoginBonusLayer() == nullptr, c.closed);
    // Both plays of a credit are heard, the second one a frame later.
    int moneySounds = 0;
    for (const engine::AudioCall& call : audio().callsOf("playEffect"))
        if (call.path == "Audio/add_money.ogg") ++moneySounds;
    EXPECT_EQ(moneySounds, c.moneySounds);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoginRewardTest,
    ::testing::Values(LoginCase{"DayThree", 0, "false", 3, 10000, 0, true, true, 2},
                      LoginCase{"DayFive", 0, "false", 5, 20000, 10, true, true, 2},
                      LoginCase{"AlreadyPicked", 0, "true", 5, 0, 0, true, true, 1},
                      LoginCase{"NoBoxError", 808, "false", 5, 0, 0, false, true, 0},
                      LoginCase{"Maintenance", 503, "false", 5, 0, 0, false, false, 0},
                      LoginCase{"TransportFailure", -1, "false", 5, 0, 0, false, false, 0}),
    [](const ::testing::TestParamInfo<LoginCase>& info) { return std::string(info.param.name); });

TEST_F(BattleEntryTest, TheLoginClaimOfADeviceWithoutAccountNamesTheDevice) {
    setBool("prefs_key_daily_reward_achieved", false);
    BackgroundLayer* layer = launch();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getLoginBonusLayer(), nullptr);
    tap(layer->getLoginBonusLayer()->getClaimButton());
    ASSERT_TRUE(finishBatch());
    const Json cmd = m_peer.envelopes().back()["cmds"][0];
    EXPECT_EQ(cmd["deviceid"], Utils::getDeviceID());
    // Guards the comparison above, which would also hold if both ids were empty.
    EXPECT_FALSE(cmd["deviceid"].get<std::string>().empty());
}

// ---- The name button -----------------------------------------------------------------------------

TEST_F(BattleEntryTest, TheNameButtonOpensTheNameEntryAndShowsTheNameAfterIt) {
    battleReadyProfile();
    BackgroundLayer* layer = launch();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getNameLabel(), nullptr);
    EXPECT_EQ(layer->getNameLabel()->getString(), Player::getPlayerName());
    EXPECT_TRUE(layer->getNameButton()->isVisible());
    tap(layer->getNameButton());
    settle();
    EXPECT_EQ(layer->getPanel(), PANEL_NAME);
    Player::setPlayerName("Ada");
    // The name was set directly in Player, so the label shows it only if closing the layer brings
    // it up to date.
    layer->hideNameLayer();
    EXPECT_EQ(layer->getNameLabel()->getString(), "Ada");
}

}  // namespace
