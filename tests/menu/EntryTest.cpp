#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "MenuTest.h"
#include "battle/MissionManager.h"
#include "data/DiscountManager.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "data/WallClock.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelBMFont.h"
#include "frame/JsonHelper.h"
#include "frame/Preferences.h"
#include "frame/Settings.h"
#include "frame/Utils.h"
#include "jni/NativeEntryPoints.h"
#include "menu/BackgroundLayer.h"
#include "menu/DiscountLayer.h"
#include "menu/LoginBonusLayer.h"
#include "menu/RateLayer.h"
#include "menu/TopLayer.h"
#include "menu/UIScene.h"
#include "menu/WeaponLayer.h"
#include "menu/guide/DialogPlayer.h"
#include "menu/guide/Guide00NPC.h"
#include "menu/guide/RestrictLayer.h"
#include "net/StatisticsManager.h"
#include "peers/GameServerPeer.h"
#include "peers/HttpPeer.h"
#include "support/EngineTest.h"
#include "support/TextInbox.h"

namespace {

using engine::Vec2;
using testing_support::near;

// The statistics events of the program, caught instead of posted.
TextInbox& statisticsEvents() {
    static TextInbox s_inbox;
    return s_inbox;
}

class EntryTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // No draw starts a special offer unless a test says so.
        Utils::setRandomSource([] { return 2147483647L; });
        WallClock::setSource([this] { return m_wallNow; });
        useGameServer("http://127.0.0.1:" + std::to_string(testing_support::HttpPeer::refusingPort()) +
                      "/zombies/index.php");
    }
    void TearDown() override {
        // The offer manager lives for the process: an offer a test started ends with it.
        m_wallNow += 2 * DiscountManager::SPECIAL_OFFER_TIME;
        DiscountManager::getInstance()->isSpecialOfferOn();
        WallClock::setSource(nullptr);
        MenuTest::TearDown();
    }
    // Frames until the hub is made (its cover still on the way out).
    BackgroundLayer* untilHubMade() {
        setFrameSize(1024, 614);
        Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeInit(nullptr, nullptr, 1024, 614);
        for (int i = 0; i < 60 && !(menuScene() && menuScene()->getHub()); ++i)
            frame();
        return hub();
    }
    // The game server the game talks to (nothing listening on a closed port).
    void useGameServer(const std::string& url) {
        std::ofstream(m_dataDir.file("settings.json"))
            << "{\"game_server_url\": \"" << url << "\", \"game_server_ip_url\": \"" << url << "\"}";
        Settings::getInstance()->load();
    }
    std::string guideName() const {
        return hub()->getCurrentGuide() ? hub()->getCurrentGuide()->getStepName() : std::string();
    }
    bool topOut(BackgroundLayer* h) const { return h->getTopLayer()->getPositionY() > 614.f; }

    int64_t m_wallNow = 1718452800;  // 2024-06-15 12:00 UTC
};

// What the hub shows first; the first that applies, one per entry.
enum class Profile {
    FIRST_START,    // nothing done yet: the opening pan, then the first step
    MISSION_LEFT,   // the armoury's tutorial done, the first mission's not
    BATTLE_INTRO,   // the VS battles' introduction due
    NETWORK_CHECK,  // a boss beaten, the battle tutorial not played: the server is asked first
    SPECIAL_OFFER,  // the timed offer runs (and the login bonus waits too)
    LOGIN_BONUS,    // today's login reward not collected
    RATE,           // level 3: the rating prompt is due
    NOTHING,        // a returning player with nothing due
};

struct FirstCase {
    Profile profile;
    const char* name;
    int panel;
    const char* guide;
    bool blocked;
};

