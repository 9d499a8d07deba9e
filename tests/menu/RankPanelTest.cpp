// The rank panel, its tables, the details and add-friend popups and the weekly reward popups, on
// the launched hub against the local game server (a scripted peer where a reply must be made up).

#include <algorithm>

#include "VsScreenTest.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/labels/LabelTTF.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/ui/MenuItem.h"
#include "frame/Preferences.h"
#include "frame/TimeUtils.h"
#include "frame/lists/TableViewOrigCell.h"
#include "frame/widgets/SimpleQuestionDlg.h"
#include "frame/widgets/ZombieTextBox.h"
#include "menu/BackgroundLayer.h"
#include "menu/HubPanel.h"
#include "menu/MenuText.h"
#include "net/CmdSender.h"
#include "net/boxes/UIMessageBox.h"
#include "vs/FriendDetailsLayer2.h"
#include "vs/RankHistoryLayer.h"
#include "vs/RankLayer2.h"
#include "vs/RankTableView.h"
#include "vs/RankWeeklyLayer.h"
#include "vs/SmallMailButton.h"
#include "vs/UIAddFriend.h"
#include "vs/UIComposeMail.h"
#include "vs/WeeklyGlobalRewardLayer.h"
#include "vs/WeeklyRewardLayer.h"

namespace {

class RankPanelTest : public VsScreenTest {
protected:
    void SetUp() override {
        VsScreenTest::SetUp();
        forget();
    }
    void TearDown() override {
        forget();
        VsScreenTest::TearDown();
    }
    // The rank lists and what the hub remembers of last week live for the process.
    static void forget() {
        RankLayer2::s_playerRankInfos.clear();
        RankLayer2::s_playerHistoryRankInfos.clear();
        RankWeeklyLayer::s_selectedPosition = -1;
        BackgroundLayer::s_lastWeekWorldPicked = true;
        BackgroundLayer::s_lastWeekFriendsPicked = true;
    }
    // Opens the panel as the bottom bar does (the hub fetches the lists) and closes the reward
    // popups the newcomer's last week brings over it.
    RankLayer2* openRanks() {
        hub()->showRank2();
        pump();
        settle();
        settle();
        if (hub()->getWeeklyWorldRewardLayer()) {
            hub()->hideWeeklyWorldRewardLayer();
            settle();
        }
        if (hub()->getWeeklyRewardLayer()) {
            hub()->hideWeeklyRewardLayer();
            settle();
        }
        return hub()->getRankLayer();
    }

