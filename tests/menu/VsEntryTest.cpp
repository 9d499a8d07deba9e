// The VS entry panel, its energy and countdown, and the name popup, on the launched hub against
// the local game server (a scripted peer where a reply must be made up).

#include <cstdio>

#include "VsScreenTest.h"
#include "data/Player.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItem.h"
#include "frame/Utils.h"
#include "frame/widgets/ZombieTextBox.h"
#include "menu/BackgroundLayer.h"
#include "menu/HubPanel.h"
#include "menu/guide/Guide15Name.h"
#include "vs/MultiplayerLayer.h"
#include "vs/NameLayer.h"
#include "vs/NameNotAllowed.h"

namespace {

class VsEntryTest : public VsScreenTest {
protected:
    MultiplayerLayer* openPanel() {
        hub()->showMultiplayer();
        settle();
        return hub()->getMultiplayerLayer();
    }
    NameLayer* openName() {
        hub()->showNameLayer();
        settle();
        return hub()->getNameLayer();
    }
    void type(NameLayer* popup, const std::string& text) {
        typeInto(popup->getNameBox()->getEditBox(), text);
    }
};

// The bar rule: nothing hides the bar, a sliver keeps the least width and is squeezed by its
// scale, a full bar is the frame's width.
TEST_F(VsEntryTest, BarsFollowTheirRule) {
    struct Case {
        float value, maximum;
        bool visible;
        float width, scaleX;
    } const cases[] = {
        {0.f, 100.f, false, 42.f, 0.f},         {1.f, 100.f, false, 42.f, 3.f / 42.f},
        {10.f, 100.f, true, 42.f, 30.f / 42.f}, {14.f, 100.f, true, 42.f, 1.f},
        {50.f, 100.f, true, 150.f, 1.f},        {100.f, 100.f, true, 300.f, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        engine::Node* bar = engine::Node::create();
        MultiplayerLayer::applyBarRule(bar, c.value, c.maximum);
        EXPECT_EQ(bar->isVisible(), c.visible);
        EXPECT_FLOAT_EQ(bar->getContentSize().width, c.width);
        EXPECT_FLOAT_EQ(bar->getContentSize().height, 16.f);
        EXPECT_NEAR(bar->getScaleX(), c.scaleX, 1e-5);
    }
}

// A full store shows no countdown; a fresh spend counts three minutes down; 20 minutes with the
// panel open add every whole period and keep the remainder running.
TEST_F(VsEntryTest, TheCountdownKeepsTimeSpentAway) {
    ASSERT_NE(launchSignedIn(), nullptr);
    const int full = Player::getFullStamina();
    MultiplayerLayer* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getCountdown()->isVisible());
    EXPECT_FALSE(panel->isCounting());
    EXPECT_EQ(panel->getEnergyBar()->getContentSize().width, 300.f);
    hub()->hideMultiplayer();
    settle();

    Player::enterBattle();  // from a full store: the clock starts now
    const int spent = Player::getCurrentStamina();
    ASSERT_LT(spent, full);
    panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->getCountdown()->isVisible());
    EXPECT_EQ(panel->getCountdown()->getString(), "(03:00)");
    m_wallNow += 100;
    frame();
    EXPECT_EQ(panel->getCountdown()->getString(), "(01:20)");

    m_wallNow += 20 * 60;  // 1300 s since the spend: 7 periods, 40 s into the next
    frame();
    EXPECT_EQ(Player::getCurrentStamina(), spent + 7);
    EXPECT_EQ(panel->getEnergyLabel()->getString(), Utils::itoa(spent + 7));
    EXPECT_EQ(panel->getCountdown()->getString(), "(02:20)");

    m_wallNow += 3600;  // full again: the update stops and the text stays
    frame();
    EXPECT_EQ(Player::getCurrentStamina(), full);
    frame();
    EXPECT_FALSE(panel->isCounting());
    EXPECT_EQ(panel->getEnergyBar()->getContentSize().width, 300.f);
}

// The countdown never shows a negative time.
TEST_F(VsEntryTest, TheCountdownTextIsClampedAtZero) {
    ASSERT_NE(launchSignedIn(), nullptr);
    Player::setCurrentStaminaTime(m_wallNow - 500);
    EXPECT_LT(MultiplayerLayer::getRestoreTime(), 0);
    EXPECT_EQ(MultiplayerLayer::getRestoreTimeText(), "(00:00)");
}

// Energy equal to the cost starts; one less opens the priced refill dialog and leaves the start
// button usable.
TEST_F(VsEntryTest, TheStartButtonNeedsTheCost) {
    ASSERT_NE(launchSignedIn(), nullptr);
    const int cost = Player::getStaminaCost();
    Player::setCurrentStaminaTime(m_wallNow);
    Player::changeStamina(cost - Player::getCurrentStamina() - 1);
    MultiplayerLayer* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    tapNode(panel->getStartButton());
    EXPECT_EQ(hub()->getPanel(), PANEL_CONFIRM_DIALOG);
    EXPECT_NE(hub()->getConfirmDialog(), nullptr);
    EXPECT_TRUE(panel->getStartButton()->isEnabled());
    settle();
    hub()->hideDialog();
    settle();
    EXPECT_EQ(hub()->getPanel(), PANEL_MULTIPLAYER);

    Player::changeStamina(1);
    tapNode(panel->getStartButton());
    EXPECT_EQ(hub()->getPanel(), PANEL_EQUIP);
    settle();
    EXPECT_EQ(hub()->getMultiplayerLayer(), nullptr);
    EXPECT_NE(hub()->getEquipLayer(), nullptr);
    EXPECT_EQ(Player::getCurrentStamina(), cost) << "the battle's start pays, not the panel";
}

