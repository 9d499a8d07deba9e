#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "StoreFixture.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "data/SaveStore.h"
#include "engine/base/RefPtr.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "frame/Preferences.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/BackgroundLayer.h"
#include "menu/ConfirmDialogLayer.h"
#include "menu/GiftSuperLayer.h"
#include "menu/ShopBankLayer.h"
#include "menu/ShopItemLayer.h"
#include "menu/ShopLayer.h"
#include "menu/ShopVipLayer.h"
#include "menu/TopLayer.h"
#include "menu/WeaponLayer.h"
#include "net/IAPManager.h"
#include "net/PendingPurchases.h"
#include "net/platform/ActivityNatives.h"
#include "net/platform/NativeCallQueue.h"

namespace {

// Purchases from the store page, answered by the desktop store from its own thread and handed
// to the game in the frame's hand-over, as on the desktop.
class StorePurchaseTest : public StoreFixture {
protected:
    // The offer on the hub that is not closing, or null.
    GiftSuperLayer* openOffer() const {
        for (engine::Node* child : hub()->getChildren())
            if (auto* offer = dynamic_cast<GiftSuperLayer*>(child); offer && !offer->isClosing())
                return offer;
        return nullptr;
    }
    // Pack 0 (450 diamonds) on the Item tab, confirmed: short of diamonds, the offer pops in.
    GiftSuperLayer* askForPackZero(ShopItemLayer* item) {
        tapRow(item, 7);
        settle();
        ConfirmDialogLayer* dialog = hub()->getConfirmDialog();
        if (!dialog) return nullptr;
        tap(dialog->getOkButton());
        return openOffer();
    }
    std::string diamondsShown() const { return hub()->getTopLayer()->getDiamondLabel()->getString(); }
};

// Short of diamonds for a pack: the offer of the pack that covers the shortfall; bought in the
// store, its diamonds are credited, the pack is bought with them, the offer closes and the list
// comes back on.
TEST_F(StorePurchaseTest, AnItemShortfallIsBoughtThroughTheOfferAndThePackFollows) {
    setDiamonds(235);
    ShopLayer* shop = openStore(false);
    ASSERT_NE(shop, nullptr);
    ShopItemLayer* item = shop->getItemLayer();
    const engine::RefPtr<GiftSuperLayer> offer(askForPackZero(item));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getZOrder(), 100);
    EXPECT_EQ(offer->getKind(), GiftSuperLayer::GIFT_REQ_SHOP_ITEM);
    EXPECT_EQ(offer->getCurType(), 5) << "215 short";
    EXPECT_EQ(offer->getAmountLabel()->getString(), "x 300");
    EXPECT_EQ(offer->getIntroductionLabel()->getString(), "Only $2.99");
    EXPECT_EQ(Player::getDiamonds(), 235) << "a refusal charges nothing";
    EXPECT_FALSE(item->isListTouchEnabled());
    EXPECT_TRUE(item->isOfferOpening());
    EXPECT_EQ(offer->getOpacity(), 0);
    settle();
    EXPECT_FALSE(item->isOfferOpening());
    EXPECT_EQ(offer->getOpacity(), ShopTabLayer::OFFER_COVER_OPACITY);

    tap(offer->getBuyButton());
    m_store.awaitStore(1);
    EXPECT_EQ(m_store.asked().back(), "diamond_300_1");
    EXPECT_EQ(Player::getDiamonds(), 235 + 300 - 450);
    EXPECT_EQ(Player::getAidCount(), 2 + 10);
    EXPECT_EQ(Player::getGrenadeCount(), 2 + 10);
    EXPECT_EQ(item->getAidLabel()->getString(), "x12");
    EXPECT_EQ(Player::getPaidDiamond(), 300);
    EXPECT_TRUE(Player::isPaid());
    EXPECT_EQ(IAPManager::m_pSender, nullptr);
    EXPECT_TRUE(offer->isClosing());
    settle();
    EXPECT_EQ(offer->getParent(), nullptr);
    EXPECT_EQ(openOffer(), nullptr);
    EXPECT_TRUE(item->isListTouchEnabled());
    EXPECT_EQ(diamondsShown(), "85");
    std::vector<std::string> sent;
    for (std::size_t k = 1; k <= 3; ++k)
        sent.push_back(event(k)["cmd"].get<std::string>());
    EXPECT_EQ(sent, (std::vector<std::string>{"pay", "buy_aid", "buy_grenade"}));
}

