/*
 * Drives the dialog that puts a gun into one of two equip slots, from the weapon panel to the
 * stored choice. SetUp() stores gun 7 and shows it in the hub; ask() then taps equip and waits
 * until the dialog has popped in. From there the tests replace a slot, buy the second one or fall
 * short of its price. They look at the selected guns, the hub's panel and its switching state,
 * often both before and after settle(), because some effects are immediate and others wait for the
 * closing animation.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "frame/Preferences.h"
#include "gun/UIGun.h"
#include "menu/BackgroundLayer.h"
#include "menu/ConfirmDialogLayer.h"
#include "menu/HubPanel.h"
#include "menu/MenuButton.h"
#include "menu/ShopLayer.h"
#include "menu/WeaponEquipLayer.h"
#include "menu/WeaponLayer.h"

namespace {

class WeaponEquipTest : public MenuFixture {
protected:
    // The gun is stored and the profile reloaded before the hub opens, so the hub starts with it.
    // A failed ASSERT in SetUp makes GoogleTest skip the test body.
    void SetUp() override {
        MenuFixture::SetUp();
        storeGun(7, true, 3);
        reloadProfile();
        ASSERT_NE(openHub(), nullptr);
        // The position counts from zero and gun numbers from one, so position 6 shows gun 7, the
        // target the dialog reports.
        hub()->switchToWeapon(6);
        settle();
    }
    WeaponLayer* weapon() const { return hub()->getWeaponLayer(); }
    // The equip button with slot one taken and slot two locked or full: the dialog, popped in.
    WeaponEquipLayer* ask() {
        tap(weapon()->getEquipButton());
        // Without this wait the hub is still switching and the dialog ignores a change.
        settle();
        return hub()->getWeaponEquipLayer();
    }
};

TEST_F(WeaponEquipTest, WithSlotTwoLockedOnlySlotOneCanBeReplaced) {
    WeaponEquipLayer* dialog = ask();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTargetGunIndex(), 7);
    EXPECT_EQ(hub()->getPanel(), PANEL_WEAPON_EQUIP);
    // The list behind the dialog takes no touches while it is open, and takes them again once it
    // has closed.
    EXPECT_FALSE(weapon()->isGunListTouchEnabled());
    // Slot one's M9, at level 0: three grey stars.
    ASSERT_NE(dialog->getShowcase(0), nullptr);
    EXPECT_EQ(dialog->getShowcase(0)->getGunData()->getGunID(), 1);
    EXPECT_EQ(dialog->getGunName(0)->getString(), "M9");
    for (int s = 0; s < WeaponEquipLayer::STAR_COUNT; ++s)
        EXPECT_TRUE(dialog->getStar(0, s)->isFrameDisplayed(dialog->getGreyStarFrame()));
    // While slot two is locked, the unlock box and its button stand in for the slot's box and
    // change button.
    EXPECT_FALSE(dialog->getSlotBox(1)->isVisible());
    EXPECT_FALSE(dialog->getSlotTwoCover()->isVisible());
    EXPECT_FALSE(dialog->getChangeButton(1)->isVisible());
    EXPECT_TRUE(dialog->getUnlockBox()->isVisible());
    EXPECT_TRUE(dialog->getUnlockButton()->isVisible());

    // A change puts the target into the slot, takes no second choice and closes the dialog.
    tap(dialog->getChangeButton(0));
    EXPECT_EQ(GameData::getSelectedGunOne()->getGunID(), 7);
    // The choice is saved as well as held in memory. The default of 0 differs from 7, so a key
    // that was not written fails here.
    EXPECT_EQ(Preferences::getInstance()->getIntForKey("prefs_key_selected_gun_index_0", 0), 7);
    // Checked before any frame is waited for: both buttons go off with the tap itself, so a second
    // tap can't fill another slot during the closing.
    EXPECT_FALSE(dialog->getChangeButton(0)->isEnabled());
    EXPECT_FALSE(dialog->getChangeButton(1)->isEnabled());
    for (int s = 0; s < WeaponEquipLayer::STAR_COUNT; ++s)
        EXPECT_TRUE(dialog->getStar(0, s)->isFrameDisplayed(dialog->getLitStarFrame())) << "level 3";
    // The panel changes at once, while the dialog is looked for again after settle(), when it has
    // gone.
    EXPECT_EQ(hub()->getPanel(), PANEL_WEAPON);
    settle();
    EXPECT_EQ(hub()->getWeaponEquipLayer(), nullptr);
    EXPECT_FALSE(hub()->isSwitching());
    EXPECT_TRUE(weapon()->isGunListTouchEnabled());
    EXPECT_TRUE(weapon()->getEquippedNote()->isVisible());
}

TEST_F(WeaponEquipTest, WithBothSlotsFullEitherCanBeReplaced) {
    Player::unlockSecondGun();
    // Slot two is unlocked first and then filled; the M4 is gun 5, as the showcase confirms below.
    GameData::setSelectedGunTwo(GunData::create(GUN_M4));
    WeaponEquipLayer* dialog = ask();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->getSlotBox(1)->isVisible());
    EXPECT_FALSE(dialog->getUnlockBox()->isVisible());
    ASSERT_NE(dialog->getShowcase(1), nullptr);
    EXPECT_EQ(dialog->getShowcase(1)->getGunData()->getGunID(), 5);
    tap(dialog->getChangeButton(1));
    EXPECT_EQ(GameData::getSelectedGunTwo()->getGunID(), 7);
    // The other slot keeps its M9, gun 1.
    EXPECT_EQ(GameData::getSelectedGunOne()->getGunID(), 1);
}

TEST_F(WeaponEquipTest, TapsDuringThePopInAreIgnored) {
    tap(weapon()->getEquipButton());
    WeaponEquipLayer* dialog = hub()->getWeaponEquipLayer();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(hub()->isSwitching());
    // Calls the handler directly, so the refusal has to come from the handler and not from a
    // button that takes no touch.
    dialog->changeCallback(dialog->getChangeButton(0));
    EXPECT_EQ(GameData::getSelectedGunOne()->getGunID(), 1);
    EXPECT_TRUE(dialog->getChangeButton(0)->isEnabled());
    settle();
    EXPECT_FALSE(hub()->isSwitching());
}

// Slot two paid: the target gun is in it before the dialog goes, which closes once and leaves
// the hub free.
TEST_F(WeaponEquipTest, APaidSlotTwoTakesTheGunAndTheDialogClosesOnce) {
    // Exactly the price: the purchase goes through and leaves 0. The next test has 99, one too
    // few.
    setDiamonds(100);
    WeaponEquipLayer* dialog = ask();
    tap(dialog->getUnlockButton());
    ConfirmDialogLayer* price = hub()->getConfirmDialog();
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getPriceLabel()->getString(), "100");
    EXPECT_TRUE(price->isCoverOn());
    // The price dialog has to finish popping in before its button is tapped.
    settle();
    tap(price->getOkButton());
    EXPECT_TRUE(Player::isSecondGunUnlocked());
    EXPECT_EQ(Player::getDiamonds(), 0);
    ASSERT_NE(GameData::getSelectedGunTwo(), nullptr);
    EXPECT_EQ(GameData::getSelectedGunTwo()->getGunID(), 7);
    EXPECT_EQ(Preferences::getInstance()->getIntForKey("prefs_key_selected_gun_index_1", 0), 7);
    EXPECT_EQ(hub()->getPanel(), PANEL_WEAPON);
    // No settle() since the tap: here the dialog is gone at once, unlike after a plain change.
    EXPECT_EQ(hub()->getWeaponEquipLayer(), nullptr);
    settle();
    EXPECT_FALSE(hub()->isSwitching());
    // A cover still showing or a switch still running would mean that the hub had not been
    // released.
    EXPECT_EQ(hub()->getHubCover()->getOpacity(), 0);
    EXPECT_TRUE(weapon()->isGunListTouchEnabled());
    EXPECT_EQ(event(1)["cmd"], "unlock_second_gun");
    // The panel goes on: Back to the map.
    backKey();
    settle();
    EXPECT_EQ(hub()->getPanel(), PANEL_MAP);
}

// Refused: the store opens over the dialog and the hub's cover, and takes the next tap.
TEST_F(WeaponEquipTest, ARefusedSlotTwoOpensTheStoreOverTheDialog) {
    setDiamonds(99);
    WeaponEquipLayer* dialog = ask();
    tap(dialog->getUnlockButton());
    settle();
    tap(hub()->getConfirmDialog()->getOkButton());
    EXPECT_FALSE(Player::isSecondGunUnlocked());
    ShopLayer* shop = hub()->getShopLayer();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getCurrentTab(), ShopLayer::SHOP_BANK);
    // A higher order is drawn on top, so the store has to exceed both the dialog and the hub's
    // cover to be seen.
    EXPECT_GT(shop->getZOrder(), dialog->getZOrder());
    EXPECT_GT(shop->getZOrder(), hub()->getHubCover()->getZOrder());
    settle();
    // This tap gets through only if neither layer below swallows it.
    tap(shop->getBackButton());
    settle();
    EXPECT_EQ(hub()->getShopLayer(), nullptr);
    EXPECT_EQ(hub()->getPanel(), PANEL_WEAPON_EQUIP);
    // The same dialog object is still there, so closing the store returns to it instead of
    // building a new one.
    EXPECT_EQ(hub()->getWeaponEquipLayer(), dialog);
}

}  // namespace
