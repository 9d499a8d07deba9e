/*
 * Puts a GiftSuperLayer on the hub in the name of a menu screen, calls its
 * buyFromParentDirectory() and checks which purchase was then made for the kind and sub-code
 * given. The fixture first gives the player level, cash and diamonds, so that each purchase can be
 * paid, and resume() drives the offer for the tests. The rows of a table share one player and one
 * screen, so what one row spends or unlocks is still there for the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MenuFixture.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "engine/base/RefPtr.h"
#include "frame/Preferences.h"
#include "menu/BackgroundLayer.h"
#include "menu/EquipLayer.h"
#include "menu/GiftSuperLayer.h"
#include "menu/WeaponEquipLayer.h"
#include "menu/WeaponLayer.h"

namespace {

// What a bought pack re-runs in the armoury's screens, by kind and sub-code: each row's purchase
// finds the money now and is made; a sub-code no purchase has re-runs nothing.
class OfferResumeTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        setLevel(5);
        setDiamonds(5000);
        setCash(100000);
        Preferences::getInstance()->setIntForKey(SaveKeys::ARMOR, 10);
        Preferences::getInstance()->setFloatForKey("prefs_key_gun_overheat_1", 90.f);
        Preferences::getInstance()->setIntForKey("prefs_key_gun_bullet_1", 0);
        // Comes after the direct Preferences writes and before the hub opens, so that the screens
        // are built from the prepared state.
        reloadProfile();
        ASSERT_NE(openHub(), nullptr);
    }
    void resume(engine::Ref* requester, int kind, int subCode) {
        GiftSuperLayer* offer = GiftSuperLayer::create();
        offer->setCurType(4, requester, kind, nullptr, subCode);
        hub()->addChild(offer, 100);
        frame();
        offer->buyFromParentDirectory();
        settle();
    }
    WeaponLayer* weapon() {
        hub()->switchToWeapon(0);
        settle();
        return hub()->getWeaponLayer();
    }
    EquipLayer* loadout() {
        hub()->switchToEquip();
        settle();
        return hub()->getEquipLayer();
    }
};

TEST_F(OfferResumeTest, TheWeaponPanelsPurchasesBySubCode) {
    int cash = 0;
    const struct {
        int subCode;
        std::function<bool()> made;
    } cases[] = {
        {0,
         [] { return Preferences::getInstance()->getFloatForKey("prefs_key_gun_overheat_1", -1.f) == 0.f; }},
        {1, [] { return Preferences::getInstance()->getIntForKey("prefs_key_gun_level_1", 0) == 1; }},
        {3, [] { return Preferences::getInstance()->getIntForKey("prefs_key_gun_bullet_1", 0) > 0; }},
        {9, [&cash] { return Player::getCoins() == cash; }},
    };
    WeaponLayer* panel = weapon();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subCode);
        // Read anew for each row, because the rows before may have changed the balance. The lambda
        // of sub-code 9 refers to this variable and so compares with the cash just before its own
        // run.
        cash = Player::getCoins();
        resume(panel, GiftSuperLayer::GIFT_REQ_WEAPON, c.subCode);
        EXPECT_TRUE(c.made());
    }
    // Sub-code 2: the unlock of the gun shown.
    panel->showGun(1);
    resume(panel, GiftSuperLayer::GIFT_REQ_WEAPON, 2);
    EXPECT_TRUE(GunData::hasGunBuyed(GUN_PISTOL));
}

TEST_F(OfferResumeTest, TheLoadoutsPurchasesBySubCode) {
    // The order of the rows counts: sub-code 9 expects 5000 - 2 - 1900 - 100 - 12 = 2986 diamonds,
    // which is what the rows above it leave when it buys nothing itself.
    const struct {
        int subCode;
        std::function<bool()> made;
    } cases[] = {
        {0, [] { return GameData::getSelectedGunOne()->getOverheatPercent() == 0.f; }},
        {1, [] { return Player::getArmorLevel() == 2; }},
        {2, [] { return Player::getArmor() == Player::getMaxArmor(); }},
        {3, [] { return Player::getBuffCount(0) == 1; }},
        {4, [] { return Player::isSecondGunUnlocked(); }},
        {5, [] { return Player::getEquipUnlockCount() == 1; }},
        {9, [] { return Player::getDiamonds() == 5000 - 2 - 1900 - 100 - 12; }},
    };
    EquipLayer* screen = loadout();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subCode);
        // Without a low value set here, the check against the maximum could pass on armour that
        // was already full.
        if (c.subCode == 2) Player::setArmor(10);
        resume(screen, GiftSuperLayer::GIFT_REQ_EQUIP, c.subCode);
        EXPECT_TRUE(c.made());
    }
}

TEST_F(OfferResumeTest, TheWeaponEquipDialogsSlotTwo) {
    WeaponLayer* panel = weapon();
    panel->showGun(0);
    hub()->showWeaponEquip(1);
    settle();
    WeaponEquipLayer* dialog = hub()->getWeaponEquipLayer();
    ASSERT_NE(dialog, nullptr);
    // The purchase takes the dialog off the hub, so the pointer is not used after this and the
    // checks ask the hub and the player instead.
    resume(dialog, GiftSuperLayer::GIFT_REQ_WEAPON_EQUIP, 0);
    EXPECT_TRUE(Player::isSecondGunUnlocked());
    ASSERT_NE(GameData::getSelectedGunTwo(), nullptr);
    EXPECT_EQ(hub()->getWeaponEquipLayer(), nullptr);
    EXPECT_FALSE(hub()->isSwitching());
}

}  // namespace