// A cancelled store purchase leaves the offer up and the balance as it was; once the offer is
// closed, a pack bought on the Bank tab is credited and resumes nothing.
TEST_F(StorePurchaseTest, ACancelledOfferCreditsNothingAndALaterBankPackResumesNothing) {
    m_store.start("cancel");
    setDiamonds(235);
    ShopLayer* shop = openStore(false);
    ASSERT_NE(shop, nullptr);
    ShopItemLayer* item = shop->getItemLayer();
    const engine::RefPtr<GiftSuperLayer> offer(askForPackZero(item));
    ASSERT_NE(offer, nullptr);
    settle();
    tap(offer->getBuyButton());
    m_store.awaitStore(1);
    settle();
    EXPECT_EQ(offer->getParent(), hub());
    EXPECT_FALSE(offer->isClosing());
    EXPECT_TRUE(offer->getBuyButton()->isEnabled()) << "the answer frees the button";
    EXPECT_EQ(Player::getDiamonds(), 235);
    EXPECT_EQ(PendingPurchases::count("diamond_300_1"), 0);
    EXPECT_FALSE(item->isListTouchEnabled());

    backKey();
    settle();
    EXPECT_EQ(offer->getParent(), nullptr);
    EXPECT_TRUE(item->isListTouchEnabled());

    m_store.start("complete");
    tap(shop->getTabButton(ShopLayer::SHOP_BANK));
    settle();
    tapRow(shop->getBankLayer(), 4);
    m_store.awaitStore(2);
    EXPECT_EQ(m_store.asked().back(), "diamond_300_1");
    EXPECT_EQ(Player::getDiamonds(), 235 + 300);
    EXPECT_EQ(Player::getAidCount(), 2) << "pack 0 was not bought";
}

// During the special offer a Bank row buys its pack's special id, which credits twice the
// amount; the hub shows the balance, and the page drops the ad-free badges of a first payment.
TEST_F(StorePurchaseTest, ABankRowDuringTheSpecialOfferBuysTheSpecialIdForTwiceTheAmount) {
    startSpecialOffer();
    ShopLayer* shop = openStore(true);
    ASSERT_NE(shop, nullptr);
    ShopBankLayer* bank = shop->getBankLayer();
    tapRow(bank, 4);
    m_store.awaitStore(1);
    EXPECT_EQ(m_store.asked().back(), "diamond_300_sp");
    EXPECT_EQ(Player::getDiamonds(), Player::COIN_DEFAULT + 600);
    EXPECT_EQ(Player::getPaidDiamond(), 600);
    EXPECT_NE(findSprite(bank->getRowLine(4), "ADFree.png"), nullptr);
    frame();
    EXPECT_EQ(findSprite(bank->getRowLine(4), "ADFree.png"), nullptr) << "the next frame";
    settle();
    EXPECT_EQ(diamondsShown(), std::to_string(Player::COIN_DEFAULT + 600));

    // The cash packs too.
    tapRow(bank, 1);
    m_store.awaitStore(2);
    EXPECT_EQ(m_store.asked().back(), "coin_600k_sp");
    EXPECT_EQ(Player::getCoins(), Player::CASH_DEFAULT + 1200000);
}

// One real-money purchase at a time: while the store has not answered, the rows' buy buttons
// show pressed and another row (or a VIP tier) starts nothing; the answer frees them.
TEST_F(StorePurchaseTest, WhileTheStoreHasNotAnsweredNoSecondPurchaseStarts) {
    m_store.start("");
    ShopLayer* shop = openStore(true);
    ASSERT_NE(shop, nullptr);
    ShopBankLayer* bank = shop->getBankLayer();
    tapRow(bank, 4);
    EXPECT_EQ(PendingPurchases::count("diamond_300_1"), 1);
    frame();
    EXPECT_FLOAT_EQ(bank->getRowBuyButton(4)->getScale(), ScaleMenuItemSprite::PRESSED_SCALE);
    tapRow(bank, 5);
    EXPECT_FLOAT_EQ(bank->getRowBuyButton(5)->getScale(), ScaleMenuItemSprite::PRESSED_SCALE)
        << "a row scrolled into sight shows pressed too";
    tapRow(bank, 7);
    EXPECT_EQ(PendingPurchases::count("diamond_1200"), 0);
    EXPECT_EQ(PendingPurchases::count("diamond_8000"), 0);

    tap(shop->getTabButton(ShopLayer::SHOP_VIP));
    settle();
    EXPECT_FLOAT_EQ(shop->getVipLayer()->getBuyButton(1)->getScale(), ScaleMenuItemSprite::PRESSED_SCALE);
    tap(shop->getVipLayer()->getBuyButton(1));
    EXPECT_EQ(PendingPurchases::count("vip1"), 0);

    IAPManager::getInstance()->cancelBuy("diamond_300_1");
    tap(shop->getTabButton(ShopLayer::SHOP_BANK));
    settle();
    bank = shop->getBankLayer();
    EXPECT_FLOAT_EQ(bank->getRowBuyButton(7)->getScale(), 1.f);
    tapRow(bank, 7);
    EXPECT_EQ(PendingPurchases::count("diamond_8000"), 1);
}

