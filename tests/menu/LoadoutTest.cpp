/*
 * Drives the hub's loadout screen by taps and checks what it shows, stores and opens next. A test
 * that needs a certain profile writes it to Preferences, calls reloadProfile() to bring it into
 * Player and GameData, and then opens the screen, in that order, because the screen takes the
 * equipped buffs and guns up while it is built. After each tap the checks compare up to three
 * places that have to agree: the widgets, the live state in Player and GameData, and the stored
 * keys. Both the preferences and the live state are shared, so loops inside a test put back or
 * overwrite what the previous round left.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "battle/scene/GameScene.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "data/SaveStore.h"
#include "engine/audio/recording/RecordingAudioEngine.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "frame/Preferences.h"
#include "frame/SoundID.h"
#include "frame/Utils.h"
#include "frame/widgets/GraySprite.h"
#include "gun/UIGun.h"
#include "menu/BackgroundLayer.h"
#include "menu/BuyDialogLayer.h"
#include "menu/ConfirmDialogLayer.h"
#include "menu/EquipLayer.h"
#include "menu/HubPanel.h"
#include "menu/MenuWidgets.h"
#include "vs/RankLayer2.h"

namespace {

// Fixture that starts on the opened hub. Its store helpers write preferences without touching
// Player, so they take effect at the next reloadProfile().
class LoadoutTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // A fatal failure here keeps the test body from running, so the tests can use hub()
        // without checking it.
        ASSERT_NE(openHub(), nullptr);
    }
    // The stored buffs and slots of an earlier run, read back as at start-up.
    static void storeBuff(int buff, int count) {
        Preferences::getInstance()->setIntForKey(SaveStore::key(SaveKeys::BUFF_N, buff), count);
    }
    static void storeSlot(int slot, int buff) {
        Preferences::getInstance()->setIntForKey(SaveStore::key(SaveKeys::EQUIP_BUFF_N, slot), buff);
    }
    // n counts the slots opened beyond slot 0, which needs no unlocking: 1 makes slots 0 and 1
    // usable, 4 makes all five usable.
    static void storeUnlockedSlots(int n) {
        Preferences::getInstance()->setIntForKey(SaveKeys::EQUIP_UNLOCK_COUNT, n);
    }
    // The loadout slid in, the equipped buffs landed in their slots (0.5 s after the build, 0.3 s
    // in flight).
    EquipLayer* openLoadout() {
        hub()->switchToEquip();
        settle();
        frames(30);
        // Drops the sounds of the opening, so a later takeSounds() returns what the test's own
        // taps played.
        takeSounds();
        return hub()->getEquipLayer();
    }
    // Asks for both signs at once. A button that is disabled at full opacity, or enabled but
    // faded, is neither dimmed() nor normal(), so a half-applied state fails whichever check is
    // made.
    static bool dimmed(engine::MenuItem* button) {
        return !button->isEnabled() && button->getOpacity() == MenuWidgets::DIMMED_OPACITY;
    }
    static bool normal(engine::MenuItem* button) {
        return button->isEnabled() && button->getOpacity() == 255;
    }
    // Returns the first slot holding the buff, or -1 if no slot does. It reads the live state, not
    // the preferences. An empty slot itself holds -1, so the argument has to be a real buff index.
    static int slotOf(int buff) {
        for (int j = 0; j < Player::EQUIP_SLOT_COUNT; ++j)
            if (Player::getEquipBuffIndex(j) == buff) return j;
        return -1;
    }
    // Runs ten frames rather than settle(), so an icon that was already flying can still be in the
    // air on return. Callers that need it landed settle afterwards.
    void select(EquipLayer* loadout, int buff) {
        tap(loadout->getBuffButton(buff));
        frames(10);
    }
};

// The equip and buy buttons and the lock note for the selected buff, by its state.
TEST_F(LoadoutTest, TheButtonsFollowTheSelectedBuffsState) {
    const struct {
        const char* name;
        int level;
        int buff;
        // The whole stock as stored, including the unit that an equipped consumable holds.
        int count;
        bool equipped;
        bool equipShown;
        bool equipDimmed;
        const char* label;
        bool buyShown;
        const char* note;  // null: hidden
    } cases[] = {
        {"owned permanent", 1, 1, 1, false, true, false, "Equip", false, nullptr},
        {"owned permanent, equipped", 1, 1, 1, true, true, false, "Unload", false, nullptr},
        {"consumable in stock", 2, 3, 2, false, true, false, "Equip", true, nullptr},
        {"consumable, last unit equipped", 2, 3, 1, true, true, false, "Unload", true, nullptr},
        {"consumable used up", 3, 4, 0, false, true, true, "Equip", true, nullptr},
        {"permanent not owned", 1, 0, 0, false, true, true, "Equip", true, nullptr},
        {"consumable above the level", 1, 7, 3, false, false, false, "Equip", false, "Level 6"},
    };
    // The rows share one profile, so each round sets level, stock and slot 0 again before the
    // reload and builds the screen anew.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setLevel(c.level);
        storeBuff(c.buff, c.count);
        // Writing -1 for the unequipped rows also removes the buff an earlier row left in slot 0.
        storeSlot(0, c.equipped ? c.buff : -1);
        reloadProfile();
        EquipLayer* loadout = openLoadout();
        ASSERT_NE(loadout, nullptr);
        select(loadout, c.buff);
        EXPECT_EQ(loadout->getSelectedItem(), c.buff);
        EXPECT_EQ(loadout->getEquipButton()->isVisible(), c.equipShown);
        // The look of the button matters just where it is shown. The label below is checked in
        // every row, so the row with the hidden button still expects "Equip".
        if (c.equipShown)
            EXPECT_TRUE(c.equipDimmed ? dimmed(loadout->getEquipButton())
                                      : normal(loadout->getEquipButton()));
        EXPECT_EQ(loadout->getEquipLabel()->getString(), c.label);
        EXPECT_EQ(loadout->getBuyButton()->isVisible(), c.buyShown);
        // The buy button stays enabled even where the equip button is dimmed, as for a consumable
        // that is used up.
        if (c.buyShown) EXPECT_TRUE(normal(loadout->getBuyButton()));
        EXPECT_EQ(loadout->getBuffLockNote()->isVisible(), c.note != nullptr);
        if (c.note) EXPECT_EQ(loadout->getBuffLockNote()->getString(), c.note);
        // The count: endless or 0 for buffs 0-2, the stock less the unit reserved for 3-7.
        const std::string count =
            c.buff <= 2 ? (c.count > 0 ? "oo" : "0") : std::to_string(c.equipped ? c.count - 1 : c.count);
        // Example: with a stock of 1 and that unit equipped, the label reads 1 - 1 = "0", although
        // the equip button still offers "Unload". An owned buff 1 reads "oo" whether equipped or
        // not.
        EXPECT_EQ(loadout->getCountLabel(c.buff)->getString(), count);
        // For buffs 0 to 2 the second condition makes the expected value false, so a permanent
        // buff that is not owned must show no grey picture either.
        EXPECT_EQ(loadout->getGreyPicture(c.buff)->isVisible(),
                  !Player::isBuffUnlocked(c.buff) && c.buff > 2);
        backKey();
        settle();
        // Slot 0 is rewritten by the next row but this buff's stock is not, so it is taken back
        // here.
        storeBuff(c.buff, 0);
    }
}

// Slot 0 holds buff 3 with no stock, slot 1 holds buff 4 with two units. Building the screen has
// to clear the first in Player, in the preferences and in the bitmask, and leave the second where
// it is.
TEST_F(LoadoutTest, AConsumableWithoutStockLeavesItsSlotWhenTheScreenIsBuilt) {
    setLevel(3);
    storeBuff(3, 0);
    storeBuff(4, 2);
    storeSlot(0, 3);
    storeSlot(1, 4);
    storeUnlockedSlots(1);
    reloadProfile();
    EquipLayer* loadout = openLoadout();
    EXPECT_EQ(Player::getEquipBuffIndex(0), -1);
    // The default of 9 tells a stored -1 from a missing key, which would read as 9.
    EXPECT_EQ(Preferences::getInstance()->getIntForKey("prefs_key_equip_buff_0", 9), -1);
    EXPECT_FALSE(GameData::isBufferEquiped(3));
    EXPECT_FALSE(loadout->getSlotIcon(0)->isVisible());
    // The other one flew into its slot.
    EXPECT_TRUE(GameData::isBufferEquiped(4));
    EXPECT_TRUE(loadout->getSlotIcon(1)->isVisible());
    EXPECT_TRUE(loadout->getSlotIcon(1)->isFrameDisplayed(loadout->getItemFrame(4)));
    EXPECT_TRUE(loadout->getEquippedMark(4)->isVisible());
    // Two in stock less the one held by slot 1.
    EXPECT_EQ(loadout->getCountLabel(4)->getString(), "1");
}

// Equipping fills the first free usable slot, unequipping empties it; both are stored at once.
TEST_F(LoadoutTest, EquipAndUnequipWriteTheSlotsAndTheBitmask) {
    storeBuff(1, 1);
    storeBuff(2, 1);
    storeUnlockedSlots(1);
    reloadProfile();
    EquipLayer* loadout = openLoadout();
    select(loadout, 2);
    tap(loadout->getEquipButton());
    EXPECT_EQ(Player::getEquipBuffIndex(0), 2);
    // The default of -9 is no buff index, so a key that was never written cannot pass.
    EXPECT_EQ(Preferences::getInstance()->getIntForKey("prefs_key_equip_buff_0", -9), 2);
    EXPECT_TRUE(GameData::isBufferEquiped(2));
    select(loadout, 1);  // during the flight: the slot still shows the buff that flew
    settle();
    EXPECT_TRUE(loadout->getSlotIcon(0)->isFrameDisplayed(loadout->getItemFrame(2)));
    EXPECT_TRUE(loadout->getEquippedMark(2)->isVisible());
    EXPECT_FALSE(loadout->getEquippedMark(1)->isVisible());
    tap(loadout->getEquipButton());
    settle();
    // Slot 0 is taken by buff 2, so buff 1 goes to the next usable slot.
    EXPECT_EQ(Player::getEquipBuffIndex(1), 1);
    EXPECT_EQ(loadout->getEquipLabel()->getString(), "Unload");

    // Unequipped by its slot button and by the equip button.
    tap(loadout->getSlotButton(0));
    EXPECT_EQ(Player::getEquipBuffIndex(0), -1);
    EXPECT_FALSE(GameData::isBufferEquiped(2));
    EXPECT_FALSE(loadout->getEquippedMark(2)->isVisible());
    // This acts on buff 1: emptying slot 0 by its button has left the selection there. Buff 1 has
    // also stayed in slot 1 instead of moving up.
    tap(loadout->getEquipButton());
    EXPECT_EQ(Player::getEquipBuffIndex(1), -1);
    EXPECT_FALSE(GameData::isBufferEquiped(1));
    EXPECT_EQ(loadout->getEquipLabel()->getString(), "Equip");
    settle();
    // An empty usable slot does nothing.
    tap(loadout->getSlotButton(0));
    EXPECT_EQ(hub()->getConfirmDialog(), nullptr);
}

TEST_F(LoadoutTest, WithEverySlotFullTheEquipButtonOffersTheNextSlotUntilAllAreOpen) {
    storeBuff(0, 1);
    storeBuff(1, 1);
    storeBuff(2, 1);
    storeSlot(0, 0);
    storeSlot(1, 1);
    storeUnlockedSlots(1);
    reloadProfile();
    EquipLayer* loadout = openLoadout();
    select(loadout, 2);
    tap(loadout->getEquipButton());
    ASSERT_NE(hub()->getConfirmDialog(), nullptr);
    // Slots 0 and 1 are open, so the offer is slot 2 at its price of 22.
    EXPECT_EQ(hub()->getConfirmDialog()->getPriceLabel()->getString(), "22");
    // Records that the offer came from the equip button. A tap on a locked slot leaves this false.
    EXPECT_TRUE(loadout->isEquipAfterUnlock());
    settle();
    tap(hub()->getConfirmDialog()->getCancelButton());
    settle();

    // All five open and full: nothing.
    setLevel(3);
    storeBuff(3, 1);
    storeBuff(4, 1);
    storeSlot(2, 2);
    storeSlot(3, 3);
    storeSlot(4, 4);
    storeUnlockedSlots(4);
    // The open screen still shows the old profile, so it is closed before the reload and built
    // again afterwards.
    backKey();
    settle();
    reloadProfile();
    loadout = openLoadout();
    settle();
    storeBuff(5, 0);
    select(loadout, 0);
    tap(loadout->getEquipButton());  // takes buff 0 out
    tap(loadout->getEquipButton());  // and puts it back into slot 0
    settle();
    // Level and stock are changed in place here, without a reload, because the screen has to stay
    // open. The level is therefore set both in the preferences and in Player.
    Preferences::getInstance()->setIntForKey("prefs_key_level", 4);
    Player::setLevel(4);
    Player::addBuf(5, 1);
    select(loadout, 5);
    tap(loadout->getEquipButton());
    settle();
    EXPECT_EQ(hub()->getConfirmDialog(), nullptr);
    // With five slots open and full there is neither a free slot nor one left to sell, so buff 5
    // stays out and no dialog appears.
    EXPECT_EQ(slotOf(5), -1);
    EXPECT_FALSE(loadout->isEquipAfterUnlock());
}

// A locked slot tapped out of order offers the next one: slot 4 with only slot 0 open offers
// slot 1 at its price.
TEST_F(LoadoutTest, ALockedSlotOffersTheNextSlot) {
    EquipLayer* loadout = openLoadout();
    for (int j = 1; j < Player::EQUIP_SLOT_COUNT; ++j)
        EXPECT_TRUE(loadout->getSlotLock(j)->isVisible()) << j;
    tap(loadout->getSlotButton(4));
    ASSERT_NE(hub()->getConfirmDialog(), nullptr);
    EXPECT_EQ(hub()->getConfirmDialog()->getPriceLabel()->getString(), "12");
    EXPECT_FALSE(loadout->isEquipAfterUnlock()) << "not asked by the equip button";
    settle();
    // The diamonds are set after the dialog opened, so the price is taken from this balance when
    // OK is tapped: 100 - 12 = 88.
    setDiamonds(100);
    tap(hub()->getConfirmDialog()->getOkButton());
    EXPECT_EQ(Player::getEquipUnlockCount(), 1);
    EXPECT_EQ(Player::getDiamonds(), 88);
    EXPECT_FALSE(loadout->getSlotLock(1)->isVisible());
    EXPECT_TRUE(loadout->getSlotLock(2)->isVisible());
    EXPECT_EQ(slotOf(0), -1) << "nothing equipped into it";
    const JsonNode sent = event(1);
    EXPECT_EQ(sent["cmd"], "unlock_buff_slot");
    // The slot that was sold, not slot 4 that was tapped; the gold sent with it is the balance
    // after the purchase.
    EXPECT_EQ(sent["slot_index"], 1);
    EXPECT_EQ(sent["gold"], 88);
}

TEST_F(LoadoutTest, AGunIsOverheatedFromHalfItsHeat) {
    // 50 lies exactly on the limit and counts as overheated, 49.9 is just below it, and 0 is a
    // cold gun.
    for (float heat : {50.f, 49.9f, 0.f}) {
        SCOPED_TRACE(heat);
        // The key belongs to gun 1 and the checks read box 0, so this relies on gun 1 being the
        // fixture's selected gun.
        Preferences::getInstance()->setFloatForKey("prefs_key_gun_overheat_1", heat);
        reloadProfile();
        EquipLayer* loadout = openLoadout();
        EXPECT_EQ(loadout->getOverheatSign(0)->isVisible(), heat >= 50.f);
        // The visible sign runs one action; a hidden one must have none running.
        EXPECT_EQ(loadout->getOverheatSign(0)->numberOfRunningActions(), heat >= 50.f ? 1u : 0u);
        // The box button of an overheated gun asks to cool it, else opens the weapon panel.
        tap(loadout->getBoxButton(0));
        if (heat >= 50.f) {
            ASSERT_NE(hub()->getConfirmDialog(), nullptr);
            EXPECT_EQ(hub()->getPanel(), PANEL_CONFIRM_DIALOG);
            settle();
            backKey();
        } else {
            EXPECT_EQ(hub()->getPanel(), PANEL_WEAPON_FROM_EQUIP);
            settle();
            backKey();
        }
        settle();
        // The first back key closed the dialog or the weapon panel, this one leaves the loadout,
        // so the next heat is read by a newly built screen.
        backKey();
        settle();
        EXPECT_EQ(hub()->getPanel(), PANEL_MAP);
    }
}

TEST_F(LoadoutTest, TheGunBoxesShowTheLoadoutGunsWithTheirStarsAndTheLockedSecondBox) {
    storeGun(5, true, 2);
    Preferences::getInstance()->setIntForKey("prefs_key_selected_gun_index_0", 5);
    reloadProfile();
    EquipLayer* loadout = openLoadout();
    ASSERT_NE(loadout->getShowcase(0), nullptr);
    EXPECT_EQ(loadout->getShowcase(0)->getGunData()->getGunID(), 5);
    EXPECT_FLOAT_EQ(loadout->getShowcase(0)->getScale(), 0.32f);
    EXPECT_EQ(loadout->getShowcase(0)->getPosition(), engine::Vec2(120.f, 60.f));
    EXPECT_EQ(loadout->getGunName(0)->getString(), "M4");
    // The gun was stored with 2, so stars 0 and 1 are lit and the rest grey.
    for (int s = 0; s < EquipLayer::STAR_COUNT; ++s)
        EXPECT_TRUE(loadout->getStar(0, s)->isFrameDisplayed(s < 2 ? loadout->getLitStarFrame()
                                                                   : loadout->getGreyStarFrame()));
    // Box 1: locked, half transparent, its change button reads "Unlock".
    EXPECT_EQ(loadout->getShowcase(1), nullptr);
    EXPECT_FALSE(loadout->getStar(1, 0)->isVisible());
    EXPECT_TRUE(loadout->getBoxLock()->isVisible());
    EXPECT_TRUE(loadout->getUnlockLabel()->isVisible());
    EXPECT_FALSE(loadout->getChangeLabel(1)->isVisible());
    EXPECT_EQ(loadout->getHolder(1)->getOpacity(), 127);

    // changeGun(-1) keeps the loadout as stored and draws both boxes again.
    UIGun* before = loadout->getShowcase(0);
    loadout->changeGun(-1);
    // Just the addresses are compared, because the old showcase may be gone once the boxes are
    // drawn again.
    EXPECT_NE(loadout->getShowcase(0), before);
    EXPECT_EQ(GameData::getSelectedGunOne()->getGunID(), 5);
    // A gun handed back goes into the selected box and is stored.
    loadout->changeGun(9);
    // No box was tapped before, so box 0 is the selected one and the first gun changes.
    EXPECT_EQ(GameData::getSelectedGunOne()->getGunID(), 9);
    EXPECT_EQ(Preferences::getInstance()->getIntForKey("prefs_key_selected_gun_index_0", 0), 9);
}

TEST_F(LoadoutTest, TheStartButtonWithoutAGunDoesNothing) {
    Preferences::getInstance()->setIntForKey("prefs_key_selected_gun_index_0", 0);
    reloadProfile();
    GameData::setSelectedGunOne(nullptr);
    EquipLayer* loadout = openLoadout();
    // Three placeholder entries act as a marker: a start that goes through empties this list, so
    // the size of 3 afterwards shows that nothing ran.
    RankLayer2::s_playerRankInfos.resize(3);
    tap(loadout->getStartButton());
    EXPECT_TRUE(takeSounds().empty());
    EXPECT_EQ(engine::Director::getInstance()->getNextScene(), nullptr);
    EXPECT_EQ(RankLayer2::s_playerRankInfos.size(), 3u);
    // The list is static and would outlive this test.
    RankLayer2::s_playerRankInfos.clear();
}

// A mission: the shot counters cleared, the music stopped, the battle scene next; the cached
// rankings emptied.
TEST_F(LoadoutTest, TheStartButtonLeavesForTheBattle) {
    EquipLayer* loadout = openLoadout();
    GunData* gun = GameData::getSelectedGunOne();
    ASSERT_NE(gun, nullptr);
    gun->setBulletInMagazineCount(5);
    // Fires one round so that there is a mission shot for the start to clear.
    ASSERT_TRUE(gun->fireBullet());
    RankLayer2::s_playerRankInfos.resize(3);
    RankLayer2::s_playerHistoryRankInfos.resize(2);
    // Forgets earlier audio calls, so the single stopMusic counted below belongs to the tap.
    audio().clearCalls();
    tap(loadout->getStartButton());
    EXPECT_EQ(takeSounds(), std::vector<int>{SND_CLICK});
    EXPECT_EQ(gun->getMissionBulletUsedCount(), 0);
    EXPECT_EQ(audio().callsOf("stopMusic").size(), 1u);
    engine::Scene* next = engine::Director::getInstance()->getNextScene();
    ASSERT_NE(next, nullptr);
    // front() on an empty container is undefined, so this check has to stop the test first.
    ASSERT_FALSE(next->getChildren().empty());
    EXPECT_NE(dynamic_cast<GameScene*>(next->getChildren().front()), nullptr);
    EXPECT_TRUE(RankLayer2::s_playerRankInfos.empty());
    EXPECT_TRUE(RankLayer2::s_playerHistoryRankInfos.empty());
}

// A VS battle goes to the matching screen instead, ending the battle tutorial first.
TEST_F(LoadoutTest, TheStartButtonOfAVsBattleOpensTheMatching) {
    EquipLayer* loadout = openLoadout();
    GameData::setBattleGame(true);
    tap(loadout->getStartButton());
    // The matching is a panel of the hub, so no scene change may be pending.
    EXPECT_EQ(engine::Director::getInstance()->getNextScene(), nullptr);
    EXPECT_EQ(hub()->getPanel(), PANEL_MATCHING);
    EXPECT_TRUE(Player::isBattleGuideFinished());
}

// Which way an unequipped buff's icon falls is the game's random draw: below one half to the
// left, else to the right.
TEST_F(LoadoutTest, AnUnequippedIconFallsTheWayTheRandomDrawSays) {
    storeBuff(1, 1);
    storeSlot(0, 1);
    reloadProfile();
    EquipLayer* loadout = openLoadout();
    settle();
    for (long seed : {1L, 2L, 3L, 4L}) {
        Utils::seedRandom(seed);
        const double draw = Utils::randomFraction();
        // Seeding again replays the draw just read, so the screen gets the same fraction. This
        // holds as long as nothing else draws a random number between here and the unequip; an
        // extra draw would shift the sequence and break the prediction.
        Utils::seedRandom(seed);
        engine::Sprite* icon = loadout->getSlotIcon(0);
        // Taken while the icon rests in its slot, as the start of the 400 point fall checked
        // below.
        const float y = icon->getPositionY();
        select(loadout, 1);
        tap(loadout->getEquipButton());
        settle();
        EXPECT_FLOAT_EQ(icon->getRotation(), draw < 0.5 ? -90.f : 90.f) << seed;
        EXPECT_FLOAT_EQ(icon->getPositionY(), y - 400.f);
        tap(loadout->getEquipButton());  // back in: the icon straight in its slot again
        settle();
        EXPECT_FLOAT_EQ(icon->getRotation(), 0.f);
    }
}

TEST_F(LoadoutTest, TheAidAndGrenadeButtonsOpenTheirPacksAndTheCountsFollowAPurchase) {
    EquipLayer* loadout = openLoadout();
    // Enough for both purchases made in this test.
    setDiamonds(500);
    tap(loadout->getGrenadeButton());
    ASSERT_NE(hub()->getBuyDialog(), nullptr);
    EXPECT_EQ(hub()->getBuyDialog()->getItemIndex(), 9);
    // The panel the dialog belongs to, and the one that is current again once a pack is bought.
    EXPECT_EQ(hub()->getBuyDialog()->getParentLayer(), PANEL_EQUIP);
    settle();
    tap(hub()->getBuyDialog()->getPackButton(1));
    // Read before settle(): the count has to follow the purchase at once, not after the dialog has
    // gone.
    EXPECT_EQ(loadout->getGrenadeCount()->getString(), "5");
    EXPECT_EQ(hub()->getPanel(), PANEL_EQUIP);
    settle();
    tap(loadout->getAidButton());
    settle();
    tap(hub()->getBuyDialog()->getPackButton(0));
    EXPECT_EQ(loadout->getAidCount()->getString(), "3");
}

}  // namespace
