/*
 * Buys things on the loadout screen and checks the price asked, the money taken, the state changed
 * and where a refusal leads. Each test stores a profile, reloads it where needed, opens the
 * loadout from the hub, taps a button and answers the confirm dialog. Refused diamond purchases
 * end in the shop's bank tab, while a lack of cash opens a gift offer on the loadout itself.
 * Player, GameData and Preferences are shared state, so values carry over between the cases of a
 * loop unless they are set again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MenuFixture.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/IAPData.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "data/SaveStore.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "frame/Preferences.h"
#include "frame/SoundID.h"
#include "menu/BackgroundLayer.h"
#include "menu/ConfirmDialogLayer.h"
#include "menu/EquipLayer.h"
#include "menu/GiftSuperLayer.h"
#include "menu/HubPanel.h"
#include "menu/MenuWidgets.h"
#include "menu/ShopLayer.h"
#include "menu/TopLayer.h"

namespace {

class LoadoutPurchaseTest : public MenuFixture {
protected:
    // A fatal failure in SetUp makes the framework skip the test body, so the tests can use hub()
    // without checking it.
    void SetUp() override {
        MenuFixture::SetUp();
        ASSERT_NE(openHub(), nullptr);
    }
    // The sounds heard on the way in are drained here, so a later takeSounds() returns what the
    // test's own taps caused.
    EquipLayer* openLoadout() {
        hub()->switchToEquip();
        settle();
        frames(30);
        takeSounds();
        return hub()->getEquipLayer();
    }
    // Writes to the preferences alone; callers follow with reloadProfile() so that Player takes
    // the values up.
    static void storeArmour(int level, int armour) {
        Preferences::getInstance()->setIntForKey(SaveKeys::ARMOR_LEVEL, level);
        Preferences::getInstance()->setIntForKey(SaveKeys::ARMOR, armour);
    }
    // Null while no dialog is open, which the tests use to show that a tap was ignored.
    ConfirmDialogLayer* dialog() { return hub()->getConfirmDialog(); }
    // A missing dialog yields a text that matches no price, so the comparison fails readably
    // instead of following a null pointer.
    std::string askedPrice() { return dialog() ? dialog()->getPriceLabel()->getString() : "no dialog"; }
    // Taps OK once the dialog has popped in.
    void confirm() {
        settle();
        ASSERT_NE(dialog(), nullptr);
        tap(dialog()->getOkButton());
    }
    // The shop layer may exist while another panel is shown, so the tab and the current panel are
    // both checked.
    bool sentToTheBank() {
        ShopLayer* shop = hub()->getShopLayer();
        return shop && shop->getCurrentTab() == ShopLayer::SHOP_BANK && hub()->getPanel() == PANEL_SHOP;
    }
};

// The levels sit on both sides of each change in the price step. Up to level 10 a level adds 2,
// giving 20. From 11 it adds 4, giving 24 and, at level 20, 60. From 21 it adds 6, giving 66 and,
// at level 25, 90.
TEST_F(LoadoutPurchaseTest, TheArmourUpgradeCostsByLevelAndStopsAtTheTop) {
    const struct {
        int level;
        int price;
    } cases[] = {{1, 2}, {10, 20}, {11, 24}, {20, 60}, {21, 66}, {25, 90}};
    setLevel(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        storeArmour(c.level, 0);
        reloadProfile();
        EquipLayer* loadout = openLoadout();
        EXPECT_EQ(loadout->getArmorLevelLabel()->getString(), "Lv. " + std::to_string(c.level));
        tap(loadout->getArmorUpgradeButton());
        EXPECT_EQ(askedPrice(), std::to_string(c.price));
        // Nothing is bought: the first back takes the dialog down and the second leaves the
        // loadout, so the next case opens it afresh.
        settle();
        backKey();
        settle();
        backKey();
        settle();
    }
    // Level 26 holds 10 * 26 + 40 = 300 armour, so 290 is not full and the button is shut by the
    // level, not by the armour.
    storeArmour(26, 290);
    reloadProfile();
    EquipLayer* loadout = openLoadout();
    EXPECT_EQ(loadout->getArmorLevelLabel()->getString(), "Max");
    EXPECT_FALSE(loadout->getArmorUpgradeButton()->isEnabled());
    EXPECT_EQ(loadout->getArmorUpgradeButton()->getOpacity(), MenuWidgets::DIMMED_OPACITY);
    tap(loadout->getArmorUpgradeButton());
    EXPECT_EQ(dialog(), nullptr);
}

// Below player level 5 the armour shows only its lock note.
TEST_F(LoadoutPurchaseTest, TheArmourOpensAtLevelFive) {
    // No level is set, so the test relies on the fixture's profile being below level 5.
    EquipLayer* loadout = openLoadout();
    EXPECT_TRUE(loadout->getArmorLockNote()->isVisible());
    EXPECT_FALSE(loadout->getArmorUpgradeButton()->isVisible());
    EXPECT_FALSE(loadout->getArmorValueLabel()->isVisible());
}

// A point of armour missing costs 100 (the repair is never free); half of it at level 1 costs
// 1300; a full armour cannot be repaired.
TEST_F(LoadoutPurchaseTest, TheRepairCostsByTheArmourMissing) {
    // The prices fit 50 per missing point, rounded up to the next hundred. Level 1 holds 50
    // armour, so 25 missing make 1250 and cost 1300, 1 missing makes 50 and costs 100, and 50
    // missing cost exactly 2500. Level 10 holds 140, so 139 is again one point short.
    const struct {
        int level;
        int armour;
        int price;
    } cases[] = {{1, 25, 1300}, {1, 49, 100}, {1, 0, 2500}, {10, 139, 100}};
    setLevel(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.armour));
        storeArmour(c.level, c.armour);
        reloadProfile();
        EquipLayer* loadout = openLoadout();
        EXPECT_EQ(loadout->getArmorValueLabel()->getString(), std::to_string(c.armour));
        EXPECT_EQ(loadout->getArmorMaxLabel()->getString(), std::to_string(10 * c.level + 40));
        tap(loadout->getArmorRepairButton());
        EXPECT_EQ(askedPrice(), std::to_string(c.price));
        EXPECT_TRUE(dialog()->getCurrencyIcon()->isFrameDisplayed(dialog()->getCashFrame()));
        // Cash carries over from one case to the next, so the charge is checked as a difference.
        const int cash = Player::getCoins();
        confirm();
        EXPECT_EQ(Player::getCoins(), cash - c.price);
        EXPECT_EQ(Player::getArmor(), Player::getMaxArmor());
        // The repaired value must reach the preferences as well as the live Player, or a reload
        // would bring the damage back.
        EXPECT_EQ(Preferences::getInstance()->getIntForKey(SaveKeys::ARMOR, 0), Player::getMaxArmor());
        EXPECT_FALSE(loadout->getArmorRepairButton()->isEnabled()) << "full";
        settle();
        tap(loadout->getArmorRepairButton());
        EXPECT_EQ(dialog(), nullptr);
        backKey();
        settle();
    }
}

// Diamond purchases paid, and refused: nothing changes and the store opens on its bank tab.
TEST_F(LoadoutPurchaseTest, DiamondPurchasesPayOrSendThePlayerToTheBank) {
    // Each row gives the taps that bring up the dialog, the price it must ask and a check that the
    // goods arrived. The same check serves both passes: it must be false after a refusal and true
    // after a payment.
    const struct {
        const char* name;
        std::function<void(EquipLayer*)> open;
        int price;
        std::function<bool()> done;
    } cases[] = {
        {"permanent buff",
         [this](EquipLayer* l) {
             tap(l->getBuffButton(1));
             frames(10);
             tap(l->getBuyButton());
         },
         900, [] { return Player::getBuffCount(1) == 1; }},
        {"armour level", [this](EquipLayer* l) { tap(l->getArmorUpgradeButton()); }, 2,
         [] { return Player::getArmorLevel() == 2 && Player::getArmor() == 60; }},
        {"second gun box", [this](EquipLayer* l) { tap(l->getChangeButton(1)); }, 100,
         [] { return Player::isSecondGunUnlocked(); }},
        {"buff slot", [this](EquipLayer* l) { tap(l->getSlotButton(2)); }, 12,
         [] { return Player::getEquipUnlockCount() == 1; }},
    };
    setLevel(5);
    // Starting from 10 armour shows that the upgrade also refills it: level 2 holds 10 * 2 + 40 =
    // 60, the value the row's check expects.
    storeArmour(1, 10);
    // The refused pass must come first. Once a row has been paid, its check stays true and a later
    // refusal could not be told from a purchase.
    for (bool enough : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (enough ? " paid" : " refused"));
            // The balance is either the exact price or one short of it, so 900 must pay for the
            // buff and 899 must not. A paid case therefore ends at 0.
            setDiamonds(enough ? c.price : c.price - 1);
            reloadProfile();
            EquipLayer* loadout = openLoadout();
            c.open(loadout);
            EXPECT_EQ(askedPrice(), std::to_string(c.price));
            EXPECT_TRUE(dialog()->getCurrencyIcon()->isFrameDisplayed(dialog()->getDiamondFrame()));
            confirm();
            EXPECT_EQ(c.done(), enough);
            EXPECT_EQ(Player::getDiamonds(), enough ? 0 : c.price - 1);
            EXPECT_EQ(sentToTheBank(), !enough);
            if (enough) EXPECT_EQ(hub()->getTopLayer()->getDiamondLabel()->getString(), "0");
            settle();
            // A refusal leaves the shop open and a payment leaves the loadout, so the number of
            // back presses differs; the loop ends at the map in both cases.
            while (hub()->getPanel() != PANEL_MAP) {
                backKey();
                settle();
            }
        }
    }
    // What was paid is reported.
    const std::vector<std::string> sent = {event(1)["cmd"], event(2)["cmd"], event(3)["cmd"]};
    // The events follow the order of the rows. The armour upgrade, paid between the buff and the
    // gun box, leaves no event among these three.
    EXPECT_EQ(sent, (std::vector<std::string>{"buy_buff", "unlock_second_gun", "unlock_buff_slot"}));
    EXPECT_EQ(event(1)["total_amount"], 1);
    EXPECT_EQ(event(1)["buy_amount"], 1);
}

// The purchase counts at once while its picture lags behind: the labels swap right after OK, but
// the lock stays visible until its fade has run. Checking the lock both before and after settle()
// tells a fade from an instant removal.
TEST_F(LoadoutPurchaseTest, ThePaidSecondBoxOpensWithItsLockFading) {
    setDiamonds(100);
    reloadProfile();
    EquipLayer* loadout = openLoadout();
    tap(loadout->getChangeButton(1));
    confirm();
    EXPECT_TRUE(Player::isSecondGunUnlocked());
    EXPECT_FALSE(loadout->getUnlockLabel()->isVisible());
    EXPECT_TRUE(loadout->getChangeLabel(1)->isVisible());
    EXPECT_TRUE(loadout->getBoxLock()->isVisible());
    settle();
    EXPECT_FALSE(loadout->getBoxLock()->isVisible());
    EXPECT_EQ(loadout->getHolder(1)->getOpacity(), 255);
    // Now the change button opens the weapon panel for box 1.
    tap(loadout->getChangeButton(1));
    EXPECT_EQ(hub()->getPanel(), PANEL_WEAPON_FROM_EQUIP);
    EXPECT_EQ(loadout->getSelectedBox(), 1);
}

// Short of cash, the repair and the cooling open an offer on the loadout; its pack bought, the
// purchase runs again at the price of that moment.
TEST_F(LoadoutPurchaseTest, ACashShortageOpensAnOfferThatResumesThePurchase) {
    setLevel(5);
    // At level 1 with 25 of 50 armour the repair costs 1300, far above the 100 cash stored next.
    storeArmour(1, 25);
    setCash(100);
    reloadProfile();
    EquipLayer* loadout = openLoadout();
    tap(loadout->getArmorRepairButton());
    confirm();
    // The reference keeps the offer alive after the loadout lets go of it, so its parent can still
    // be read at the end.
    const engine::RefPtr<GiftSuperLayer> offer(loadout->getGiftSuperLayer());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getParent(), loadout);
    EXPECT_EQ(offer->getKind(), GiftSuperLayer::GIFT_REQ_EQUIP);
    EXPECT_EQ(offer->getSubCode(), 2);
    EXPECT_EQ(offer->getCurType(), 4);
    EXPECT_TRUE(loadout->isGiftShowing());
    // A second refusal while it pops in opens nothing more.
    loadout->armorRepairResult();
    EXPECT_EQ(loadout->getGiftSuperLayer(), offer.get());
    settle();
    EXPECT_FALSE(loadout->isGiftShowing());
    EXPECT_EQ(offer->getOpacity(), GiftSuperLayer::COVER_OPACITY);
    // The refusal itself must have changed neither the cash nor the armour.
    EXPECT_EQ(Player::getCoins(), 100);
    EXPECT_EQ(Player::getArmor(), 25);

    // Meanwhile only one point is missing: the resumed repair costs 100.
    Player::setArmor(49);
    tap(offer->getBuyButton());
    m_store.awaitStore(1);
    EXPECT_EQ(m_store.asked().back(), "coin_150k");
    EXPECT_EQ(Player::getArmor(), 50);
    // The pack is added to the 100 cash and the new price of 100 is taken off. Had the first price
    // been kept, 1300 would be missing instead.
    EXPECT_EQ(Player::getCoins(), 100 + IAPData::ITEM_COUNTS[0] - 100);
    settle();
    EXPECT_EQ(offer->getParent(), nullptr);
}

// Cooling charges what the dialog showed, the stored heat's price, and cools the loadout's own
// record too, so the battle starts cold.
TEST_F(LoadoutPurchaseTest, CoolingChargesThePriceShownAndCoolsTheLoadoutsGun) {
    // Stored before the reload, so the loadout's gun starts with this heat.
    Preferences::getInstance()->setFloatForKey("prefs_key_gun_overheat_1", 80.f);
    reloadProfile();
    EquipLayer* loadout = openLoadout();
    // The same gun's heat lives in two places: this object, checked at 80, and the preference,
    // lowered to 60 below. The two are made to differ so the test can tell which of them sets the
    // price.
    GunData* own = GameData::getSelectedGunOne();
    ASSERT_FLOAT_EQ(own->getOverheatPercent(), 80.f);
    // The weapon panel has cooled the stored gun since.
    Preferences::getInstance()->setFloatForKey("prefs_key_gun_overheat_1", 60.f);
    // Created after the stored heat fell to 60, so its price is the one the dialog must show.
    engine::RefPtr<GunData> stored(GunData::create(GUN_M9));
    const int price = stored->getCooldownPrice();
    ASSERT_GT(price, 0);
    tap(loadout->getBoxButton(0));
    EXPECT_EQ(askedPrice(), std::to_string(price));
    const int cash = Player::getCoins();
    confirm();
    EXPECT_EQ(Player::getCoins(), cash - price);
    EXPECT_FLOAT_EQ(own->getOverheatPercent(), 0.f);
    // The fallback of -1 makes a missing key fail, where a fallback of 0 would pass as a cooled
    // gun.
    EXPECT_FLOAT_EQ(Preferences::getInstance()->getFloatForKey("prefs_key_gun_overheat_1", -1.f), 0.f);
    EXPECT_FALSE(loadout->getOverheatSign(0)->isVisible());
    // One click for the gun box and one for OK, then the cooling itself.
    EXPECT_EQ(takeSounds(), (std::vector<int>{SND_CLICK, SND_CLICK, SND_GUN_COOLDOWN}));

    // Short of cash: an offer with sub-code 0.
    Preferences::getInstance()->setFloatForKey("prefs_key_gun_overheat_1", 90.f);
    setCash(0);
    settle();
    tap(loadout->getBoxButton(0));
    confirm();
    ASSERT_NE(loadout->getGiftSuperLayer(), nullptr);
    EXPECT_EQ(loadout->getGiftSuperLayer()->getSubCode(), 0);
}

// The slot asked for by the equip button takes the selected buff once paid; Cancel and a refusal
// forget that, and the re-run never puts in a buff the equip button would not.
TEST_F(LoadoutPurchaseTest, ASlotBoughtFromTheEquipButtonTakesTheSelectedBuffOnlyThen) {
    Preferences* prefs = Preferences::getInstance();
    // Buffs 0 and 1 are owned and buff 0 already sits in slot 0. Equipping buff 1 therefore finds
    // no free slot and has to ask for a new one, which the steps below depend on.
    prefs->setIntForKey("prefs_key_buff_0", 1);
    prefs->setIntForKey("prefs_key_buff_1", 1);
    prefs->setIntForKey("prefs_key_equip_buff_0", 0);
    setDiamonds(100);
    reloadProfile();
    EquipLayer* loadout = openLoadout();
    tap(loadout->getBuffButton(1));
    frames(10);

    // Cancelled: a later slot bought from a slot button equips nothing.
    tap(loadout->getEquipButton());
    ASSERT_TRUE(loadout->isEquipAfterUnlock());
    settle();
    tap(dialog()->getCancelButton());
    EXPECT_FALSE(loadout->isEquipAfterUnlock());
    settle();
    tap(loadout->getSlotButton(1));
    confirm();
    // The slot is bought, yet it stays empty (-1) although buff 1 is still selected, because
    // Cancel cleared the request.
    EXPECT_EQ(Player::getEquipUnlockCount(), 1);
    EXPECT_EQ(Player::getEquipBuffIndex(1), -1);
    settle();

    // Refused: the same.
    prefs->setIntForKey("prefs_key_buff_2", 1);
    // The profile is not reloaded at this point, so the live Player is given the buff too.
    Player::addBuf(2, 1);
    tap(loadout->getEquipButton());  // buff 1 into slot 1
    settle();
    // Slots 0 and 1 are both taken now, so buff 2 again needs a slot that must be bought.
    tap(loadout->getBuffButton(2));
    frames(10);
    setDiamonds(0);
    tap(loadout->getEquipButton());
    ASSERT_TRUE(loadout->isEquipAfterUnlock());
    confirm();
    EXPECT_FALSE(loadout->isEquipAfterUnlock());
    EXPECT_TRUE(sentToTheBank());
    settle();
    backKey();
    settle();

    // Paid: the buff goes into the new slot at once.
    setDiamonds(100);
    // The back press must have led from the shop to the loadout with a usable selection. These are
    // checked first so that a failure points here and not at the purchase below.
    ASSERT_EQ(hub()->getPanel(), PANEL_EQUIP);
    ASSERT_FALSE(hub()->isSwitching());
    ASSERT_TRUE(loadout->getEquipButton()->isEnabled()) << loadout->getSelectedItem();
    tap(loadout->getEquipButton());
    confirm();
    // Slot 0 needed no purchase, so after two bought slots the newest one has index 2, the same as
    // the unlock count.
    EXPECT_EQ(Player::getEquipUnlockCount(), 2);
    EXPECT_EQ(Player::getEquipBuffIndex(2), 2);
    EXPECT_TRUE(GameData::isBufferEquiped(2));
    settle();

    // A consumable that ran out while the dialog was up stays out of the slot.
    setLevel(2);
    Player::addBuf(3, 1);
    tap(loadout->getBuffButton(3));
    frames(10);
    tap(loadout->getEquipButton());
    ASSERT_TRUE(loadout->isEquipAfterUnlock());
    // Emptied after the equip button accepted the buff but before OK. The slot is still paid for
    // and the count rises to 3, but slot 3 stays at -1, so the stock is judged again when the
    // purchase completes.
    Player::setBufCount(3, 0);
    confirm();
    EXPECT_EQ(Player::getEquipUnlockCount(), 3);
    EXPECT_EQ(Player::getEquipBuffIndex(3), -1);
    EXPECT_FALSE(GameData::isBufferEquiped(3));
    // The request is dropped even though nothing was equipped, so it cannot act on a later slot
    // purchase.
    EXPECT_FALSE(loadout->isEquipAfterUnlock());
}

}  // namespace