// A bought VIP tier sets the level; the hub's refresh then hides the buttons of every tier up to
// it and shows its badge.
TEST_F(StorePurchaseTest, ABoughtVipTierHidesItsButtonsAfterTheHubsRefresh) {
    ShopLayer* shop = openStore(false);
    ASSERT_NE(shop, nullptr);
    tap(shop->getTabButton(ShopLayer::SHOP_VIP));
    settle();
    ShopVipLayer* vip = shop->getVipLayer();
    tap(vip->getBuyButton(2));
    m_store.awaitStore(1);
    EXPECT_EQ(m_store.asked().back(), "vip2");
    EXPECT_EQ(Player::getVipLevel(), 2);
    EXPECT_TRUE(vip->getBuyButton(2)->isVisible()) << "until the hub refreshes";
    settle();
    EXPECT_FALSE(vip->getBuyButton(1)->isVisible());
    EXPECT_FALSE(vip->getBuyButton(2)->isVisible());
    EXPECT_TRUE(vip->getBuyButton(3)->isVisible());
    EXPECT_TRUE(shows(vip->getLevelBadge(), "vip_2.png"));
}

// A purchase the store completes only after a restart of the game is credited once, and the page
// then shows the rows of a player who has paid.
TEST_F(StorePurchaseTest, APurchaseStartedBeforeARestartIsCreditedOnceAfterIt) {
    m_store.start("");
    ShopLayer* shop = openStore(true);
    ASSERT_NE(shop, nullptr);
    tapRow(shop->getBankLayer(), 0);
    EXPECT_EQ(PendingPurchases::count("coin_150k"), 1);

    // The next run: the store delivers what it still holds, twice.
    m_store.start("complete");
    reloadProfile();
    std::thread java([] {
        ActivityNatives::onBuy("coin_150k");
        ActivityNatives::onBuy("coin_150k");
    });
    java.join();
    frame();
    EXPECT_EQ(Player::getCoins(), Player::CASH_DEFAULT + 150000);
    EXPECT_EQ(PendingPurchases::count("coin_150k"), 0);
    EXPECT_TRUE(logged("delivery of coin_150k refused"));
    frame();
    EXPECT_EQ(findSprite(shop->getBankLayer()->getRowLine(0), "ADFree.png"), nullptr);
}

// The weapon panel short of cash for cooling: the offer's pack bought in the store, the gun is
// cooled at the price the dialog showed, the offer closes and the gun list is on.
TEST_F(StorePurchaseTest, ACoolingShortfallOnTheWeaponPanelIsBoughtThroughTheOffer) {
    Preferences::getInstance()->setFloatForKey(SaveStore::key(SaveKeys::GUN_OVERHEAT_N, 1), 80.f);
    SaveStore::setTime(SaveStore::key(SaveKeys::GUN_OVERHEAT_TIME_N, 1), m_wallNow);
    setCash(0);
    reloadProfile();
    ASSERT_NE(openHub(), nullptr);
    hub()->switchToWeapon(0);
    settle();
    WeaponLayer* weapon = hub()->getWeaponLayer();
    ASSERT_NE(weapon, nullptr);
    tap(weapon->getCoolingButton());
    ASSERT_NE(hub()->getConfirmDialog(), nullptr);
    const int price = std::stoi(hub()->getConfirmDialog()->getPriceLabel()->getString());
    settle();
    tap(hub()->getConfirmDialog()->getOkButton());
    const engine::RefPtr<GiftSuperLayer> offer(weapon->getOffer());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getSubCode(), 0);
    EXPECT_EQ(offer->getCurType(), 4);
    settle();
    tap(offer->getBuyButton());
    m_store.awaitStore(1);
    EXPECT_EQ(m_store.asked().back(), "coin_150k");
    EXPECT_EQ(Player::getCoins(), 150000 - price);
    EXPECT_FLOAT_EQ(Preferences::getInstance()->getFloatForKey("prefs_key_gun_overheat_1", -1.f), 0.f);
    settle();
    EXPECT_EQ(offer->getParent(), nullptr);
    EXPECT_TRUE(weapon->isGunListTouchEnabled());
}

}  // namespace
