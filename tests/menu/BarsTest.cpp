#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuTest.h"
#include "data/DiscountManager.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/GunProperty.h"
#include "data/LocalizationManager.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "data/WallClock.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "frame/Preferences.h"
#include "frame/Utils.h"
#include "menu/BackgroundLayer.h"
#include "menu/BottomLayer.h"
#include "menu/ShopLayer.h"
#include "menu/TopLayer.h"
#include "menu/WeaponLayer.h"
#include "net/CmdSender.h"
#include "net/NetworkUpdater.h"
#include "net/boxes/UIMessageBox.h"
#include "vs/MailListLayer.h"

namespace {

using engine::Vec2;

class BarsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        seasonedProfile();
        Utils::setRandomSource([] { return 2147483647L; });  // no offer starts by chance
    }
    void TearDown() override {
        MailListLayer::s_myMailInfos.clear();
        MailListLayer::s_adminMailInfos.clear();
        MailListLayer::s_requestInfos.clear();
        WallClock::setSource(nullptr);
        MenuTest::TearDown();
    }
    TopLayer* top() const { return hub()->getTopLayer(); }
    BottomLayer* bottom() const { return hub()->getBottomLayer(); }
    // The "text_locked" box over the hub, if one is up.
    UIMessageBox* lockedBox() const {
        for (engine::Node* child : hub()->getChildren())
            if (auto* box = dynamic_cast<UIMessageBox*>(child)) return box;
        return nullptr;
    }
};

// The balances shown are capped: cash at 99999999, diamonds at 999999.
TEST_F(BarsTest, TheBalancesAreCapped) {
    ASSERT_NE(launch(), nullptr);
    struct Case {
        int cash, diamonds;
        const char* cashShown;
        const char* diamondsShown;
    };
    for (const Case& c :
         {Case{0, 0, "0", "0"}, Case{99999999, 999999, "99999999", "999999"},
          Case{100000000, 1000000, "99999999", "999999"}, Case{123456789, 5000000, "99999999", "999999"}}) {
        SCOPED_TRACE(c.cash);
        Player::setCash(c.cash);
        Player::setCoin(c.diamonds);
        hub()->refreshValue();
        EXPECT_EQ(top()->getCashLabel()->getString(), c.cashShown);
        EXPECT_EQ(top()->getDiamondLabel()->getString(), c.diamondsShown);
    }
    EXPECT_EQ(top()->getLevelLabel()->getString(), "Lv. 1");
}

// With the weapon badge on, the weapon button opens the panel on the first gun whose unlock
// level is the player's level; with the badge off, or with no such gun, on the default one.
TEST_F(BarsTest, TheWeaponButtonOpensOnTheGunOfThePlayersLevel) {
    ASSERT_NE(launch(), nullptr);
    Player::rateClicked();  // no rating prompt on the way back
    int gun = -1;
    for (int i = 0; i < GUN_LAST && gun < 0; ++i)
        if (GUN_PROPERTY[i + 1][GPI_UNLOCK_LEVEL][0] > 1.f) gun = i;
    ASSERT_GE(gun, 0);
    const int level = static_cast<int>(GUN_PROPERTY[gun + 1][GPI_UNLOCK_LEVEL][0]);
    struct Case {
        const char* what;
        int level;
        bool badge;
        int shown;
    };
    for (const Case& c : {Case{"badge on", level, true, gun}, Case{"badge off", level, false, -1},
                          Case{"no gun of that level", 999, true, -1}}) {
        SCOPED_TRACE(c.what);
        Player::setLevel(c.level);
        if (c.badge) Player::resetWeaponNew();
        ASSERT_EQ(Player::isWeaponNew(), c.badge);
        tapNode(bottom()->getWeaponButton());
        settle();
        ASSERT_NE(hub()->getWeaponLayer(), nullptr);
        // -1 shows the gun of loadout slot one.
        const int shown = c.shown >= 0 ? c.shown : GameData::getSelectedGunOne()->getGunID() - 1;
        EXPECT_EQ(hub()->getWeaponLayer()->getCurrentIndex(), shown);
        EXPECT_FALSE(Player::isWeaponNew()) << "the badge is cleared";
        back();
        settle();
        ASSERT_EQ(hub()->getPanel(), PANEL_MAP);
    }
}

