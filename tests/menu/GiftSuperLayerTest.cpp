#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "battle/GameBuyLayer.h"
#include "data/IAPData.h"
#include "data/Player.h"
#include "engine/base/RefPtr.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/ui/MenuItem.h"
#include "frame/Screen.h"
#include "frame/UILayerManager.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/BackgroundLayer.h"
#include "menu/BuyDialogLayer.h"
#include "menu/GiftSuperLayer.h"
#include "menu/JumpToShopBox.h"
#include "menu/LotteryLayer.h"
#include "menu/ShopExtraLayer.h"
#include "menu/ShopItemLayer.h"
#include "menu/ShopLayer.h"
#include "net/IAPManager.h"
#include "net/PendingPurchases.h"

namespace {

class GiftSuperLayerTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        ASSERT_NE(openHub(), nullptr);
    }
    // An offer on the hub as the weapon panel puts one there, popped in.
    GiftSuperLayer* offer(int type, engine::Ref* requester = nullptr, int kind = 0,
                          engine::Ref* argument = nullptr, int subCode = 0) {
        GiftSuperLayer* popup = GiftSuperLayer::create();
        popup->setCurType(type, requester, kind, argument, subCode);
        hub()->addChild(popup, 100);
        settle();
        return popup;
    }
    static bool shows(engine::Sprite* sprite, const char* frame) {
        return sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame));
    }
};

// The type that credits enough: the smallest pack whose catalogue amount covers the shortfall.
TEST_F(GiftSuperLayerTest, TheTypeIsTheSmallestPackWhoseAmountCoversTheShortfall) {
    const struct {
        int currency;
        int shortfall;
        int type;
    } cases[] = {
        {IAPData::CURRENCY_DIAMOND, 1, 5},    {IAPData::CURRENCY_DIAMOND, 300, 5},
        {IAPData::CURRENCY_DIAMOND, 301, 3},  {IAPData::CURRENCY_DIAMOND, 1200, 3},
        {IAPData::CURRENCY_DIAMOND, 1201, 1}, {IAPData::CURRENCY_DIAMOND, 100000, 1},
        {IAPData::CURRENCY_CASH, 1, 4},       {IAPData::CURRENCY_CASH, 150000, 4},
        {IAPData::CURRENCY_CASH, 150001, 2},  {IAPData::CURRENCY_CASH, 600000, 2},
        {IAPData::CURRENCY_CASH, 600001, 0},  {IAPData::CURRENCY_CASH, 9000000, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GiftSuperLayer::chooseType(c.currency, c.shortfall), c.type)
            << c.currency << " " << c.shortfall;
        // The chosen pack credits the shortfall unless it is beyond the largest offer.
        const int credit = IAPData::ITEM_COUNTS[GiftSuperLayer::productRow(c.type)];
        if (c.type >= 2) EXPECT_GE(credit, c.shortfall);
    }
    EXPECT_FALSE(GiftSuperLayer::isBeyondOffers(2800));
    EXPECT_TRUE(GiftSuperLayer::isBeyondOffers(2801));
}

