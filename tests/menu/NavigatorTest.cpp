#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MenuTest.h"
#include "battle/BaseMission.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/LayerColor.h"
#include "engine/ui/MenuItem.h"
#include "frame/GameConstants.h"
#include "frame/Preferences.h"
#include "frame/TimeUtils.h"
#include "frame/widgets/SimpleQuestionDlg.h"
#include "gun/UIGun.h"
#include "menu/BackgroundLayer.h"
#include "menu/BottomLayer.h"
#include "menu/BuyDialogLayer.h"
#include "menu/ConfirmDialogLayer.h"
#include "menu/DailyTasksLayer.h"
#include "menu/DiscountLayer.h"
#include "menu/EquipLayer.h"
#include "menu/LoginBonusLayer.h"
#include "menu/LotteryLayer.h"
#include "menu/MissionLayer.h"
#include "menu/ProfileLayer.h"
#include "menu/RateLayer.h"
#include "menu/SettingsLayer.h"
#include "menu/ShopExtraLayer.h"
#include "menu/ShopLayer.h"
#include "menu/SlotLayer.h"
#include "menu/TopLayer.h"
#include "menu/UpdateLayer.h"
#include "menu/WeaponEquipLayer.h"
#include "menu/WeaponLayer.h"
#include "menu/guide/RestrictLayer.h"
#include "vs/MailBtnsLayer.h"
#include "vs/MatchingFailedLayer.h"
#include "vs/MatchingLayer.h"
#include "vs/MultiLockedLayer.h"
#include "vs/MultiplayerLayer.h"
#include "vs/NameLayer.h"
#include "vs/RankLayer2.h"
#include "vs/ReportTestLayer.h"
#include "vs/WeeklyGlobalRewardLayer.h"
#include "vs/WeeklyRewardLayer.h"

namespace {

using engine::Director;
using engine::Node;

constexpr int ENDS_THE_GAME = -1;

// Runs frames as the test's clock moves.
using Frames = std::function<void(int)>;

// A returning player who has beaten a boss and played the battle tutorial, with an account: every
// panel opens for them, and the hub opens plain.
class NavigatorTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        seasonedProfile();
        setInt(SaveKeys::BOSS_COUNT, 1);
        setBool(SaveKeys::GUIDE_BATTLE, true);
        Preferences::getInstance()->setStringForKey(SaveKeys::USER_ID, "1001");
        offerMissions({{MT_RESCUE, 1, 2}, {MT_SURVIVE, 2, 4}});
    }
    BackgroundLayer* start() {
        BackgroundLayer* made = launch();
        if (made) {
            m_topHome = made->getTopLayer()->getPosition();
            m_bottomHome = made->getBottomLayer()->getPosition();
        }
        return made;
    }
    Frames runFrames() {
        return [this](int count) { frames(count); };
    }
    bool topOut() const { return hub()->getTopLayer()->getPositionY() > m_topHome.y + 100.f; }
    bool bottomOut() const { return hub()->getBottomLayer()->getPositionY() < m_bottomHome.y - 100.f; }

    engine::Vec2 m_topHome;
    engine::Vec2 m_bottomHome;
};

// One value of the hub: how it opens, the panel and its z order, the bars it moves away, whether
// the map goes, and the value after Back.
struct PanelCase {
    int value;
    const char* name;
    std::function<void(BackgroundLayer*, const Frames&)> open;
    std::function<Node*(BackgroundLayer*)> panel;
    int z;
    bool topOut;
    bool bottomOut;
    bool mapDropped;
    int afterBack;
};

void toLoadout(BackgroundLayer* hub, const Frames& frames) {
    hub->missionCallback(hub->getMissionMarkers()[0]);
    // The briefing's pop-in ends, then the loadout.
    frames(30);
    hub->switchToEquip();
}