// Before the first mission's tutorial is done, the rank, profile and daily-tasks buttons open the
// weapon panel.
TEST_F(BarsTest, BeforeTheTutorialTheBarOpensTheWeaponPanel) {
    setBool(SaveKeys::GUIDE_MISSION, false);
    ASSERT_NE(launch(), nullptr);
    for (engine::MenuItem* button :
         {bottom()->getRankButton(), bottom()->getProfileButton(), bottom()->getDailyButton()}) {
        hub()->hideGuide(true);  // the mission tutorial's step out of the way
        tapNode(button);
        settle();
        EXPECT_EQ(hub()->getPanel(), PANEL_WEAPON);
        hub()->backButtonClicked();  // the panel's back button (the step blocks the Back key)
        settle();
        ASSERT_EQ(hub()->getPanel(), PANEL_MAP);
    }
}

// The rank and mail buttons while battles are locked show the "text_locked" box; the rank
// button of a player who never registered asks for the registration, else opens the rankings.
TEST_F(BarsTest, RankAndMailFollowTheBattleLock) {
    ASSERT_NE(launch(), nullptr);
    const std::string locked = LocalizationManager::getInstance()->getLocalizedString("text_locked");
    for (engine::MenuItem* button : {bottom()->getRankButton(), bottom()->getMailButton()}) {
        tapNode(button);
        settle();
        UIMessageBox* box = lockedBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getZOrder(), 50);
        EXPECT_EQ(box->getTextLabel()->getString(), locked);
        EXPECT_EQ(hub()->getPanel(), PANEL_MAP);
        back();  // the box takes the key
        frame();
        EXPECT_EQ(lockedBox(), nullptr);
    }

    // The commands sent are all there is to see: no game server answers here.
    const auto firstCommand = [] {
        const JsonNode& cmds = CmdSender::getInstance()->getEnvelope()["cmds"];
        return cmds.is_array() && !cmds.empty() ? cmds[0].value("cmd", "") : std::string();
    };
    Player::addBossCount();
    tapNode(bottom()->getRankButton());
    EXPECT_EQ(firstCommand(), "register");
    EXPECT_EQ(hub()->getPanel(), PANEL_MAP);
    CmdSender::getInstance()->reset();
    NetworkUpdater::getInstance()->removeWaitingPane();
    Player::setPlayerID("1001");
    tapNode(bottom()->getRankButton());
    // The rankings are fetched first; the panel opens when they come.
    EXPECT_EQ(firstCommand(), "getLastWeekWorldRank");
    CmdSender::getInstance()->reset();
    NetworkUpdater::getInstance()->removeWaitingPane();
    settle();
    tapNode(bottom()->getMailButton());
    settle();
    EXPECT_EQ(hub()->getPanel(), PANEL_MAIL);
}

// The top bar's buttons all lead to the store's Bank tab, on the diamonds page.
TEST_F(BarsTest, TheTopBarOpensTheBank) {
    ASSERT_NE(launch(), nullptr);
    for (engine::MenuItem* button :
         {top()->getShopButton(), top()->getCashAddButton(), top()->getDiamondAddButton()}) {
        tapNode(button);
        settle();
        ASSERT_NE(hub()->getShopLayer(), nullptr);
        EXPECT_EQ(hub()->getShopLayer()->getCurrentTab(), ShopLayer::SHOP_BANK);
        EXPECT_EQ(hub()->getPanel(), PANEL_SHOP);
        back();
        settle();
        ASSERT_EQ(hub()->getPanel(), PANEL_MAP);
    }
}