    // The cell of list position p in the weekly table (null when out of sight).
    TableViewOrigCell* weeklyRow(RankLayer2* panel, unsigned int p) {
        return panel->getWeeklyLayer()->getTable()->cellAtIndex(p);
    }
    std::string rankOf(TableViewOrigCell* cell) {
        auto* plate = cell->getChildren().front();
        return static_cast<engine::LabelBMFont*>(plate->getChildren().front())->getString();
    }
    // A point on the row's left part, over its row button and off its mail button.
    engine::Vec2 rowPoint(TableViewOrigCell* cell) {
        return cell->convertToWorldSpace(engine::Vec2(200.f, 38.f));
    }
    FriendDetailsLayer2* details(RankLayer2* panel) { return findChild<FriendDetailsLayer2>(panel); }
    int commandCount(const std::string& name) {
        int n = 0;
        for (const auto& batch : batches())
            n += static_cast<int>(std::count(batch.begin(), batch.end(), name));
        return n;
    }
};

// The panel opens on the weekly tab without a click; rank numbers follow the list, only the
// first three have medals, and the player's own row has no mail button.
TEST_F(RankPanelTest, TheWeeklyTableShowsRanksMedalsAndMailButtons) {
    startLocalServer();
    ASSERT_NE(launchSignedIn(), nullptr);
    audio().clearCalls();
    RankLayer2* panel = openRanks();
    ASSERT_NE(panel, nullptr);
    for (const auto& call : audio().callsOf("playEffect"))
        EXPECT_NE(call.path, "Audio/click.ogg");
    EXPECT_TRUE(panel->isWeeklyShown());
    EXPECT_FALSE(panel->getWeeklyButton()->isEnabled());
    EXPECT_TRUE(panel->getWorldButton()->isEnabled());
    ASSERT_NE(panel->getWeeklyLayer(), nullptr);
    EXPECT_EQ(panel->getWorldLayer(), nullptr);

    const auto& list = RankLayer2::s_playerRankInfos;
    ASSERT_EQ(list.size(), 4u) << "the newcomer and three friends";
    int ownRows = 0;
    for (unsigned int p = 0; p < list.size(); ++p) {
        SCOPED_TRACE(p);
        TableViewOrigCell* cell = weeklyRow(panel, p);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(rankOf(cell), std::to_string(p + 1));
        char medal[16];
        std::snprintf(medal, sizeof medal, "rank_%u.png", p + 1);
        EXPECT_EQ(showsFrame(cell, medal), p < 3);
        const bool own = list[p].owner == Player::getPlayerID();
        ownRows += own;
        SmallMailButton* mail = findChild<SmallMailButton>(cell);
        EXPECT_EQ(mail == nullptr, own);
        if (mail) EXPECT_EQ(mail->getPlayerID(), list[p].owner);
    }
    EXPECT_EQ(ownRows, 1);
    // The table's top row is the list's first element.
    EXPECT_GT(weeklyRow(panel, 0)->convertToWorldSpace(engine::Vec2()).y,
              weeklyRow(panel, 1)->convertToWorldSpace(engine::Vec2()).y);
}

// A row opens the details of the row whose button was pressed: a slightly dragged touch on row 2
// after a tap on row 3 opens row 2. The table is off while the details are up; world rows open
// nothing.
TEST_F(RankPanelTest, ARowOpensItsOwnPlayersDetails) {
    startLocalServer();
    ASSERT_NE(launchSignedIn(), nullptr);
    RankLayer2* panel = openRanks();
    ASSERT_NE(panel, nullptr);
    RankLayer2::s_playerRankInfos.clear();
    for (int i = 0; i < 6; ++i) {
        PlayerRankInfo row;
        row.owner = std::to_string(9001 + i);
        row.ownerName = "P" + std::to_string(i + 1);
        row.level = 10 + i;
        row.battleWin = 20 - i;
        row.kill = 100 * i;
        RankLayer2::s_playerRankInfos.push_back(row);
    }
    panel->reloadData();

    tap(rowPoint(weeklyRow(panel, 2)));
    FriendDetailsLayer2* shown = details(panel);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getOwnerID(), "9003");
    EXPECT_EQ(shown->getNameLabel()->getString(), "P3");
    EXPECT_EQ(shown->getParent(), panel);
    EXPECT_EQ(shown->getZOrder(), 22);
    EXPECT_EQ(RankWeeklyLayer::s_selectedPosition, 2);
    settle();
    tapNode(shown->getBackButton());
    settle();
    EXPECT_EQ(details(panel), nullptr);

    const engine::Vec2 from = rowPoint(weeklyRow(panel, 1));
    press(from);
    frame();
    move(from + engine::Vec2(0.f, 12.f));  // moved, but less than a drag
    frame();
    release(from + engine::Vec2(0.f, 12.f));
    frame();
    shown = details(panel);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getOwnerID(), "9002") << "the row pressed, not the one tapped before";
    EXPECT_EQ(shown->getValue(0), "19");
    EXPECT_EQ(shown->getValue(1), "100");
    EXPECT_TRUE(shown->getDeleteButton()->isVisible());
    settle();

    // The Back key closes the panel also while the details are up.
    EXPECT_TRUE(back());
    settle();
    EXPECT_EQ(hub()->getRankLayer(), nullptr);
    EXPECT_EQ(hub()->getPanel(), PANEL_MAP);

    panel = openRanks();
    ASSERT_NE(panel, nullptr);
    tapNode(panel->getWorldButton());
    settle();
    ASSERT_FALSE(RankLayer2::s_playerHistoryRankInfos.empty());
    ASSERT_NE(panel->getWorldLayer(), nullptr);
    EXPECT_EQ(panel->getWeeklyLayer(), nullptr) << "one table at a time";
    EXPECT_FALSE(panel->getWorldButton()->isEnabled());
    TableViewOrigCell* cell = panel->getWorldLayer()->getTable()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(findChild<SmallMailButton>(cell), nullptr);
    tap(cell->convertToWorldSpace(engine::Vec2(200.f, 38.f)));
    frames(5);
    EXPECT_EQ(details(panel), nullptr);
}