std::vector<PanelCase> panelCases() {
    using H = BackgroundLayer*;
    return {
        {PANEL_MAP, "map", [](H, const Frames&) {}, [](H) -> Node* { return nullptr; }, 0, false, false,
         false, ENDS_THE_GAME},
        {PANEL_MISSION, "mission", [](H h, const Frames&) { h->missionCallback(h->getMissionMarkers()[0]); },
         [](H h) -> Node* { return h->getMissionLayer(); }, 20, true, true, false, PANEL_MAP},
        {PANEL_WEAPON, "weapon", [](H h, const Frames&) { h->switchToWeapon(-1); },
         [](H h) -> Node* { return h->getWeaponLayer(); }, 3, false, true, true, PANEL_MAP},
        {PANEL_EQUIP, "equip", toLoadout, [](H h) -> Node* { return h->getEquipLayer(); }, 2, false, true,
         true, PANEL_MAP},
        // Mail fetched just now: the panel asks no server, so no error box takes the Back key.
        {PANEL_MAIL, "mail",
         [](H h, const Frames&) {
             GameConstants::lastGetMailsTime = TimeUtils::getDeviceTime();
             h->switchToMailList();
         },
         [](H h) -> Node* { return h->getMailLayer(); }, 2, false, true, true, PANEL_MAP},
        {PANEL_WEAPON_FROM_EQUIP, "weapon from equip",
         [](H h, const Frames& frames) {
             toLoadout(h, frames);
             frames(30);
             h->switchFromEquipToWeapon(-1);
         },
         [](H h) -> Node* { return h->getWeaponLayer(); }, 3, false, true, true, PANEL_EQUIP},
        {PANEL_SHOP, "shop", [](H h, const Frames&) { h->switchToShop(false, false); },
         [](H h) -> Node* { return h->getShopLayer(); }, 9, false, true, true, PANEL_MAP},
        // The panel opens at the end of the rankings' batch, here without a server.
        {PANEL_RANK, "rank", [](H h, const Frames&) { h->refreshRankListsNetworkCallback2(); },
         [](H h) -> Node* { return h->getRankLayer(); }, 21, false, false, false, PANEL_MAP},
        {PANEL_PROFILE, "profile", [](H h, const Frames&) { h->switchToProfile(false); },
         [](H h) -> Node* { return h->getProfileLayer(); }, 4, false, true, true, PANEL_MAP},
        {PANEL_DAILY_TASKS, "daily tasks", [](H h, const Frames&) { h->showDailyTasks(); },
         [](H h) -> Node* { return h->getDailyTasksLayer(); }, 21, true, true, false, PANEL_MAP},
        {PANEL_LOGIN_BONUS, "login bonus", [](H h, const Frames&) { h->showLoginBonus(); },
         // The popup takes the key itself and closes.
         [](H h) -> Node* { return h->getLoginBonusLayer(); }, 23, true, true, false, PANEL_MAP},
        {PANEL_CONFIRM_DIALOG, "confirm dialog",
         [](H h, const Frames&) { h->showDialog("sure?", 0, 10, nullptr, nullptr, false, nullptr); },
         [](H h) -> Node* { return h->getConfirmDialog(); }, 24, false, false, false, PANEL_MAP},
        {PANEL_SLOTS, "slots", [](H h, const Frames&) { h->switchToSlot(); },
         [](H h) -> Node* { return h->getSlotLayer(); }, 5, false, true, true, PANEL_MAP},
        {PANEL_WEAPON_EQUIP, "weapon equip",
         [](H h, const Frames& frames) {
             h->switchToWeapon(-1);
             frames(30);
             h->showWeaponEquip(1);
         },
         [](H h) -> Node* { return h->getWeaponEquipLayer(); }, 22, false, true, true, PANEL_WEAPON},
        {PANEL_BUY_DIALOG, "buy dialog", [](H h, const Frames&) { h->showBuyDialog(8); },
         [](H h) -> Node* { return h->getBuyDialog(); }, 25, false, false, false, PANEL_MAP},
        {PANEL_MULTIPLAYER, "multiplayer", [](H h, const Frames&) { h->showMultiplayer(); },
         [](H h) -> Node* { return h->getMultiplayerLayer(); }, 20, true, true, false, PANEL_MAP},
        {PANEL_RATE, "rate", [](H h, const Frames&) { h->showRateLayer(); },
         [](H h) -> Node* { return h->getRateLayer(); }, 26, true, true, false, PANEL_MAP},
        {PANEL_UPDATE, "update", [](H h, const Frames&) { h->showUpdateLayer(); },
         [](H h) -> Node* { return h->getUpdateLayer(); }, 27, true, true, false, ENDS_THE_GAME},
        {PANEL_DISCOUNT, "discount", [](H h, const Frames&) { h->showDiscountLayer(true, true); },
         [](H h) -> Node* { return h->getDiscountLayer(); }, 28, true, true, false, PANEL_MAP},
        {PANEL_NAME, "name", [](H h, const Frames&) { h->showNameLayer(); },
         [](H h) -> Node* { return h->getNameLayer(); }, 29, true, true, false, PANEL_MAP},
        {PANEL_MULTI_LOCKED, "multi locked", [](H h, const Frames&) { h->showMultiLockedLayer("locked"); },
         [](H h) -> Node* { return h->getMultiLockedLayer(); }, 30, true, true, false, PANEL_MAP},
        {PANEL_MATCHING, "matching", [](H h, const Frames&) { h->showMatchingLayer(); },
         [](H h) -> Node* { return h->getMatchingLayer(); }, 31, false, false, false, PANEL_MAP},
        {PANEL_MATCHING_FAILED, "matching failed",
         [](H h, const Frames&) { h->showMatchingFailedLayer(false); },
         // The box takes the Back key without effect; only a touch closes it.
         [](H h) -> Node* { return h->getMatchingFailedLayer(); }, 32, false, false, false,
         PANEL_MATCHING_FAILED},
        // Only with the debug screens on, which are off: nothing opens and Back ends the game.
        {PANEL_REPORT_TEST, "report test", [](H h, const Frames&) { h->showReportTestLayer(); },
         [](H h) -> Node* { return h->getReportTestLayer(); }, 0, false, false, false, ENDS_THE_GAME},
        {PANEL_LOTTERY, "lottery", [](H h, const Frames&) { h->showLotteryLayer(); },
         [](H h) -> Node* { return h->getLotteryLayer(); }, 7, false, true, false, PANEL_MAP},
        {PANEL_SETTINGS, "settings", [](H h, const Frames&) { h->switchToSettings(); },
         // The popup takes the key itself and closes.
         [](H h) -> Node* { return h->getSettingsLayer(); }, 21, true, true, false, PANEL_MAP},
        {PANEL_WEEKLY_REWARD, "weekly reward", [](H h, const Frames&) { h->showWeeklyRewardLayer(2, 300); },
         // The popups take the Back key themselves and close as their close buttons do.
         [](H h) -> Node* { return h->getWeeklyRewardLayer(); }, 23, false, false, false, PANEL_RANK},
        {PANEL_WEEKLY_WORLD_REWARD, "weekly world reward",
         [](H h, const Frames&) { h->showWeeklyWorldRewardLayer(4, 50); },
         [](H h) -> Node* { return h->getWeeklyWorldRewardLayer(); }, 25, false, false, false, PANEL_RANK},
        {PANEL_EXIT_CONFIRM, "exit confirm", [](H h, const Frames&) { h->showExitConfirm(); },
         [](H h) -> Node* { return h->getExitConfirm(); }, 34, true, true, false, PANEL_MAP},
    };
}