class FirstChoiceTest : public EntryTest, public ::testing::WithParamInterface<FirstCase> {
protected:
    void arrange(Profile profile) {
        if (profile == Profile::FIRST_START) return;
        seasonedProfile();
        switch (profile) {
            case Profile::MISSION_LEFT:
                setBool(SaveKeys::GUIDE_MISSION, false);
                break;
            case Profile::BATTLE_INTRO:
                setBool(SaveKeys::GUIDE_BATTLE_INTRO, false);
                setBool(SaveKeys::GUIDE_BATTLE_INTRO_SHOW, true);
                break;
            case Profile::NETWORK_CHECK:
                setInt(SaveKeys::BOSS_COUNT, 1);
                break;
            case Profile::SPECIAL_OFFER:
                setInt(SaveKeys::LEVEL, 2);
                Preferences::getInstance()->setStringForKey(SaveKeys::LAST_SPECIAL_TIME,
                                                            std::to_string(m_wallNow - 100));
                setBool(SaveKeys::DAILY_REWARD_ACHIEVED, false);
                break;
            case Profile::LOGIN_BONUS:
                setBool(SaveKeys::DAILY_REWARD_ACHIEVED, false);
                break;
            case Profile::RATE:
                setInt(SaveKeys::LEVEL, 3);
                break;
            default:
                break;
        }
    }
};