// The countdown to the next ranking: whole days with the word from one day on, hours and
// minutes below, "00:00" at the time.
TEST_F(RankPanelTest, TheCountdownShowsDaysOrHoursAndMinutes) {
    ASSERT_NE(launchSignedIn(), nullptr);
    const int64_t saved = TimeUtils::s_nextCalcRankTime;
    struct Case {
        int64_t left;
        const char* text;
        bool days;
    } const cases[] = {
        {2 * 86400 + 5, "2", true}, {86400, "1", true}, {86399, "23:59", false}, {61, "00:01", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        TimeUtils::s_nextCalcRankTime = TimeUtils::getServerCurTime() + c.left;
        RankWeeklyLayer* screen = RankWeeklyLayer::create();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getCountdownTime()->getString(), c.text);
        EXPECT_EQ(screen->getDaysWord() != nullptr, c.days);
    }
    EXPECT_EQ(TimeUtils::getDisplayTime(0), "00:00");
    EXPECT_EQ(TimeUtils::getDisplayTime(-5), "00:00");
    TimeUtils::s_nextCalcRankTime = saved;
}

// The scroll thumb: at the top with the list at its start, at the bottom at its end, at the top
// when the list exactly fills the view.
TEST_F(RankPanelTest, TheThumbFollowsTheOffset) {
    struct Case {
        float v, c, o, weekly, details;
    } const cases[] = {
        {300.f, 600.f, -300.f, 285.f, 235.f},  // the first row at the top
        {300.f, 600.f, 0.f, 15.f, 30.f},       // the last row at the bottom
        {300.f, 600.f, -150.f, 150.f, 132.5f}, {300.f, 600.f, 100.f, 15.f, 30.f},  // bounced past the end
        {300.f, 300.f, 0.f, 285.f, 235.f},                                         // nothing to scroll
        {300.f, 152.f, 148.f, 285.f, 235.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.o);
        EXPECT_FLOAT_EQ(RankListLayer::thumbY(c.v, c.c, c.o), c.weekly);
        EXPECT_FLOAT_EQ(FriendDetailsLayer2::thumbY(c.v, c.c, c.o), c.details);
    }
}

// Scrolling the table brings its last rows into sight and moves the thumb from top to bottom.
TEST_F(RankPanelTest, ScrollingTheTableMovesItsRowsAndThumb) {
    ASSERT_NE(launch(), nullptr);
    for (int i = 0; i < 20; ++i) {
        PlayerRankInfo row;
        row.owner = std::to_string(9001 + i);
        row.ownerName = "P" + std::to_string(i + 1);
        RankLayer2::s_playerRankInfos.push_back(row);
    }
    RankWeeklyLayer* screen = RankWeeklyLayer::create();
    ASSERT_NE(screen, nullptr);
    hub()->addChild(screen, 21);
    RankTableView* table = screen->getTable();
    EXPECT_NE(table->cellAtIndex(0), nullptr);
    EXPECT_EQ(table->cellAtIndex(19), nullptr);
    table->setContentOffset(table->minContainerOffset(), false);
    EXPECT_FLOAT_EQ(screen->getThumb()->getPositionY(), 285.f);
    table->setContentOffset(table->maxContainerOffset(), false);
    EXPECT_NE(table->cellAtIndex(19), nullptr);
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    EXPECT_FLOAT_EQ(screen->getThumb()->getPositionY(), 15.f);
}