class PanelTableTest : public NavigatorTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelTableTest, OpensAtItsPlaceAndBackLeadsOn) {
    const PanelCase& c = GetParam();
    BackgroundLayer* h = start();
    ASSERT_NE(h, nullptr);
    c.open(h, runFrames());
    settle();
    EXPECT_FALSE(h->isSwitching());
    const int shown = c.value == PANEL_REPORT_TEST ? PANEL_MAP : c.value;
    EXPECT_EQ(h->getPanel(), shown);
    Node* panel = c.panel(h);
    if (c.z != 0) {
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getParent(), h);
        EXPECT_EQ(panel->getZOrder(), c.z);
    } else {
        EXPECT_EQ(panel, nullptr);
    }
    EXPECT_EQ(topOut(), c.topOut);
    EXPECT_EQ(bottomOut(), c.bottomOut);
    EXPECT_EQ(h->isBackgroundOn(), !c.mapDropped);

    EXPECT_TRUE(back());
    if (c.afterBack == ENDS_THE_GAME) {
        EXPECT_TRUE(Director::getInstance()->isPurgeRequested());
        return;
    }
    settle();
    EXPECT_FALSE(Director::getInstance()->isPurgeRequested());
    EXPECT_FALSE(h->isSwitching());
    EXPECT_EQ(h->getPanel(), c.afterBack);
    if (c.afterBack == c.value) {
        EXPECT_EQ(c.panel(h), panel) << "Back left it up";
    } else if (c.afterBack == PANEL_MAP) {
        EXPECT_EQ(c.panel(h), nullptr) << "closed and removed";
        EXPECT_TRUE(h->isBackgroundOn()) << "the map is back";
        EXPECT_FALSE(topOut());
        EXPECT_FALSE(bottomOut());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryValue, PanelTableTest, ::testing::ValuesIn(panelCases()),
                         [](const ::testing::TestParamInfo<PanelCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (*c != ' ') name += *c;
                             return std::to_string(info.param.value) + "_" + name;
                         });