// The four badges and what lights them.
TEST_F(BarsTest, TheBadgesShowWhatIsNew) {
    ASSERT_NE(launch(), nullptr);
    Player::setWeaponNewViewed();
    bottom()->checkNewVisible();
    EXPECT_FALSE(bottom()->getProfileBadge()->isVisible());
    EXPECT_FALSE(bottom()->getWeaponBadge()->isVisible());
    EXPECT_FALSE(bottom()->getDailyBadge()->isVisible());
    EXPECT_FALSE(bottom()->getMailBadge()->isVisible());

    Player::resetWeaponNew();
    bottom()->checkNewVisible();
    EXPECT_TRUE(bottom()->getWeaponBadge()->isVisible());

    // A diamond task done and unclaimed lights nothing; a cash task does.
    for (int i = 0; i < Player::DAILY_ITEM_TARGET; ++i)
        Player::addDailyAidCount();
    ASSERT_TRUE(Player::isDailyTaskAchieved(3));
    bottom()->checkNewVisible();
    EXPECT_FALSE(bottom()->getDailyBadge()->isVisible());
    Player::addDailyKillCount(Player::DAILY_KILL_TARGET);
    ASSERT_TRUE(Player::isDailyTaskAchieved(0));
    bottom()->checkNewVisible();
    EXPECT_TRUE(bottom()->getDailyBadge()->isVisible());
    Player::getDailyTaskReward(0);
    bottom()->checkNewVisible();
    EXPECT_FALSE(bottom()->getDailyBadge()->isVisible());

    // The first kill is an achievement to claim.
    Player::addKills(1);
    bottom()->checkNewVisible();
    EXPECT_TRUE(bottom()->getProfileBadge()->isVisible());
    Player::getKillsAchievementReward(0);
    bottom()->checkNewVisible();
    EXPECT_FALSE(bottom()->getProfileBadge()->isVisible());
    // A gun at its last level.
    Preferences::getInstance()->setIntForKey("prefs_key_gun_level_2", GUN_MAX_LEVEL);
    EXPECT_TRUE(BottomLayer::isProfileNewVisible());
    Player::getGunAchievementReward(1);
    EXPECT_FALSE(BottomLayer::isProfileNewVisible());

    MailInfo mail;
    mail.read = true;
    MailListLayer::s_myMailInfos.push_back(mail);
    bottom()->checkNewVisible();
    EXPECT_FALSE(bottom()->getMailBadge()->isVisible());
    MailListLayer::s_adminMailInfos.push_back(AdminMailInfo{});  // unread
    bottom()->checkNewVisible();
    EXPECT_TRUE(bottom()->getMailBadge()->isVisible());
    MailListLayer::s_adminMailInfos.clear();
    MailListLayer::s_requestInfos.push_back(RequestInfo{});
    EXPECT_TRUE(BottomLayer::isMailNewVisible());
}

// A touch on a bar outside its buttons is the map's: it drags the map.
TEST_F(BarsTest, ATouchOnABarOffItsButtonsDragsTheMap) {
    ASSERT_NE(launch(), nullptr);
    hub()->moveBackground(-600.f, 0.f);
    // The top bar's background right of the diamonds; the bottom bar between two buttons.
    for (const Vec2& on : {Vec2(810, 590), Vec2(485, 20)}) {
        SCOPED_TRACE(on.x);
        const Vec2 before = hub()->getMapNode()->getPosition();
        drag(on, on + Vec2(-60, 0), 3);
        EXPECT_NEAR(hub()->getMapNode()->getPositionX(), before.x - 60.f, 0.5f);
        EXPECT_EQ(hub()->getPanel(), PANEL_MAP);
    }
}

// While the timed offer runs: a sale banner with the time left (while the map shows) and an
// animated badge on the shop button; when its 1800 s are over both go at the next frame, and the
// banner's place takes no tap.
TEST_F(BarsTest, TheSaleBannerAndBadgeFollowTheOffer) {
    int64_t now = 1718452800;
    WallClock::setSource([&now] { return now; });
    setInt(SaveKeys::LEVEL, 2);
    Preferences::getInstance()->setStringForKey(SaveKeys::LAST_SPECIAL_TIME, std::to_string(now - 100));
    ASSERT_NE(launch(), nullptr);
    ASSERT_TRUE(DiscountManager::getInstance()->isSpecialOfferOn());
    back();  // the offer's poster, which the entry opened
    settle();
    ASSERT_EQ(hub()->getPanel(), PANEL_MAP);
    EXPECT_TRUE(top()->getBannerButton()->isVisible());
    ASSERT_NE(top()->getSaleBadge(), nullptr);
    EXPECT_TRUE(top()->getSaleBadge()->isVisible());
    EXPECT_EQ(top()->getSaleBadge()->numberOfRunningActions(), 1u);
    EXPECT_EQ(TopLayer::s_preDiscountValue, 100);
    EXPECT_EQ(top()->getCountdownLabel()->getString(), "00:28:20");

    // A full panel over the map hides the banner; the badge stays.
    hub()->switchToProfile(false);
    settle();
    EXPECT_FALSE(top()->getBannerButton()->isVisible());
    EXPECT_TRUE(top()->getSaleBadge()->isVisible());
    back();
    settle();
    EXPECT_TRUE(top()->getBannerButton()->isVisible());

    const Vec2 banner = centreOf(top()->getBannerButton());
    now += DiscountManager::SPECIAL_OFFER_TIME;
    frame();
    EXPECT_FALSE(top()->getBannerButton()->isVisible());
    EXPECT_FALSE(top()->getSaleBadge()->isVisible());
    tap(banner);
    settle();
    EXPECT_EQ(hub()->getShopLayer(), nullptr);
}

}  // namespace