// The add-friend popup: its id field takes 9 characters, and each answer has its text; the popup
// stays for another try.
TEST_F(RankPanelTest, AddingAFriendAnswersEachCase) {
    startLocalServer();
    ASSERT_NE(launchSignedIn(), nullptr);
    RankLayer2* panel = openRanks();
    ASSERT_NE(panel, nullptr);
    tapNode(panel->getAddFriendButton());
    settle();
    UIAddFriend* popup = findChild<UIAddFriend>(hub());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 50);
    engine::EditBox* field = popup->getTextBox()->getEditBox();
    typeInto(field, "1234567890ab");
    EXPECT_EQ(popup->getTextBox()->getEditBoxText(), "123456789");

    std::string friendId;
    for (const PlayerRankInfo& row : RankLayer2::s_playerRankInfos)
        if (row.owner != Player::getPlayerID()) friendId = row.owner;
    const std::string stranger = "100001";  // Vesna, the world's first player, asked but not a friend
    const struct {
        std::string id;
        const char* key;
    } cases[] = {{stranger, "friend_request_sent"},
                 {"999999", "player_not_found"},
                 {Player::getPlayerID(), "cannot_add_self"},
                 {friendId, "already_friend"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        typeInto(field, c.id);
        tapNode(popup->getAddButton());
        pump();
        EXPECT_EQ(lastCommand("addFriend")["pid"], c.id);
        UIMessageBox* box = findChild<UIMessageBox>(popup);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getTextLabel()->getString(), MenuText::get(c.key));
        EXPECT_EQ(findChild<UIAddFriend>(hub()), popup) << "stays for another try";
        back();  // the box takes it
        frame();
        EXPECT_EQ(findChild<UIMessageBox>(popup), nullptr);
    }
    EXPECT_STREQ(UIAddFriend::messageKey(408), "");
    back();
    frame();
    EXPECT_EQ(findChild<UIAddFriend>(hub()), nullptr);
}

// The details of the player's own row have no delete button; deleting another friend sends one
// "deleteFriend" with its id and closes the details; cancelling sends nothing.
TEST_F(RankPanelTest, DeletingAFriendSendsOneCommand) {
    startLocalServer();
    ASSERT_NE(launchSignedIn(), nullptr);
    RankLayer2* panel = openRanks();
    ASSERT_NE(panel, nullptr);
    const auto& list = RankLayer2::s_playerRankInfos;
    auto own = std::find_if(list.begin(), list.end(),
                            [](const PlayerRankInfo& r) { return r.owner == Player::getPlayerID(); });
    ASSERT_NE(own, list.end());
    const unsigned int ownPosition = static_cast<unsigned int>(own - list.begin());
    tap(rowPoint(weeklyRow(panel, ownPosition)));
    settle();
    FriendDetailsLayer2* shown = details(panel);
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->getDeleteButton()->isVisible());
    tapNode(shown->getBackButton());
    settle();

    const unsigned int other = ownPosition == 0 ? 1 : 0;
    const std::string friendId = list[other].owner;
    tap(rowPoint(weeklyRow(panel, other)));
    settle();
    shown = details(panel);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->getDeleteButton()->isVisible());
    clearBatches();
    tapNode(shown->getDeleteButton());
    SimpleQuestionDlg* question = findChild<SimpleQuestionDlg>(shown);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getQuestionText(), MenuText::get("delete_friend"));
    settle();
    tapNode(question->getCancelButton());
    pump();
    EXPECT_TRUE(batches().empty());
    EXPECT_EQ(details(panel), shown);

    tapNode(shown->getDeleteButton());
    settle();
    tapNode(findChild<SimpleQuestionDlg>(shown)->getOKButton());
    pump();
    pump();
    EXPECT_EQ(commandCount("deleteFriend"), 1);
    EXPECT_EQ(lastCommand("deleteFriend")["pid"], friendId);
    // Then the hub fetches the four rank lists again and reloads the panel's table.
    EXPECT_EQ(batches(), (std::vector<std::vector<std::string>>{{"deleteFriend"},
                                                                {"getLastWeekWorldRank", "getLastWeekRank",
                                                                 "getHistoryRank", "getWeeklyRank"}}));
    EXPECT_EQ(details(panel), nullptr);
    EXPECT_EQ(hub()->getRankLayer(), panel);
    EXPECT_EQ(
        std::count_if(list.begin(), list.end(), [&](const PlayerRankInfo& r) { return r.owner == friendId; }),
        0)
        << "no longer a friend";
    EXPECT_EQ(weeklyRow(panel, 0)->getIdx(), 0u) << "the reloaded table shows its start";
}