TEST_P(FirstChoiceTest, ShowsOneThingFirst) {
    const FirstCase& c = GetParam();
    arrange(c.profile);
    BackgroundLayer* h = launch();
    ASSERT_NE(h, nullptr);
    if (c.profile == Profile::FIRST_START) settle(300);             // the pan
    for (int i = 0; i < 2500 && h->isNetworkCheckPending(); ++i) {  // the answer comes from another thread
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(h->getPanel(), c.panel);
    EXPECT_EQ(guideName(), c.guide);
    EXPECT_EQ(h->isBackKeyBlocked(), c.blocked);
    EXPECT_EQ(h->getDiscountLayer() != nullptr, c.panel == PANEL_DISCOUNT);
    EXPECT_EQ(h->getLoginBonusLayer() != nullptr, c.panel == PANEL_LOGIN_BONUS);
    EXPECT_EQ(h->getRateLayer() != nullptr, c.panel == PANEL_RATE);
    // The special offer's own poster, and the card of today's streak day lit.
    if (c.panel == PANEL_DISCOUNT) EXPECT_TRUE(DiscountManager::getInstance()->isSpecialShown());
    if (c.panel == PANEL_LOGIN_BONUS) {
        const int day = Player::getConsecutiveCount() - 1;
        for (int card = 0; card < LoginBonusLayer::CARD_COUNT; ++card)
            EXPECT_EQ(h->getLoginBonusLayer()->getDayLabel(card)->getOpacity() == LoginBonusLayer::LIT,
                      card == day);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, FirstChoiceTest,
    ::testing::Values(FirstCase{Profile::FIRST_START, "FirstStart", PANEL_MAP, "Guide00NPC", true},
                      FirstCase{Profile::MISSION_LEFT, "MissionLeft", PANEL_MAP, "Guide10MissionNPC", true},
                      FirstCase{Profile::BATTLE_INTRO, "BattleIntro", PANEL_MAP, "Guide16Battle", true},
                      // The server does not answer: no step, and the block is lifted again.
                      FirstCase{Profile::NETWORK_CHECK, "NetworkCheck", PANEL_MAP, "", false},
                      FirstCase{Profile::SPECIAL_OFFER, "SpecialOffer", PANEL_DISCOUNT, "", false},
                      FirstCase{Profile::LOGIN_BONUS, "LoginBonus", PANEL_LOGIN_BONUS, "", false},
                      FirstCase{Profile::RATE, "Rate", PANEL_RATE, "", false},
                      FirstCase{Profile::NOTHING, "Nothing", PANEL_MAP, "", false}),
    [](const ::testing::TestParamInfo<FirstCase>& info) { return std::string(info.param.name); });

// The check before the battle tutorial: blocked while the test is out; a server that answers
// brings the battle tutorial's step, one that does not lifts the block; the check is made once.
TEST_F(EntryTest, TheBattleTutorialWaitsForTheServersAnswer) {
    testing_support::GameServerPeer server;
    // The answer takes its time, so the hub is seen waiting for it.
    server.setResponder([](const testing_support::GameServerPeer::Json& envelope) {
        testing_support::GameServerPeer::Reply reply = testing_support::GameServerPeer::okFor(envelope);
        reply.delayMs = 500;
        return reply;
    });
    server.start();
    useGameServer(server.url());
    seasonedProfile();
    setInt(SaveKeys::BOSS_COUNT, 1);
    BackgroundLayer* h = untilHubMade();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->isNetworkCheckPending());
    EXPECT_TRUE(h->isBackKeyBlocked());
    EXPECT_TRUE(Player::isCheckNetworkBeforeBattleGuide());
    for (int i = 0; i < 2500 && h->isNetworkCheckPending(); ++i) {  // the answer comes from another thread
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(h->isNetworkCheckPending());
    EXPECT_EQ(guideName(), "Guide13Battle");
    EXPECT_TRUE(h->isBackKeyBlocked());
    EXPECT_TRUE(logged("[BackgroundLayer] Accessible"));
}

TEST_F(EntryTest, AServerThatDoesNotAnswerLiftsTheBlock) {
    seasonedProfile();
    setInt(SaveKeys::BOSS_COUNT, 1);
    BackgroundLayer* h = untilHubMade();
    ASSERT_NE(h, nullptr);
    for (int i = 0; i < 2500 && h->isNetworkCheckPending(); ++i) {  // the answer comes from another thread
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(h->isNetworkCheckPending());
    EXPECT_TRUE(Player::isCheckNetworkBeforeBattleGuide());
    EXPECT_FALSE(h->isBackKeyBlocked());
    EXPECT_EQ(guideName(), "");
    EXPECT_TRUE(logged("[BackgroundLayer] not Accessible"));
}

// A hub that opens on the weapon panel shows none of the entry popups.
TEST_F(EntryTest, TheWeaponPanelsReturnShowsNoPopup) {
    seasonedProfile();
    ASSERT_NE(launch(), nullptr);
    setBool(SaveKeys::DAILY_REWARD_ACHIEVED, false);
    Player::setDailyRewardAchieved(false);
    engine::Director::getInstance()->replaceScene(UIScene::createUI(4));
    for (int i = 0; i < 40 && !(menuScene() && menuScene()->getHub()); ++i)
        frame();
    settle();
    ASSERT_NE(hub(), nullptr);
    EXPECT_EQ(hub()->getPanel(), PANEL_WEAPON);
    EXPECT_EQ(hub()->getLoginBonusLayer(), nullptr);
}

// The first start: the bars go, the map pans to the far east of the picture and back to area 0
// (both points taken before the pan starts), the bars come back, the black clouds and lockers
// are made, and only then the first step shows.
TEST_F(EntryTest, TheFirstStartPansOverTheMapBeforeTheFirstStep) {
    setFrameSize(1024, 614);
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeInit(nullptr, nullptr, 1024, 614);
    BackgroundLayer* h = runUntilHub();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(Guide00NPC::s_hand, "stick");
    EXPECT_EQ(Guide00NPC::s_text, 0);
    EXPECT_TRUE(h->isBackKeyBlocked());
    EXPECT_EQ(h->getLocker(1), nullptr);
    EXPECT_EQ(h->getBlackCloud(1, 0), nullptr);
    frames(20);
    EXPECT_TRUE(topOut(h));
    // 0.5 s, then 1.5 s to the east end: the far right of the map, its first height.
    frames(110);
    EXPECT_TRUE(near(h->getMapNode()->getPosition(), Vec2(1024 - 2688, -77), 1.f));
    EXPECT_EQ(guideName(), "");
    // 0.5 s, then 1.5 s back to area 0.
    frames(130);
    EXPECT_TRUE(near(h->getMapNode()->getPosition(), Vec2(0, -85), 1.f));
    frames(20);
    EXPECT_FALSE(topOut(h));
    EXPECT_NE(h->getLocker(1), nullptr);
    EXPECT_NE(h->getBlackCloud(1, 0), nullptr);
    EXPECT_EQ(guideName(), "Guide00NPC");
    // The step stand-in taken away: the hub's tutorials are stored as done; the mission tutorial
    // waits for the first battle's lesson.
    tap(Vec2(512, 307));
    EXPECT_EQ(guideName(), "");
    EXPECT_FALSE(h->isBackKeyBlocked());
    EXPECT_FALSE(Player::isGuideMissionFinished());
    EXPECT_TRUE(Player::isGuideEquipFinished());
}

// A newly reached area plays its story dialogue once; it is stored as played only when it ends.
TEST_F(EntryTest, ANewAreasDialogueIsStoredWhenItEnds) {
    seasonedProfile();
    setInt(MissionManager::KEY_GAME_MISSION_AREA, 2);
    setInt(SaveKeys::MISSION_COUNT, 70);
    BackgroundLayer* h = untilHubMade();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->getDialogIndex(), 14);
    ASSERT_TRUE(h->isPlayingDialog());
    EXPECT_EQ(h->getDialogPlayer()->getZOrder(), 100);
    EXPECT_FALSE(Player::isThirdAreaDialogFinished());
    frames(2);
    EXPECT_TRUE(h->isPlayingDialog()) << "told until the player taps";
    tap(Vec2(512, 307));
    EXPECT_FALSE(h->isPlayingDialog());
    EXPECT_TRUE(Player::isThirdAreaDialogFinished());
    EXPECT_FALSE(Player::isSecondAreaDialogFinished());
}

// A step: at z 100 with its corner on the hub's, the Back key blocked, reported as a "guide"
// event; one step at a time. The battle selection first puts the map back where the entry left it.
TEST_F(EntryTest, AStepIsShownReportedAndReplaced) {
    StatisticsManager::getInstance()->setTransport(
        [](const std::string& text) { return statisticsEvents().take(text); });
    seasonedProfile();
    BackgroundLayer* h = launch();
    ASSERT_NE(h, nullptr);
    const std::size_t before = statisticsEvents().texts().size();
    h->moveBackground(-300.f, -40.f);
    h->showGuide(nullptr, GT_BATTLE_SELECT);
    // Kept to look at after the hub has let it go.
    const engine::RefPtr<RestrictLayer> step(h->getCurrentGuide());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->getStepName(), "Guide14BattleSelect");
    EXPECT_EQ(step->getParent(), h);
    EXPECT_EQ(step->getZOrder(), 100);
    EXPECT_EQ(step->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(step->getPosition(), Vec2(0, 0));
    EXPECT_TRUE(step->isShowing());
    EXPECT_TRUE(h->isBackKeyBlocked());
    EXPECT_EQ(h->getMapNode()->getPosition(), h->getEntryMapPosition());
    const auto events = statisticsEvents().waitFor(before + 1);
    ASSERT_EQ(events.size(), before + 1);
    const JsonNode event = JsonNode::parse(events.back());
    EXPECT_EQ(event["cmd"], "guide");
    EXPECT_EQ(event["index"], GT_BATTLE_SELECT);

    // A launcher hides the step and shows the next one 0.2 s later.
    h->showGuideWeapon();
    EXPECT_FALSE(step->isShowing());
    EXPECT_EQ(h->getCurrentGuide(), step.get());
    frames(15);
    EXPECT_EQ(guideName(), "Guide01Weapon");
    EXPECT_EQ(step->getParent(), nullptr);
    // With no step up, after the same pause.
    h->hideGuide(true);
    ASSERT_EQ(h->getCurrentGuide(), nullptr);
    h->showGuideAmmo();
    EXPECT_EQ(h->getCurrentGuide(), nullptr);
    frames(15);
    EXPECT_EQ(guideName(), "Guide07Ammo");
    h->finishBattleGuide();
    EXPECT_EQ(h->getCurrentGuide(), nullptr);
    EXPECT_FALSE(h->isBackKeyBlocked());
    EXPECT_TRUE(Player::isBattleGuideFinished());
}

// The equip tutorial inside the weapon panel: its next step (the ammunition one while it is not
// done) comes 0.2 s after the panel is asked for, and the gun list is locked.
TEST_F(EntryTest, TheWeaponPanelLeadsTheEquipTutorialOn) {
    seasonedProfile();
    setBool(SaveKeys::GUIDE_EQUIP, false);
    setBool(SaveKeys::GUIDE_AMMO, false);
    setBool(SaveKeys::GUIDE_MISSION, false);
    BackgroundLayer* h = launch();
    ASSERT_NE(h, nullptr);
    settle(300);  // the opening pan and its step
    ASSERT_EQ(guideName(), "Guide00NPC");
    h->switchToWeapon(-1);
    frames(15);
    EXPECT_EQ(guideName(), "Guide07Ammo");
    ASSERT_NE(h->getWeaponLayer(), nullptr);
    EXPECT_FALSE(h->getWeaponLayer()->isGunListTouchEnabled());
}

}  // namespace