// A refill paid in diamonds goes on to the loadout; a short one closes the panel for the store.
TEST_F(VsEntryTest, ARefillIsPaidOrSendsToTheStore) {
    ASSERT_NE(launchSignedIn(), nullptr);
    Player::setCurrentStaminaTime(m_wallNow);
    Player::changeStamina(-Player::getCurrentStamina());
    const int price = Player::getStamiaRestoreGold();
    ASSERT_GT(price, 0);
    Player::changeDiamond(price - Player::getDiamonds());
    MultiplayerLayer* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    Player::getStamiaRestoreGold();
    panel->refillCallback();
    EXPECT_EQ(Player::getDiamonds(), 0);
    EXPECT_GE(Player::getCurrentStamina(), Player::getStaminaCost());
    EXPECT_EQ(hub()->getPanel(), PANEL_EQUIP);
    back();
    settle();

    Player::setCurrentStaminaTime(m_wallNow);
    Player::changeStamina(-Player::getCurrentStamina());
    panel = openPanel();
    ASSERT_NE(panel, nullptr);
    Player::getStamiaRestoreGold();
    panel->refillCallback();
    EXPECT_EQ(Player::getCurrentStamina(), 0) << "nothing added";
    settle();
    EXPECT_EQ(hub()->getMultiplayerLayer(), nullptr);
    EXPECT_EQ(hub()->getPanel(), PANEL_SHOP);
}

// A long name is cut to 5 characters: those are sent as base64 of their UTF-8 bytes and stored,
// also when the field changes while the rename is on its way.
TEST_F(VsEntryTest, ANameSendsAndStoresItsFirstFiveCharacters) {
    startLocalServer();
    ASSERT_NE(launchSignedIn(), nullptr);
    Player::setPlayerName("Old");
    Guide15Name::s_isClicked = true;
    NameLayer* popup = openName();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getNameBox()->getEditBoxText(), "Old");
    type(popup, "Zoë Åsa");
    tapNode(popup->getOKButton());
    EXPECT_FALSE(Guide15Name::s_isClicked);
    popup->getNameBox()->setEditBoxText("Other");  // while the rename is on its way
    pump();
    const auto sent = lastCommand("changeName");
    ASSERT_TRUE(sent.is_object());
    EXPECT_EQ(sent["name"], coreutilsBase64("Zoë Å"));
    EXPECT_EQ(Player::getPlayerName(), "Zoë Å");
    settle();
    EXPECT_EQ(hub()->getNameLayer(), nullptr);
    EXPECT_EQ(hub()->getPanel(), PANEL_MAP);
}

// A forbidden name (exact match) opens the box over the popup and sends nothing; OK removes the
// box and leaves the popup.
TEST_F(VsEntryTest, AForbiddenNameSendsNothing) {
    startLocalServer();
    ASSERT_NE(launchSignedIn(), nullptr);
    NameLayer* popup = openName();
    ASSERT_NE(popup, nullptr);
    type(popup, "admin");
    tapNode(popup->getOKButton());
    pump();
    EXPECT_TRUE(batches().empty());
    NameNotAllowed* box = findChild<NameNotAllowed>(popup);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), popup);
    EXPECT_TRUE(back()) << "the box takes the Back key";
    frame();
    EXPECT_EQ(findChild<NameNotAllowed>(popup), nullptr);
    EXPECT_EQ(hub()->getNameLayer(), popup);

    type(popup, "Admin");  // not the same name
    tapNode(popup->getOKButton());
    pump();
    EXPECT_EQ(Player::getPlayerName(), "Admin");
}

// Without an account the popup registers first and renames in the batch after.
TEST_F(VsEntryTest, WithoutAnAccountItRegistersFirst) {
    testing_support::GameServerPeer server;
    server.start();
    useGameServer(server.url());
    ASSERT_NE(launchSignedIn(), nullptr);
    ASSERT_TRUE(Player::getPlayerID().empty());
    server.replyResults({{{"cmd", "register"}, {"errno", 0}, {"Player ID", "700001"}, {"Password", "k3y"}}});
    NameLayer* popup = openName();
    ASSERT_NE(popup, nullptr);
    type(popup, "Nova");
    tapNode(popup->getOKButton());
    pump();
    pump();
    std::vector<nlohmann::json> requests;
    for (const auto& seen : server.requests())
        requests.push_back(nlohmann::json::parse(seen.body, nullptr, false));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["cmds"][0]["cmd"], "register");
    EXPECT_EQ(requests[0]["cmds"].size(), 1u);
    EXPECT_EQ(requests[1]["cmds"][0]["cmd"], "changeName");
    EXPECT_EQ(requests[1]["userid"], "700001");
    EXPECT_EQ(Player::getPlayerID(), "700001");
    EXPECT_EQ(Player::getPlayerName(), "Nova");
}

// A rename the server refuses without an error box closes the popup and keeps the old name.
TEST_F(VsEntryTest, ARefusedRenameKeepsTheOldName) {
    testing_support::GameServerPeer server;
    server.start();
    useGameServer(server.url());
    ASSERT_NE(launchSignedIn(), nullptr);
    Player::setPlayerID("700002");
    Player::setPlayerName("Old");
    server.replyResults({{{"cmd", "changeName"}, {"errno", 808}, {"errmsg", "no"}}});
    NameLayer* popup = openName();
    ASSERT_NE(popup, nullptr);
    type(popup, "Nova");
    tapNode(popup->getOKButton());
    pump();
    EXPECT_EQ(Player::getPlayerName(), "Old");
    settle();
    EXPECT_EQ(hub()->getNameLayer(), nullptr);
}

}  // namespace