// Each type shows what its product credits and costs, and buys that regular product.
TEST_F(GiftSuperLayerTest, EachTypeShowsAndBuysItsRegularPack) {
    const struct {
        int type;
        const char* title;
        const char* icon;
        const char* product;
        const char* amount;
        const char* introduction;
        int cash;
        int diamonds;
    } cases[] = {
        {0, "Need more cash?", "cash_03.png", "coin_1500k", "x 1500000", "Only $19.99", 1500000, 0},
        {1, "Need more diamonds?", "gold_03.png", "diamond_2800", "x 2800", "Only $19.99", 0, 2800},
        {2, "Need more cash?", "cash_02.png", "coin_600k", "x 600000", "Only $9.99", 600000, 0},
        {3, "Need more diamonds?", "gold_02.png", "diamond_1200", "x 1200", "Only $9.99", 0, 1200},
        {4, "Need more cash?", "cash_01.png", "coin_150k", "x 150000", "Only $2.99", 150000, 0},
        {5, "Need more diamonds?", "gold_01.png", "diamond_300_1", "x 300", "Only $2.99", 0, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const engine::RefPtr<GiftSuperLayer> popup(offer(c.type));
        EXPECT_EQ(popup->getCurType(), c.type);
        EXPECT_EQ(popup->getTitleLabel()->getString(), c.title);
        EXPECT_TRUE(shows(popup->getPackIcon(), c.icon));
        EXPECT_EQ(popup->getAmountLabel()->getString(), c.amount);
        EXPECT_EQ(popup->getIntroductionLabel()->getString(), c.introduction);
        EXPECT_EQ(popup->getBonusLabel()->getString(), "");
        const int cash = Player::getCoins(), diamonds = Player::getDiamonds();
        const std::size_t asked = m_store.asked().size();
        tap(popup->getBuyButton());
        m_store.awaitStore(asked + 1);
        EXPECT_EQ(m_store.asked().back(), c.product);
        EXPECT_EQ(Player::getCoins(), cash + c.cash);
        EXPECT_EQ(Player::getDiamonds(), diamonds + c.diamonds);
        settle();
        EXPECT_EQ(popup->getParent(), nullptr) << "the bought offer closed";
    }
}

TEST_F(GiftSuperLayerTest, ATypeOutsideTheTableIsTypeOne) {
    for (int type : {7, -1, 6}) {
        engine::RefPtr<GiftSuperLayer> popup(GiftSuperLayer::create());
        popup->setCurType(type);
        EXPECT_EQ(popup->getCurType(), 1) << type;
        EXPECT_EQ(popup->getAmountLabel()->getString(), "x 2800");
    }
}

// The cover spans the whole scaled design size, so on a wide screen no touch passes beside it.
TEST_F(GiftSuperLayerTest, TheCoverSpansTheWholeScreen) {
    engine::RefPtr<GiftSuperLayer> popup(GiftSuperLayer::create());
    const Screen* screen = Screen::getCurrentScreen();
    EXPECT_EQ(popup->getContentSize(),
              engine::Size(screen->getScaledDesignedWidth(), screen->getScaledDesignedHeight()));
    EXPECT_EQ(popup->getOpacity(), 0);
}

TEST_F(GiftSuperLayerTest, TheCoverSpansAWideScreenToo) {
    // A second hub on a screen wider than the design (the fixture's hub stays as it is).
    useScreen(1280.f, 720.f);
    engine::RefPtr<GiftSuperLayer> popup(GiftSuperLayer::create());
    EXPECT_GT(popup->getContentSize().width, 1024.f);
    EXPECT_FLOAT_EQ(popup->getContentSize().width, Screen::getCurrentScreen()->getScaledDesignedWidth());
}

// The waiting requester: set by the buy button, given up by a cancelled purchase, by the close
// and by the popup's end; a later purchase then resumes nothing.
TEST_F(GiftSuperLayerTest, TheWaitingOfferIsSetByBuyAndClearedByCancelCloseAndDestruction) {
    engine::RefPtr<LotteryLayer> wheel(LotteryLayer::create());
    m_store.start("cancel");
    const engine::RefPtr<GiftSuperLayer> popup(offer(5, wheel.get(), GiftSuperLayer::GIFT_REQ_LOTTERY));
    tap(popup->getBuyButton());
    EXPECT_EQ(IAPManager::m_pSender, popup.get());
    m_store.awaitStore(1);
    EXPECT_EQ(IAPManager::m_pSender, nullptr);
    EXPECT_EQ(popup->getParent(), hub()) << "a cancelled purchase leaves the popup open";
    EXPECT_EQ(Player::getDiamonds(), Player::COIN_DEFAULT);

    // Closed after the cancel; then a pack bought in the store: credited, nothing resumed.
    IAPManager::m_pSender = popup.get();
    tap(popup->getCloseButton());
    EXPECT_EQ(IAPManager::m_pSender, nullptr);
    settle();
    EXPECT_EQ(popup->getParent(), nullptr);
    m_store.start("complete");
    m_store.buy("diamond_300_1");
    EXPECT_EQ(Player::getDiamonds(), Player::COIN_DEFAULT + 300);
    EXPECT_FALSE(wheel->isSpinning());

    // Gone while it waits: the destruction gives it up.
    GiftSuperLayer* gone = offer(5, wheel.get(), GiftSuperLayer::GIFT_REQ_LOTTERY);
    IAPManager::m_pSender = gone;
    gone->removeFromParent();
    frame();
    UILayerManager::getInstance()->clearRemovedLayers();
    EXPECT_EQ(IAPManager::m_pSender, nullptr);
}

// One real-money purchase at a time: while the store has not answered, the buy button shows
// pressed and starts nothing; the answer frees it.
TEST_F(GiftSuperLayerTest, ASecondTapWhileTheStoreHasNotAnsweredStartsNothing) {
    m_store.start("");
    GiftSuperLayer* popup = offer(4);
    engine::MenuItem* buy = popup->getBuyButton();
    const float scale = buy->getScale();
    tap(buy);
    frame();
    EXPECT_FLOAT_EQ(buy->getScale(), scale * ScaleMenuItemSprite::PRESSED_SCALE);
    EXPECT_FALSE(buy->isEnabled());
    popup->buyCallback(buy);
    tap(buy);
    EXPECT_EQ(PendingPurchases::count("coin_150k"), 1);
    // Another offer opened meanwhile shows pressed from the start.
    GiftSuperLayer* second = offer(5);
    EXPECT_FALSE(second->getBuyButton()->isEnabled());
    second->buyCallback(second->getBuyButton());
    EXPECT_EQ(PendingPurchases::count("diamond_300_1"), 0);

    IAPManager::getInstance()->cancelBuy("coin_150k");
    frame();
    EXPECT_TRUE(buy->isEnabled());
    EXPECT_FLOAT_EQ(buy->getScale(), scale);
}

// What a bought pack resumes, by the requester's kind; an unknown kind or sub-code resumes
// nothing and the popup still closes.
TEST_F(GiftSuperLayerTest, TheBoughtPackResumesTheRequestersPurchase) {
    engine::RefPtr<ShopExtraLayer> extra(ShopExtraLayer::create());
    engine::RefPtr<ShopItemLayer> item(ShopItemLayer::create());
    engine::RefPtr<LotteryLayer> wheel(LotteryLayer::create());
    engine::RefPtr<engine::Node> button(engine::Node::create());

    // The store's tabs pay again for what they had selected: buff 0 (1900), pack 0 (450).
    setDiamonds(1900 + 450);
    offer(5, extra.get(), GiftSuperLayer::GIFT_REQ_SHOP_EXTRA)->buyFromParentDirectory();
    EXPECT_EQ(Player::getBuffCount(0), 1);
    EXPECT_EQ(Player::getDiamonds(), 450);
    offer(5, item.get(), GiftSuperLayer::GIFT_REQ_SHOP_ITEM)->buyFromParentDirectory();
    EXPECT_EQ(Player::getAidCount(), 2 + 10);
    EXPECT_EQ(Player::getDiamonds(), 0);
    offer(5, wheel.get(), GiftSuperLayer::GIFT_REQ_LOTTERY, button.get())->buyFromParentDirectory();
    EXPECT_TRUE(wheel->isSpinning());

    // The battle's kit purchase: re-run only with its button. Made with the diamonds for a kit, so
    // it asks the store for nothing on its own.
    setDiamonds(200);
    engine::RefPtr<GameBuyLayer> battleBuy(GameBuyLayer::create(nullptr, 0));
    offer(5, battleBuy.get(), GiftSuperLayer::GIFT_REQ_GAME_BUY)->buyFromParentDirectory();
    EXPECT_EQ(Player::getAidCount(), 12);
    offer(5, battleBuy.get(), GiftSuperLayer::GIFT_REQ_GAME_BUY, button.get())->buyFromParentDirectory();
    EXPECT_EQ(Player::getAidCount(), 12 + GameBuyLayer::PACK_AMOUNT);

    // The pack dialog's pack, given as the argument.
    ASSERT_TRUE(hub()->showBuyDialog(9));
    settle();
    BuyDialogLayer* packs = hub()->getBuyDialog();
    setDiamonds(100);
    offer(5, packs, GiftSuperLayer::GIFT_REQ_BUY_DIALOG, packs->getPackButton(1))->buyFromParentDirectory();
    EXPECT_EQ(Player::getGrenadeCount(), 2 + 10 + 3);
    EXPECT_EQ(Player::getDiamonds(), 100 - 65);
    settle();

    // Kinds and sub-codes no requester has: nothing, and the popup closes.
    setDiamonds(1000);
    for (int kind : {0, 3, 99}) {
        const engine::RefPtr<GiftSuperLayer> popup(offer(5, item.get(), kind));
        popup->buyFromParentDirectory();
        settle();
        EXPECT_EQ(popup->getParent(), nullptr);
    }
    EXPECT_EQ(Player::getDiamonds(), 1000);
}

TEST_F(GiftSuperLayerTest, BackClosesTheOfferAndIsConsumed) {
    const engine::RefPtr<GiftSuperLayer> popup(offer(3));
    const int panel = hub()->getPanel();
    backKey();
    EXPECT_TRUE(popup->isClosing());
    settle();
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(hub()->getPanel(), panel);
}

}  // namespace

