/*
 * Drives the armoury panel inside a live hub and compares what it shows with the gun data, the
 * player's balances and the saved preferences. A test typically writes saved state, calls
 * reloadProfile() so that the profile picks it up, then opens the panel and taps real buttons or
 * calls the panel's callbacks. Guns are stored by id but shown by list index, and the id is the
 * index plus one. Panels, dialogs and offers move in and out over several frames, so settle()
 * separates what must hold at once from what holds when the movement has ended. The hub, Player,
 * GameData and Preferences are shared by the steps of a test, so the order of those steps matters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "MenuFixture.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "data/SaveStore.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableView.h"
#include "frame/Preferences.h"
#include "frame/Screen.h"
#include "frame/SoundID.h"
#include "gun/UIGun.h"
#include "menu/BackgroundLayer.h"
#include "menu/ConfirmDialogLayer.h"
#include "menu/GiftSuperLayer.h"
#include "menu/HubPanel.h"
#include "menu/MenuWidgets.h"
#include "menu/ShopBankLayer.h"
#include "menu/ShopLayer.h"
#include "menu/WeaponEquipLayer.h"
#include "menu/WeaponLayer.h"
#include "menu/guide/GuideBaseLayer.h"
#include "menu/guide/RestrictLayer.h"

namespace {

class WeaponPanelTest : public MenuFixture {
protected:
    // The hub on a screen of that size, the armoury slid in on the gun.
    WeaponLayer* open(int gunIndex, float width = 1024.f, float height = 614.f) {
        // The size counts for a new hub alone: with a hub already up, width and height are
        // ignored. A test that needs another screen has to drop the hub first.
        if (!hub()) {
            useScreen(width, height);
            if (!openHub()) return nullptr;
        }
        hub()->switchToWeapon(gunIndex);
        settle();
        // Drops the sounds made on the way in, so that the next takeSounds() returns just what the
        // test itself caused.
        takeSounds();
        return hub()->getWeaponLayer();
    }
    // The store's Bank tab is up, on its diamonds (at the top) or on its cash packs.
    bool bankShown(bool diamonds) const {
        // The tab is checked before the scroll position, since both currencies share one list and
        // differ just in its offset. The comparison is exact, so the list must have been placed at
        // the offset, not be gliding towards it.
        ShopLayer* shop = hub()->getShopLayer();
        ShopBankLayer* bank = shop ? shop->getBankLayer() : nullptr;
        if (!bank || shop->getCurrentTab() != ShopLayer::SHOP_BANK) return false;
        const engine::TableView* list = bank->getList();
        const float y = diamonds ? list->minContainerOffset().y : ShopBankLayer::COINS_OFFSET_Y;
        return list->getContentOffset().y == y;
    }
    // The percentage and its time belong together: the heat left is worked out from the time
    // passed since then. Stored with m_wallNow, the percentage counts in full. The panel picks it
    // up when it is next shown or refreshed, with no reloadProfile() between.
    static void storeHeat(int gunId, float percent, int64_t at) {
        Preferences::getInstance()->setFloatForKey(SaveStore::key(SaveKeys::GUN_OVERHEAT_N, gunId), percent);
        SaveStore::setTime(SaveStore::key(SaveKeys::GUN_OVERHEAT_TIME_N, gunId), at);
    }
    // Writes the preference alone, so the callers follow it with reloadProfile() before they read
    // the gun's bullet count.
    static void storeReserve(int gunId, int bullets) {
        Preferences::getInstance()->setIntForKey(SaveStore::key(SaveKeys::GUN_BULLET_N, gunId), bullets);
    }
    // The tuning data's guns with one value changed, as another data version would have them.
    static void changeGunTable(int gunId, const char* key, int value) {
        // The change is made to the parsed copy in memory; the data file on disk stays as it is.
        std::ifstream in(std::string(BC_SOURCE_DIR) + "/resources/data/game.json");
        JsonNode root = JsonNode::parse(in);
        JsonNode weapons = root["weapon"];
        weapons[std::to_string(gunId)][key] = value;
        GunData::initFromJson(weapons, false);
    }
    void TearDown() override {
        // The gun table is static and outlives the fixture, so a table altered by changeGunTable()
        // would reach the next test. The data is set up again after each test, whether it changed
        // the table or not.
        GameData::useJsonInit();
        MenuFixture::TearDown();
    }
    // The left edge in the parent's coordinates, with anchor and scale taken into account, so
    // labels of different lengths can be compared by where they begin.
    static float minX(engine::Node* node) { return node->boundingBox().getMinX(); }
};

// Gun 3 serves four of the five rows to show what moves each button. Below level 4 it costs 30
// diamonds and shows the note; at level 4 it costs 6000 cash, the note goes, and the upgrade
// button appears but is disabled. At gun level 3 the upgrade gives way to the max note.
TEST_F(WeaponPanelTest, TheButtonsFollowTheGunsStateAndThePlayersLevel) {
    const struct {
        const char* name;
        int level;  // the player's
        int gun;    // id
        bool owned;
        int gunLevel;
        bool equip, note, ammo, upgrade, upgradeEnabled, max, unlock, gold, cash;
        const char* price;
        const char* unlockNote;  // null: hidden
    } cases[] = {
        {"owned", 1, 3, true, 1, true, false, true, true, true, false, false, false, false, "", nullptr},
        {"equipped", 1, 1, true, 0, false, true, true, true, true, false, false, false, false, "", nullptr},
        {"at level 3", 1, 3, true, 3, true, false, true, false, false, true, false, false, false, "",
         nullptr},
        {"for diamonds", 1, 3, false, 0, false, false, false, false, false, false, true, true, false, "30",
         "Unlocks at level 4"},
        {"for cash", 4, 3, false, 0, false, false, false, true, false, false, true, false, true, "6000",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setLevel(c.level);
        storeGun(c.gun, c.owned, c.gunLevel);
        reloadProfile();
        // The first case builds the hub and the later ones reuse it, so each case has to leave the
        // panel again at its end.
        WeaponLayer* weapon = open(c.gun - 1);
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(weapon->getCurrentIndex(), c.gun - 1);
        EXPECT_EQ(weapon->getEquipButton()->isVisible(), c.equip);
        EXPECT_EQ(weapon->getEquippedNote()->isVisible(), c.note);
        EXPECT_EQ(weapon->getAmmoButton()->isVisible(), c.ammo);
        EXPECT_EQ(weapon->getUpgradeButton()->isVisible(), c.upgrade);
        if (c.upgrade) EXPECT_EQ(weapon->getUpgradeButton()->isEnabled(), c.upgradeEnabled);
        EXPECT_EQ(weapon->getMaxNote()->isVisible(), c.max);
        EXPECT_EQ(weapon->getUnlockButton()->isVisible(), c.unlock);
        // The currency icons and the price are compared just for a visible unlock button; in the
        // other rows those columns are fillers.
        if (c.unlock) {
            EXPECT_EQ(weapon->getUnlockGold()->isVisible(), c.gold);
            EXPECT_EQ(weapon->getUnlockCash()->isVisible(), c.cash);
            EXPECT_EQ(weapon->getUnlockPrice()->getString(), c.price);
        }
        EXPECT_EQ(weapon->getUnlockNote()->isVisible(), c.unlockNote != nullptr);
        if (c.unlockNote) EXPECT_EQ(weapon->getUnlockNote()->getString(), c.unlockNote);
        EXPECT_EQ(weapon->getNameLabel()->getString(),
                  GunData::create(static_cast<GUN_ID>(c.gun))->getGunName());
        backKey();
        settle();
        // Puts the gun back to its starting state, where gun 1 is owned and the others used here
        // are not, so that no case inherits the one before.
        storeGun(c.gun, c.gun == 1, 0);
    }
}

// A gun sold from a level no player reaches keeps its note hidden.
TEST_F(WeaponPanelTest, AnUnlockLevelAbove900KeepsTheNoteHidden) {
    // Has to come before open(), which shows the gun from the table. The player is far below level
    // 950, so the gun is still sold for diamonds, and it is the note alone that differs from an
    // ordinary locked gun.
    changeGunTable(4, "unlock_level", 950);
    WeaponLayer* weapon = open(3);
    EXPECT_TRUE(weapon->getUnlockGold()->isVisible());
    EXPECT_FALSE(weapon->getUnlockNote()->isVisible());
}

TEST_F(WeaponPanelTest, ThePriceLabelsMakeRoomForLongPrices) {
    // Gun 12 is sold for 100000 cash from level 30; at level 2 it upgrades for 120000.
    setLevel(30);
    reloadProfile();
    WeaponLayer* weapon = open(11);
    EXPECT_EQ(weapon->getUnlockPrice()->getString(), "100000");
    // Six digits move the icon left to 25 and the price to 60, against 30 and 70 for a shorter
    // cash price. The upgrade button has its own pair for six digits, 22 and 62.
    EXPECT_NEAR(minX(weapon->getUnlockCash()), 25.f, 0.01f);
    EXPECT_NEAR(minX(weapon->getUnlockPrice()), 60.f, 0.01f);
    backKey();
    settle();
    storeGun(12, true, 2);
    // Gun 2 must not be owned, because showGun(1) below reads its unlock price. At level 30 that
    // price is in cash.
    storeGun(2, false, 0);
    reloadProfile();
    weapon = open(11);
    EXPECT_EQ(weapon->getUpgradePrice()->getString(), "120000");
    EXPECT_NEAR(minX(weapon->getUpgradeCash()), 22.f, 0.01f);
    EXPECT_NEAR(minX(weapon->getUpgradePrice()), 62.f, 0.01f);
    // Five digits or fewer: (30, 75); a cash unlock under six digits: (30, 70).
    weapon->showGun(2);
    EXPECT_EQ(weapon->getUpgradePrice()->getString(), "3000");
    EXPECT_NEAR(minX(weapon->getUpgradeCash()), 30.f, 0.01f);
    EXPECT_NEAR(minX(weapon->getUpgradePrice()), 75.f, 0.01f);
    weapon->showGun(1);
    EXPECT_EQ(weapon->getUnlockPrice()->getString(), "3000");
    EXPECT_NEAR(minX(weapon->getUnlockCash()), 30.f, 0.01f);
    EXPECT_NEAR(minX(weapon->getUnlockPrice()), 70.f, 0.01f);
}

// Each stat bar shows the current level's stars and, beyond them, the next level's.
TEST_F(WeaponPanelTest, TheStatBarsShowThisLevelAndTheNext) {
    // Level 1 leaves a next level to compare with; a gun at its highest level would have none.
    storeGun(5, true, 1);
    reloadProfile();
    WeaponLayer* weapon = open(4);
    GunData* gun = weapon->getCurrentGun();
    // The order of the four values is the order of the panel's rows, as getSegment() takes the row
    // by number.
    const int now[4] = {gun->getDamageStarCount(), gun->getFatalRateStarCount(),
                        gun->getFiringRateStarCount(), gun->getReloadTimeStarCount()};
    const int next[4] = {gun->getNextDamageStarCount(), gun->getNextFatalRateStarCount(),
                         gun->getNextFiringRateStarCount(), gun->getNextReloadTimeStarCount()};
    for (int r = 0; r < WeaponLayer::STAT_ROWS; ++r) {
        // Without a gain in each row the loop below would expect no next-level star there and
        // would prove nothing about them.
        ASSERT_LT(now[r], next[r]) << r;
        for (int j = 0; j < WeaponLayer::SEGMENTS; ++j) {
            EXPECT_EQ(weapon->getSegment(r, j, false)->isVisible(), j < now[r]) << r << " " << j;
            // The two sets of segments never overlap: with 3 stars now and 5 next, segments 0 to 2
            // show in the first set and 3 and 4 in the second.
            EXPECT_EQ(weapon->getSegment(r, j, true)->isVisible(), j >= now[r] && j < next[r])
                << r << " " << j;
        }
    }
}

// The fill is 3.2 units wide per percent, so 40 gives 128 and 71 gives 227.2. At 5 percent that
// would be 16, below the least width of 28, so the sprite stays 28 wide and is scaled by 16 / 28.
// The rows at 40 and 41 stand on either side of the first change of colour.
TEST_F(WeaponPanelTest, TheOverheatFillGrowsAndChangesColour) {
    const struct {
        float percent;
        bool shown;
        float width;
        float scaleX;
        engine::Color3B colour;
    } cases[] = {
        {0.f, false, 0.f, 0.f, {}},
        {5.f, true, 28.f, 16.f / 28.f, {0, 255, 180}},
        {40.f, true, 128.f, 1.f, {0, 255, 180}},
        {41.f, true, 131.2f, 1.f, {255, 216, 33}},
        {71.f, true, 227.2f, 1.f, {239, 0, 23}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        storeHeat(1, c.percent, m_wallNow);
        WeaponLayer* weapon = open(0);
        engine::Scale9Sprite* fill = weapon->getHeatFill();
        EXPECT_EQ(fill->isVisible(), c.shown);
        EXPECT_EQ(weapon->getCoolingButton()->isEnabled(), c.shown);
        EXPECT_EQ(weapon->getCoolingButton()->getOpacity(), c.shown ? 255 : MenuWidgets::DIMMED_OPACITY);
        if (c.shown) {
            EXPECT_NEAR(fill->getContentSize().width, c.width, 0.01f);
            EXPECT_FLOAT_EQ(fill->getContentSize().height, 18.f);
            EXPECT_NEAR(fill->getScaleX(), c.scaleX, 1e-4f);
            EXPECT_EQ(fill->getColor(), c.colour);
            // The left edge stays at 2 for scaled and unscaled fills alike, so the bar grows to
            // the right.
            EXPECT_NEAR(fill->boundingBox().getMinX(), 2.f, 0.01f);
        }
        // Leaves the panel so that the next open() shows the gun afresh and reads the heat stored
        // for the next case.
        backKey();
        settle();
    }
}

// A cell is 225 wide, so index 3 scrolls to -675 and index 13 to -2925, which is also the list's
// end. Index 15 would need -3375 and is held at -2925. The thumb runs from 10 to 590 over 2920
// units of scroll, so the last 5 units would carry it past 590 and it is held there.
TEST_F(WeaponPanelTest, ShowingAGunScrollsTheListToItAndTheThumbFollows) {
    WeaponLayer* weapon = open(0);
    EXPECT_NEAR(weapon->getScrollThumb()->getPositionX(), 10.f, 0.01f);
    const struct {
        int index;
        float offset;
        float thumb;
    } cases[] = {{3, -675.f, 10.f + 580.f * 675.f / 2920.f}, {15, -2925.f, 590.f}, {13, -2925.f, 590.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const int previous = weapon->getCurrentIndex();
        weapon->showGun(c.index);
        EXPECT_EQ(weapon->getCurrentIndex(), c.index);
        EXPECT_FLOAT_EQ(weapon->getGunList()->getContentOffset().x, c.offset);
        EXPECT_NEAR(weapon->getScrollThumb()->getPositionX(), c.thumb, 0.01f);
        // The new gun is visible at once, while the old one is hidden only when the change has
        // played out, hence the settle() between the two checks.
        EXPECT_TRUE(weapon->getShowcase(c.index)->isVisible());
        settle();
        if (previous != c.index) EXPECT_FALSE(weapon->getShowcase(previous)->isVisible());
    }
    // The list's end: the thumb at 590 at most.
    weapon->getGunList()->setContentOffset(engine::Vec2(-2000.f, 0.f));
    // Here the offset is set on the list itself, without showGun(), and the thumb must still
    // follow: 10 + 580 x 2000 / 2920 is about 407.26.
    EXPECT_NEAR(weapon->getScrollThumb()->getPositionX(), 10.f + 580.f * 2000.f / 2920.f, 0.01f);
}

// The selected gun slides in to its place for its level: the M9 at level 1 at (230, 130), scale
// 0.45, its left middle from the panel's left middle; a gun that keeps its scale stays at 0.5.
TEST_F(WeaponPanelTest, TheShowcaseComesToRestAtItsPlace) {
    storeGun(1, true, 1);
    storeGun(9, true, 2);
    reloadProfile();
    // Opens on a third gun, so that showGun(0) is a real change of gun with its slide.
    WeaponLayer* weapon = open(2);
    weapon->showGun(0);
    settle();
    UIGun* m9 = weapon->getShowcase(0);
    const float middle = weapon->getContentSize().height / 2.f;
    EXPECT_FLOAT_EQ(m9->getScale(), 0.45f);
    EXPECT_TRUE(testing_support::near(m9->getPosition(), engine::Vec2(230.f, middle + 130.f)));
    weapon->showGun(8);
    settle();
    EXPECT_FLOAT_EQ(weapon->getShowcase(8)->getScale(), 0.5f);
    EXPECT_TRUE(
        testing_support::near(weapon->getShowcase(8)->getPosition(), engine::Vec2(240.f, middle + 120.f)));
}

// Held, the ammunition button buys one magazine every 10 frames and one more at the release;
// slid off it, no more. The touch is tested in world space against the button, on any screen.
TEST_F(WeaponPanelTest, AHeldAmmunitionButtonBuysEveryTenFrames) {
    const struct { float width, height; } screens[] = {{1024.f, 614.f}, {1280.f, 720.f}, {2048.f, 1536.f}};
    for (const auto& s : screens) {
        SCOPED_TRACE(std::to_string(static_cast<int>(s.width)) + "x" +
                     std::to_string(static_cast<int>(s.height)));
        // open() applies a screen size only when there is no hub, so the old one is forgotten and
        // its nodes are removed before each size.
        m_hub = nullptr;
        m_scene->removeAllChildren();
        frame();
        storeReserve(1, 0);
        // Enough cash for every magazine of the run; a shortage would open an offer in the middle
        // of a hold and upset the counts.
        setCash(100000);
        reloadProfile();
        WeaponLayer* weapon = open(0, s.width, s.height);
        ASSERT_NE(weapon, nullptr);
        GunData* gun = weapon->getCurrentGun();
        const int size = gun->getMagazineSize();
        const engine::Vec2 at = centreOf(weapon->getAmmoButton());
        // The integer division counts the repeats and the release adds one: 5 frames buy 1
        // magazine, 25 buy 2 + 1 = 3, and 40 buy 4 + 1 = 5.
        for (int held : {5, 25, 40}) {
            SCOPED_TRACE(held);
            const int before = gun->getBulletCount();
            touchDown(at.x, at.y);
            EXPECT_TRUE(weapon->isHoldingAmmo());
            frames(held);
            touchUp(at.x, at.y);
            EXPECT_FALSE(weapon->isHoldingAmmo());
            EXPECT_EQ(gun->getBulletCount(), before + (held / 10 + 1) * size);
        }
        // Slid off the button: the repeat stops, and the release elsewhere buys nothing more.
        const int before = gun->getBulletCount();
        // Twelve frames pass the tenth, so one magazine is bought before the finger leaves the
        // button. The 30 frames after it would have bought three more.
        touchDown(at.x, at.y);
        frames(12);
        touchMove(at.x, at.y + 200.f);
        EXPECT_FALSE(weapon->isHoldingAmmo());
        frames(30);
        touchUp(at.x, at.y + 200.f);
        EXPECT_EQ(gun->getBulletCount(), before + size);
        // The saved count must agree with the one in memory after the purchases, as it is what the
        // next start loads.
        EXPECT_EQ(Preferences::getInstance()->getIntForKey("prefs_key_gun_bullet_1", 0),
                  gun->getBulletCount());
        EXPECT_EQ(weapon->getReserveLabel()->getString(), std::to_string(gun->getBulletCount()));
        // The button stands over the list: its taps select no other gun.
        EXPECT_EQ(weapon->getCurrentIndex(), 0);
    }
}

TEST_F(WeaponPanelTest, AFullReserveOnlyClicks) {
    storeReserve(1, GunData::MAX_RESERVE);
    // With no cash as well, this shows that the full reserve is noticed before the price: the
    // other order would open an offer.
    setCash(0);
    reloadProfile();
    WeaponLayer* weapon = open(0);
    tap(weapon->getAmmoButton());
    EXPECT_EQ(takeSounds(), std::vector<int>{SND_CLICK});
    EXPECT_EQ(weapon->getOffer(), nullptr);
    EXPECT_EQ(Player::getCoins(), 0);
}

// Short of cash, a magazine opens the offer on the hub: the list off from then until it closes;
// bought, the magazine is bought.
TEST_F(WeaponPanelTest, ACashShortageForAmmunitionOpensAnOfferThatBuysTheMagazine) {
    storeReserve(1, 0);
    setCash(10);
    reloadProfile();
    WeaponLayer* weapon = open(0);
    tap(weapon->getAmmoButton());
    // The reference keeps the offer alive after the hub has removed it, so that its parent can
    // still be asked for at the end.
    const engine::RefPtr<GiftSuperLayer> offer(weapon->getOffer());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getParent(), hub());
    EXPECT_EQ(offer->getZOrder(), 100);
    EXPECT_EQ(offer->getKind(), GiftSuperLayer::GIFT_REQ_WEAPON);
    EXPECT_EQ(offer->getSubCode(), 3);
    EXPECT_EQ(offer->getCurType(), 4);
    EXPECT_TRUE(weapon->isOfferPending());
    EXPECT_FALSE(weapon->isGunListTouchEnabled());
    // A second shortage while it pops in opens nothing more.
    weapon->ammoCallback(nullptr);
    // The tap is dropped while isOfferPending() holds; otherwise a second offer would replace the
    // first as the panel's current one.
    EXPECT_EQ(weapon->getOffer(), offer.get());
    settle();
    // Pending covers the pop-in alone. The list has a longer lock, which lasts until the offer has
    // gone.
    EXPECT_FALSE(weapon->isOfferPending());
    EXPECT_FALSE(weapon->isGunListTouchEnabled());
    EXPECT_EQ(offer->getOpacity(), GiftSuperLayer::COVER_OPACITY);

    tap(offer->getBuyButton());
    m_store.awaitStore(1);
    // The reserve began at 0, so exactly one magazine shows that the interrupted purchase was
    // resumed once, not twice.
    EXPECT_EQ(weapon->getCurrentGun()->getBulletCount(), weapon->getCurrentGun()->getMagazineSize());
    EXPECT_FALSE(weapon->isGunListTouchEnabled()) << "until the offer has closed";
    settle();
    EXPECT_EQ(offer->getParent(), nullptr);
    EXPECT_TRUE(weapon->isGunListTouchEnabled());
}

// A resumed purchase still short opens a fresh offer while the old one closes: the list stays off
// until no offer is up.
TEST_F(WeaponPanelTest, TheListStaysOffWhileAStillShortResumeOpensTheNextOffer) {
    storeReserve(1, 0);
    setCash(0);
    reloadProfile();
    WeaponLayer* weapon = open(0);
    tap(weapon->getAmmoButton());
    settle();
    const engine::RefPtr<GiftSuperLayer> first(weapon->getOffer());
    ASSERT_NE(first, nullptr);
    first->buyFromParentDirectory();  // as if a pack were bought that did not cover it
    const engine::RefPtr<GiftSuperLayer> second(weapon->getOffer());
    // Both references are held, so the second offer cannot take the address of a freed first one
    // and pass for it.
    ASSERT_NE(second, first);
    settle();
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), hub());
    // The first offer's closing must not switch the list on while the second is still up.
    EXPECT_FALSE(weapon->isGunListTouchEnabled());
    second->closeCallback(second->getCloseButton());
    settle();
    EXPECT_TRUE(weapon->isGunListTouchEnabled());
}

// The stored heat falls with time: 300 s after the panel opened, the cooling dialog asks the
// price of the heat left, and that is what OK charges.
TEST_F(WeaponPanelTest, CoolingChargesWhatIsShown) {
    // Heat falls by 0.01 percent a second here: 80 less 300 x 0.01 leaves 77. The fill goes from
    // 256 to 77 x 3.2 = 246.4 wide.
    storeHeat(1, 80.f, m_wallNow);
    WeaponLayer* weapon = open(0);
    EXPECT_NEAR(weapon->getHeatFill()->getContentSize().width, 256.f, 0.01f);
    m_wallNow += 300;
    tap(weapon->getCoolingButton());
    ConfirmDialogLayer* dialog = hub()->getConfirmDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(weapon->isGunListTouchEnabled());
    // A second object for the same gun works out the heat from the preferences and the clock, so
    // the expected price does not come from the panel under test.
    engine::RefPtr<GunData> stored(GunData::create(GUN_M9));
    EXPECT_FLOAT_EQ(stored->getOverheatPercent(), 77.f);
    const int price = stored->getCooldownPrice();
    EXPECT_EQ(dialog->getPriceLabel()->getString(), std::to_string(price));
    // The tap redraws the bar as well, so the bar and the dialog's price speak of the same heat.
    EXPECT_NEAR(weapon->getHeatFill()->getContentSize().width, 77.f * 3.2f, 0.01f);
    const int cash = Player::getCoins();
    settle();
    tap(dialog->getOkButton());
    EXPECT_EQ(Player::getCoins(), cash - price);
    EXPECT_FALSE(weapon->getHeatFill()->isVisible());
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_FLOAT_EQ(Preferences::getInstance()->getFloatForKey("prefs_key_gun_overheat_1", -1.f), 0.f);
    EXPECT_TRUE(weapon->isGunListTouchEnabled());

    // Cancelled: the list is on again.
    storeHeat(1, 50.f, m_wallNow);
    // The last step left the gun cold and its cooling button disabled; the refresh reads the new
    // heat and makes the button usable again.
    weapon->refreshGunDisplay();
    settle();
    tap(weapon->getCoolingButton());
    ASSERT_NE(hub()->getConfirmDialog(), nullptr);
    settle();
    backKey();
    EXPECT_TRUE(weapon->isGunListTouchEnabled());
    settle();

    // Short of cash: the offer with sub-code 0, the list off until it closes.
    setCash(0);
    // Cancelling charged nothing and left the heat as it was, so the button still works for this
    // third round.
    tap(weapon->getCoolingButton());
    settle();
    tap(hub()->getConfirmDialog()->getOkButton());
    ASSERT_NE(weapon->getOffer(), nullptr);
    EXPECT_EQ(weapon->getOffer()->getSubCode(), 0);
    settle();
    EXPECT_FALSE(weapon->isGunListTouchEnabled());
    backKey();
    settle();
    EXPECT_TRUE(weapon->isGunListTouchEnabled());
}

// A new player's first magazine ends the ammunition and equip tutorials and shows the back step.
TEST_F(WeaponPanelTest, OnAFreshProfileTheFirstMagazineEndsTheTutorials) {
    Preferences::getInstance()->setBoolForKey("prefs_key_guide_ammo", false);
    Preferences::getInstance()->setBoolForKey("prefs_key_guide_equip", false);
    reloadProfile();
    ASSERT_NE(openHub(), nullptr);
    hub()->switchToWeapon(0);
    settle();
    WeaponLayer* weapon = hub()->getWeaponLayer();
    EXPECT_FALSE(weapon->isGunListTouchEnabled());
    // An explicit request is refused too, so code that switches the list on after a dialog cannot
    // break the tutorial's lock.
    weapon->enableGunListTouch();
    EXPECT_FALSE(weapon->isGunListTouchEnabled()) << "locked while the equip tutorial runs";
    // The ammunition step lets the tap through to the button.
    weapon->ammoCallback(weapon->getAmmoButton());
    EXPECT_TRUE(Player::isGuideAmmoFinished());
    EXPECT_TRUE(Player::isGuideEquipFinished());
    EXPECT_FALSE(weapon->getAmmoButton()->isEnabled());
    settle();
    ASSERT_NE(hub()->getCurrentGuide(), nullptr);
    EXPECT_EQ(hub()->getCurrentGuide()->getStepName(), "Guide09Back");
}

TEST_F(WeaponPanelTest, TheEquipButtonFillsAFreeSlotOrAsksWhichOne) {
    storeGun(3, true, 0);
    storeGun(4, true, 0);
    Preferences::getInstance()->setIntForKey("prefs_key_selected_gun_index_0", 0);
    reloadProfile();
    // Slot one is emptied in the saved index and, after the reload, in memory too, so the first
    // tap is sure to find it free.
    GameData::setSelectedGunOne(nullptr);
    WeaponLayer* weapon = open(2);
    tap(weapon->getEquipButton());
    ASSERT_NE(GameData::getSelectedGunOne(), nullptr);
    EXPECT_EQ(GameData::getSelectedGunOne()->getGunID(), 3);
    EXPECT_TRUE(weapon->getEquippedNote()->isVisible());
    // Slot one full, slot two locked: the dialog asks, the list stops.
    weapon->showGun(3);
    settle();
    tap(weapon->getEquipButton());
    EXPECT_EQ(hub()->getPanel(), PANEL_WEAPON_EQUIP);
    EXPECT_FALSE(weapon->isGunListTouchEnabled());
    settle();
    backKey();
    settle();
    EXPECT_TRUE(weapon->isGunListTouchEnabled());
    // Slot two open and empty: filled at once.
    Player::unlockSecondGun();
    // Gun 4 is still the one on show, as backing out of the dialog changed neither the selection
    // nor a slot.
    tap(weapon->getEquipButton());
    ASSERT_NE(GameData::getSelectedGunTwo(), nullptr);
    EXPECT_EQ(GameData::getSelectedGunTwo()->getGunID(), 4);
    // The slot saves the gun's id, 4, and not its list index, 3.
    EXPECT_EQ(Preferences::getInstance()->getIntForKey("prefs_key_selected_gun_index_1", 0), 4);
}

// Opened from the loadout, the equip button hands the gun back and changes no slot itself.
TEST_F(WeaponPanelTest, WaitingForAChangeTheEquipButtonReturnsTheGunToTheLoadout) {
    storeGun(6, true, 0);
    reloadProfile();
    ASSERT_NE(openHub(), nullptr);
    hub()->switchToEquip();
    settle();
    hub()->switchFromEquipToWeapon(5);
    settle();
    WeaponLayer* weapon = hub()->getWeaponLayer();
    // Without this state the same button would fill a slot or ask for one, as in the test above,
    // and the checks below would test the wrong path.
    ASSERT_TRUE(weapon->isWaitingForChange());
    EXPECT_EQ(weapon->getCurrentIndex(), 5);
    tap(weapon->getEquipButton());
    EXPECT_EQ(hub()->getPanel(), PANEL_EQUIP);
    settle();
    // The panel is gone once the slide ends, so the weapon pointer must not be used from here on.
    EXPECT_EQ(hub()->getWeaponLayer(), nullptr);
    EXPECT_EQ(GameData::getSelectedGunOne()->getGunID(), 6) << "the loadout's change, for its box 0";
}

TEST_F(WeaponPanelTest, UnlockAndUpgradePayOnTheSpotOrOpenTheStore) {
    // Gun 2 for 20 diamonds at level 1.
    setDiamonds(19);
    reloadProfile();
    WeaponLayer* weapon = open(1);
    tap(weapon->getUnlockButton());
    EXPECT_FALSE(weapon->getCurrentGun()->isUnlocked());
    EXPECT_EQ(hub()->getPanel(), PANEL_SHOP);
    EXPECT_TRUE(bankShown(true));
    settle();
    backKey();
    settle();
    // Exactly the price: with the 19 above it fixes the limit, and the balance must end at 0. The
    // hub is open, so the new balance counts without a reload.
    setDiamonds(20);
    takeSounds();
    tap(weapon->getUnlockButton());
    EXPECT_TRUE(weapon->getCurrentGun()->isUnlocked());
    EXPECT_TRUE(Preferences::getInstance()->getBoolForKey("prefs_key_gun_unlocked_2", false));
    EXPECT_EQ(Player::getDiamonds(), 0);
    // The order counts: the click comes first and the purchase sound follows. takeSounds() above
    // has already dropped those of the trip to the store.
    EXPECT_EQ(takeSounds(), (std::vector<int>{SND_CLICK, SND_GUN_UPGRADE}));
    settle();
    EXPECT_FALSE(weapon->getUnlockButton()->isVisible());
    EXPECT_TRUE(weapon->getAmmoButton()->isVisible());
    EXPECT_TRUE(weapon->getUpgradeButton()->isEnabled());
    // The unlock is event 1 and the upgrade below event 2, so the refused upgrade between them
    // sent nothing. gun_index carries the id, 2, while the list index is 1.
    JsonNode sent = event(1);
    EXPECT_EQ(sent["cmd"], "unlock_gun");
    EXPECT_EQ(sent["gun_index"], 2);
    EXPECT_EQ(sent["use_gold"], true);

    // The upgrade: 1500 cash for level 1; short of it, the bank's cash page.
    setCash(1499);
    tap(weapon->getUpgradeButton());
    EXPECT_EQ(weapon->getCurrentGun()->getLevel(), 0);
    EXPECT_TRUE(bankShown(false));
    settle();
    backKey();
    settle();
    setCash(1500);
    tap(weapon->getUpgradeButton());
    EXPECT_EQ(weapon->getCurrentGun()->getLevel(), 1);
    EXPECT_EQ(Preferences::getInstance()->getIntForKey("prefs_key_gun_level_2", 0), 1);
    EXPECT_EQ(Player::getCoins(), 0);
    // The event reports the level reached, 1, not the level 0 from which the gun was upgraded.
    sent = event(2);
    EXPECT_EQ(sent["cmd"], "upgrade_gun");
    EXPECT_EQ(sent["gun_level"], 1);
}

TEST_F(WeaponPanelTest, ACellTouchedSelectsItsGun) {
    WeaponLayer* weapon = open(0);
    engine::TableView* list = weapon->getGunList();
    // cellAtIndex() can return null, so the cell is checked before it is passed to the callback,
    // which is called directly and not through a touch.
    ASSERT_NE(list->cellAtIndex(2), nullptr);
    weapon->tableCellTouched(list, list->cellAtIndex(2));
    EXPECT_EQ(weapon->getCurrentIndex(), 2);
    EXPECT_EQ(takeSounds(), std::vector<int>{SND_CLICK});
    EXPECT_EQ(weapon->getDescriptionLabel()->getString(),
              "A bullpup rifle with a fast burst. A big step up from a pistol.");
}

}  // namespace