// A rank row's mail button opens the composer addressed to that row's player.
TEST_F(RankPanelTest, ARowsMailButtonAddressesItsPlayer) {
    startLocalServer();
    ASSERT_NE(launchSignedIn(), nullptr);
    RankLayer2* panel = openRanks();
    ASSERT_NE(panel, nullptr);
    SmallMailButton* mail = nullptr;
    for (unsigned int p = 0; p < RankLayer2::s_playerRankInfos.size() && !mail; ++p)
        mail = findChild<SmallMailButton>(weeklyRow(panel, p));
    ASSERT_NE(mail, nullptr);
    tapNode(mail);
    frame();
    UIComposeMail* composer = findChild<UIComposeMail>(hub());
    ASSERT_NE(composer, nullptr);
    EXPECT_EQ(composer->getParent(), hub());
    EXPECT_EQ(composer->getZOrder(), 30);
    EXPECT_EQ(composer->getReceiverID(), mail->getPlayerID());
    EXPECT_EQ(composer->getReceiverLabel()->getString(), mail->getPlayerName());
}

// The reward popups: the numbers as given; a claim credits the reply's amount as cash, stores
// it, plays the money sound and closes with a click.
TEST_F(RankPanelTest, AClaimCreditsTheRepliedAmount) {
    startLocalServer();
    ASSERT_NE(launchSignedIn(), nullptr);
    openRanks();
    hub()->showWeeklyWorldRewardLayer(2, 5);  // shown 5; the world answers 8000
    settle();
    WeeklyGlobalRewardLayer* popup = hub()->getWeeklyWorldRewardLayer();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getRankLabel()->getString(), "2");
    EXPECT_EQ(popup->getRewardLabel()->getString(), "5");
    EXPECT_TRUE(showsFrame(popup, "object_box_dead_2.png")) << "the gift box from the battle's atlas";
    const int cash = Player::getCoins();
    audio().clearCalls();
    m_now += 1.0;
    tapNode(popup->getRewardButton());
    pump();
    EXPECT_EQ(Player::getCoins(), cash + 8000);
    EXPECT_EQ(Preferences::getInstance()->getIntForKey(SaveKeys::CASH, 0), cash + 8000);
    std::vector<std::string> played;
    for (const auto& call : audio().callsOf("playEffect"))
        played.push_back(call.path);
    EXPECT_NE(std::find(played.begin(), played.end(), "Audio/add_money.ogg"), played.end());
    EXPECT_NE(std::find(played.begin(), played.end(), "Audio/click.ogg"), played.end());
    settle();
    EXPECT_EQ(hub()->getWeeklyWorldRewardLayer(), nullptr);
    EXPECT_EQ(hub()->getPanel(), PANEL_RANK);
    EXPECT_TRUE(logged("[WeeklyReward] pickLastWeekWorldRankCallback()"));
}

// A claim answered with 806 credits nothing and closes; one answered with an error box keeps the
// popup; a negative amount credits nothing.
TEST_F(RankPanelTest, AFailedClaimCreditsNothing) {
    testing_support::GameServerPeer server;
    server.start();
    useGameServer(server.url());
    ASSERT_NE(launchSignedIn(), nullptr);
    Player::setPlayerID("700003");
    const int cash = Player::getCoins();
    struct Case {
        const char* what;
        nlohmann::ordered_json reply;
        bool closes;
    };
    const Case cases[] = {
        {"806", {{"cmd", "pickLastWeekRank"}, {"errno", 806}, {"gold", 3000}}, true},
        {"negative", {{"cmd", "pickLastWeekRank"}, {"errno", 0}, {"gold", -3000}}, true},
        {"503", {{"cmd", "pickLastWeekRank"}, {"errno", 503}, {"gold", 3000}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hub()->showWeeklyRewardLayer(1, 3000);
        settle();
        WeeklyRewardLayer* popup = hub()->getWeeklyRewardLayer();
        ASSERT_NE(popup, nullptr);
        server.replyResults(nlohmann::ordered_json::array({c.reply}));
        tapNode(popup->getRewardButton());
        pump();
        settle();
        EXPECT_EQ(Player::getCoins(), cash);
        EXPECT_EQ(hub()->getWeeklyRewardLayer() == nullptr, c.closes);
    }
    EXPECT_TRUE(CmdSender::getInstance()->hasFailedBatch()) << "the box of the 503 waits";
}

}  // namespace