namespace {

// The box the store's Extra tab opens for a shortfall beyond every offer: OK leads to the bank
// tab; its close finds the Extra tab by its tags, so a tab the bank replaced is never reached.
TEST_F(GiftSuperLayerTest, TheBoxBeyondTheOffersLeadsToTheBankAndFindsTheTabByItsTag) {
    hub()->switchToShop(false, false);
    settle();
    ShopLayer* shop = hub()->getShopLayer();
    ASSERT_NE(shop, nullptr);
    shop->extraCallback(nullptr);
    ShopExtraLayer* extra = shop->getExtraLayer();
    ASSERT_NE(extra, nullptr);
    extra->disableListTouch();

    const engine::RefPtr<JumpToShopBox> box(JumpToShopBox::create());
    box->setContentText("Far too short", extra, JumpToShopBox::KIND_SHOP_EXTRA, nullptr);
    EXPECT_EQ(box->getTextLabel()->getString(), "Far too short");
    EXPECT_FLOAT_EQ(box->getTextLabel()->getScale(), JumpToShopBox::TEXT_SCALE);
    hub()->addChild(box.get(), 100);
    frame();
    tap(box->getCloseButton());
    settle();
    EXPECT_TRUE(extra->isListTouchEnabled());
    EXPECT_EQ(box->getParent(), nullptr);

    // OK: the bank tab, which takes the Extra tab away; the close reaches no tab.
    const engine::RefPtr<JumpToShopBox> again(JumpToShopBox::create());
    again->setContentText("Far too short", extra, JumpToShopBox::KIND_SHOP_EXTRA, nullptr);
    hub()->addChild(again.get(), 100);
    frame();
    tap(again->getOkButton());
    EXPECT_EQ(shop->getCurrentTab(), ShopLayer::SHOP_BANK);
    EXPECT_EQ(shop->getChildByTag(GiftSuperLayer::SHOP_EXTRA_TAG), nullptr);
    settle();
    EXPECT_EQ(again->getParent(), nullptr);
}

}  // namespace