// The Back key while a transition runs, while the slot machine or the prize wheel spins, or while
// a tutorial step blocks it: nothing happens, but it clicks and is consumed.
TEST_F(NavigatorTest, BackDoesNothingWhileSwitchingSpinningOrBlocked) {
    BackgroundLayer* h = start();
    ASSERT_NE(h, nullptr);
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> undo;
    };
    const Case cases[] = {
        {"switching", [h] { h->showDailyTasks(); }, [h] { h->hideDailyTasks(); }},
        {"spinning", [h] { h->setSlotRunning(true); }, [h] { h->setSlotRunning(false); }},
        {"blocked", [h] { h->showGuide(nullptr, GT_MISSION); }, [h] { h->finishBattleIntroGuide(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        const int panel = h->getPanel();
        m_now += 1.0;  // past the click's replay gap
        audio().clearCalls();
        EXPECT_TRUE(h->onKeyBackClicked());
        ASSERT_EQ(audio().callsOf("playEffect").size(), 1u);
        EXPECT_EQ(audio().callsOf("playEffect")[0].path, "Audio/click.ogg");
        EXPECT_EQ(h->getPanel(), panel);
        EXPECT_FALSE(Director::getInstance()->isPurgeRequested());
        settle();
        EXPECT_EQ(h->getPanel(), panel);
        c.undo();
        settle();
        EXPECT_EQ(h->getPanel(), PANEL_MAP);
    }
}

// The switching flag lasts exactly as long as the transitions that end in the end callback: an
// operation that starts none (the locked mail, the shop switching its tab, Back on a popup that
// handles it itself) leaves it clear, and OK on the priced dialog during its pop-in lets the
// pop-in's end clear it all the same.
TEST_F(NavigatorTest, TheSwitchingFlagClearsWhenTheLastTransitionEnds) {
    setInt(SaveKeys::BOSS_COUNT, 0);
    BackgroundLayer* h = start();
    ASSERT_NE(h, nullptr);

    h->switchToShop(false, false);
    EXPECT_TRUE(h->isSwitching());
    settle();
    EXPECT_FALSE(h->isSwitching());
    h->switchToShop(true, true);  // already up: only its page
    EXPECT_FALSE(h->isSwitching());
    EXPECT_EQ(h->getShopLayer()->getCurrentTab(), ShopLayer::SHOP_BANK);
    back();
    settle();
    EXPECT_FALSE(h->isSwitching());
    EXPECT_EQ(h->getPanel(), PANEL_MAP);

    h->showDialog("sure?", 1, 5, nullptr, nullptr, false, nullptr);
    frames(5);
    ASSERT_TRUE(h->isSwitching());
    h->hideDialogOnOK();  // OK while it still pops in
    EXPECT_EQ(h->getPanel(), PANEL_MAP);
    settle();
    EXPECT_FALSE(h->isSwitching());
    EXPECT_EQ(h->getConfirmDialog(), nullptr);
    EXPECT_EQ(h->getHubCover()->getOpacity(), 0);
    h->switchToMailList();  // battles locked: the "text_locked" box, no transition
    EXPECT_FALSE(h->isSwitching());
    EXPECT_EQ(h->getPanel(), PANEL_MAP);
    h->showDailyTasks();  // the hub takes requests
    EXPECT_TRUE(h->isSwitching());
}

// A full panel drops the map; Back builds it again where the player had dragged it.
TEST_F(NavigatorTest, BackRebuildsTheMapWhereItWas) {
    BackgroundLayer* h = start();
    ASSERT_NE(h, nullptr);
    drag(engine::Vec2(600, 300), engine::Vec2(450, 330), 5);
    settle();
    const engine::Vec2 dragged = h->getMapNode()->getPosition();
    h->switchToProfile(false);
    settle();
    EXPECT_EQ(h->getMapNode(), nullptr);
    back();
    EXPECT_NE(h->getMapNode(), nullptr);
    EXPECT_EQ(h->getMapNode()->getPosition(), dragged);
    EXPECT_EQ(h->getGradientBands().size(), 2u);
}

// The priced dialog gives its opener's value back: the weapon panel 2, the loadout 3, the shop 6.
TEST_F(NavigatorTest, TheConfirmDialogReturnsToItsOpener) {
    struct Case {
        int opener;
        std::function<void(BackgroundLayer*, const Frames&)> open;
    };
    BackgroundLayer* h = start();
    ASSERT_NE(h, nullptr);
    const Case cases[] = {
        {PANEL_WEAPON, [](BackgroundLayer* b, const Frames&) { b->switchToWeapon(-1); }},
        {PANEL_EQUIP, toLoadout},
        {PANEL_SHOP, [](BackgroundLayer* b, const Frames&) { b->switchToShop(false, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        c.open(h, runFrames());
        settle();
        ASSERT_EQ(h->getPanel(), c.opener);
        h->showDialog("sure?", 0, 100, nullptr, nullptr, false, nullptr);
        settle();
        EXPECT_EQ(h->getPanel(), PANEL_CONFIRM_DIALOG);
        h->hideDialog();
        settle();
        EXPECT_EQ(h->getPanel(), c.opener);
        back();
        settle();
        ASSERT_EQ(h->getPanel(), PANEL_MAP);
    }
}

// Closing the world popup returns to the friends popup while that is still up, else to the rank
// panel.
TEST_F(NavigatorTest, TheWeeklyWorldPopupReturnsToTheFriendsPopupOrTheRanks) {
    BackgroundLayer* h = start();
    ASSERT_NE(h, nullptr);
    h->showWeeklyRewardLayer(2, 300);
    settle();
    h->showWeeklyWorldRewardLayer(4, 50);
    settle();
    EXPECT_EQ(h->getPanel(), PANEL_WEEKLY_WORLD_REWARD);
    EXPECT_EQ(h->getWorldCover()->getOpacity(), BackgroundLayer::WHEEL_COVER_OPACITY);
    h->hideWeeklyWorldRewardLayer();
    settle();
    EXPECT_EQ(h->getPanel(), PANEL_WEEKLY_REWARD);
    EXPECT_EQ(h->getWorldCover()->getOpacity(), 0);
    h->hideWeeklyRewardLayer();
    settle();
    EXPECT_EQ(h->getPanel(), PANEL_RANK);
    h->showWeeklyWorldRewardLayer(4, 50);
    settle();
    h->hideWeeklyWorldRewardLayer();
    settle();
    EXPECT_EQ(h->getPanel(), PANEL_RANK);
}

// Accepting a briefing closes it and slides the loadout in: the briefing's own close runs first
// (switching is not asked again), the top bar comes back and the bottom bar stays away.
TEST_F(NavigatorTest, TheLoadoutReplacesTheBriefing) {
    BackgroundLayer* h = start();
    ASSERT_NE(h, nullptr);
    h->missionCallback(h->getMissionMarkers()[0]);
    settle();
    ASSERT_NE(h->getMissionLayer(), nullptr);
    tapNode(h->getMissionLayer()->getAcceptButton());
    settle();
    EXPECT_EQ(h->getMissionLayer(), nullptr);
    ASSERT_NE(h->getEquipLayer(), nullptr);
    EXPECT_EQ(h->getPanel(), PANEL_EQUIP);
    EXPECT_FALSE(topOut());
    EXPECT_TRUE(bottomOut());
    EXPECT_EQ(h->getHubCover()->getOpacity(), 0);
    EXPECT_FALSE(h->isBackgroundOn());
    EXPECT_FALSE(h->isSwitching());
}

// The refreshes act only on the panels that are up.
TEST_F(NavigatorTest, RefreshesReachOnlyThePanelsThatAreUp) {
    BackgroundLayer* h = start();
    ASSERT_NE(h, nullptr);
    for (int item : {0, 7, 8, 9})
        h->refreshItembyIndex(item);
    h->refreshWeapon();
    h->enableGunListTouch();  // nothing up: nothing happens

    toLoadout(h, runFrames());
    settle();
    EquipLayer* loadout = h->getEquipLayer();
    Player::addAid(5);
    Player::addGrenade(6);
    Player::addBuf(3, 4);
    h->refreshItembyIndex(8);
    h->refreshItembyIndex(9);
    h->refreshItembyIndex(3);
    EXPECT_EQ(loadout->getAidCount()->getString(), std::to_string(Player::getAidCount()));
    EXPECT_EQ(loadout->getGrenadeCount()->getString(), std::to_string(Player::getGrenadeCount()));
    EXPECT_EQ(loadout->getCountLabel(3)->getString(), "4");
    h->switchToShop(false, false);
    settle();
    h->getShopLayer()->extraCallback(nullptr);
    ShopExtraLayer* extra = h->getShopLayer()->getExtraLayer();
    ASSERT_NE(extra, nullptr);
    extra->disableListTouch();
    Player::addBuf(4, 2);
    h->refreshItembyIndex(4);  // the shop's row while the shop is up
    EXPECT_TRUE(extra->isListTouchEnabled());
    EXPECT_EQ(loadout->getCountLabel(4)->getString(), "0");
    back();  // from the shop over the loadout: the loadout again, its items refreshed
    settle();
    EXPECT_EQ(h->getPanel(), PANEL_EQUIP);
    EXPECT_EQ(loadout->getCountLabel(4)->getString(), "2");

    h->switchFromEquipToWeapon(5);
    settle();
    WeaponLayer* weapon = h->getWeaponLayer();
    EXPECT_TRUE(weapon->isWaitingForChange());
    EXPECT_EQ(weapon->getCurrentIndex(), 5);
    weapon->disableGunListTouch();
    h->refreshWeapon();
    h->enableGunListTouch();
    EXPECT_TRUE(weapon->isGunListTouchEnabled());
    h->switchBacktoEquip(9);
    settle();
    EXPECT_EQ(h->getWeaponLayer(), nullptr);
    // The gun comes back into the box the loadout asked for (box 0 of a new screen).
    ASSERT_NE(GameData::getSelectedGunOne(), nullptr);
    EXPECT_EQ(GameData::getSelectedGunOne()->getGunID(), 9);
    EXPECT_NE(loadout->getShowcase(0), nullptr);
}

// A purchase credited while the hub is up shows in the bar half a second later.
TEST_F(NavigatorTest, APurchaseRefreshesTheBarHalfASecondLater) {
    BackgroundLayer* h = start();
    ASSERT_NE(h, nullptr);
    Player::changeCoin(5000, true);
    h->onBuySuccess();
    const std::string before = h->getTopLayer()->getCashLabel()->getString();
    frames(20);
    EXPECT_EQ(h->getTopLayer()->getCashLabel()->getString(), before);
    frames(15);
    EXPECT_EQ(h->getTopLayer()->getCashLabel()->getString(), std::to_string(Player::getCoins()));
}

}  // namespace
