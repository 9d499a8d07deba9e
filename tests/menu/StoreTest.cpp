#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "data/DiscountManager.h"
#include "data/Player.h"
#include "engine/base/RefPtr.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "frame/SoundID.h"
#include "frame/UILayerManager.h"
#include "menu/BackgroundLayer.h"
#include "menu/ConfirmDialogLayer.h"
#include "menu/GiftSuperLayer.h"
#include "menu/HubPanel.h"
#include "menu/ShopBankLayer.h"
#include "menu/ShopExtraLayer.h"
#include "menu/ShopItemLayer.h"
#include "menu/ShopLayer.h"
#include "menu/ShopVipLayer.h"
#include "menu/TopLayer.h"

namespace {

using StoreTest = StoreFixture;

// Which of the Bank row's seven bonus frames the row shows, or -1.
int bonusFrame(engine::Node* line) {
    for (int k = 0; k < ShopBankLayer::BADGE_FRAME_COUNT; ++k)
        if (StoreFixture::findSprite(line, "Images/ui/discount/discount_h_100_" + std::to_string(k) + ".png"))
            return k;
    return -1;
}

// Only the chosen tab's layer exists, under its tag; its button is disabled, so it cannot be
// chosen again, and the others are enabled.
TEST_F(StoreTest, OneTabLayerAtATimeWithItsButtonDisabled) {
    ShopLayer* shop = openStore(false);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(hub()->getChildByTag(BackgroundLayer::SHOP_TAG), shop);
    EXPECT_EQ(hub()->getPanel(), PANEL_SHOP);
    const struct {
        int tab;
        int tag;  // -1: the VIP tab has none
    } cases[] = {{ShopLayer::SHOP_ITEM, 6},
                 {ShopLayer::SHOP_EXTRA, 5},
                 {ShopLayer::SHOP_BANK, 4},
                 {ShopLayer::SHOP_VIP, -1},
                 {ShopLayer::SHOP_ITEM, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        if (shop->getCurrentTab() != c.tab) {
            tap(shop->getTabButton(c.tab));
            EXPECT_EQ(takeSounds(), std::vector<int>{SND_CLICK});
            settle();
        }
        EXPECT_EQ(shop->getCurrentTab(), c.tab);
        for (int tag : {4, 5, 6})
            EXPECT_EQ(shop->getChildByTag(tag) != nullptr, tag == c.tag) << tag;
        for (int tab = 0; tab < ShopLayer::TAB_COUNT; ++tab)
            EXPECT_EQ(shop->getTabButton(tab)->isEnabled(), tab != c.tab) << tab;
        EXPECT_EQ(shop->getVipLayer() != nullptr, c.tab == ShopLayer::SHOP_VIP);
    }
    // The current tab's button takes no tap: the same layer stays.
    ShopItemLayer* item = shop->getItemLayer();
    tap(shop->getTabButton(ShopLayer::SHOP_ITEM));
    settle();
    EXPECT_EQ(shop->getItemLayer(), item);
    EXPECT_TRUE(takeSounds().empty());
}

// Asked for the cash packs, the Bank list scrolls down to them, but only when the tab comes up:
// once it is up, it stays where the player left it.
TEST_F(StoreTest, ShowBankForCashMovesTheListOnlyWhenTheTabIsNotUp) {
    ShopLayer* shop = openStore(false);
    ASSERT_NE(shop, nullptr);
    shop->showBank(false);
    settle();
    ASSERT_NE(shop->getBankLayer(), nullptr);
    engine::TableView* list = shop->getBankLayer()->getList();
    EXPECT_FLOAT_EQ(list->getContentOffset().y, ShopBankLayer::COINS_OFFSET_Y);
    EXPECT_NE(list->cellAtIndex(1), nullptr) << "the cash packs are in sight";

    const engine::Vec2 top(0.f, list->minContainerOffset().y);
    list->setContentOffset(top);
    shop->showBank(false);
    shop->showBank(true);
    EXPECT_EQ(list->getContentOffset(), top);

    // The diamonds page opens the list at its top: the 8000-diamond pack.
    tap(shop->getTabButton(ShopLayer::SHOP_ITEM));
    settle();
    shop->showBank(true);
    list = shop->getBankLayer()->getList();
    EXPECT_FLOAT_EQ(list->getContentOffset().y, list->minContainerOffset().y);
    EXPECT_NE(list->cellAtIndex(7), nullptr);
}

// Where the tab frame sits and where a tab layer ends its slide: on a 4:3 screen the frame moves
// up to (65, 110) and the layers end at y 0, 35 in from the page's right edge.
TEST_F(StoreTest, OnAFourByThreeScreenTheFrameMovesUpAndTabsSlideToTheBottom) {
    const struct {
        float width, height;
        engine::Vec2 frame;
        float tabY;
    } cases[] = {{1024.f, 614.f, {65.f, 40.f}, 10.f}, {1024.f, 768.f, {65.f, 110.f}, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        if (hub()) {
            m_scene->removeChild(hub());
            m_hub = nullptr;
            frame();
        }
        useScreen(c.width, c.height);
        ShopLayer* shop = openStore(false);
        ASSERT_NE(shop, nullptr);
        EXPECT_FLOAT_EQ(shop->getContentSize().height, c.height - 88.f);
        EXPECT_EQ(shop->getTabFrame()->boundingBox().origin, c.frame);
        for (int tab : {ShopLayer::SHOP_ITEM, ShopLayer::SHOP_BANK}) {
            if (shop->getCurrentTab() != tab) {
                tap(shop->getTabButton(tab));
                // It starts one screen width off to the right and slides in for 0.2 s.
                EXPECT_GT(shop->getBankLayer()->boundingBox().getMinX(), shop->getContentSize().width);
                frames(6);
                EXPECT_LT(shop->getBankLayer()->boundingBox().getMaxX(),
                          shop->getContentSize().width + 1024.f);
                settle();
            }
            ShopTabLayer* layer = tab == ShopLayer::SHOP_ITEM
                                      ? static_cast<ShopTabLayer*>(shop->getItemLayer())
                                      : shop->getBankLayer();
            EXPECT_FLOAT_EQ(layer->boundingBox().getMinY(), c.tabY);
            EXPECT_FLOAT_EQ(layer->boundingBox().getMaxX(), shop->getContentSize().width - 35.f);
            EXPECT_EQ(UILayerManager::getInstance()->getTopLayer(), layer) << "on top of the stack";
        }
    }
}

// The thumb follows the list: 270 at the top, 10 at the bottom, proportional between, clamped
// while the list bounces past an end.
TEST_F(StoreTest, TheThumbRunsFromTheTopToTheBottomOfItsTrack) {
    const struct {
        float offset;  // as a fraction of the span below the top, or beyond it
        float y;
    } cases[] = {{0.f, 270.f}, {1.f, 10.f}, {0.5f, 140.f}, {0.25f, 205.f}, {-0.2f, 270.f}, {1.2f, 10.f}};
    for (const auto& c : cases) {
        const float v = 276.f, content = 560.f;
        EXPECT_FLOAT_EQ(ShopTabLayer::thumbY(v, content, (v - content) * (1.f - c.offset)), c.y) << c.offset;
    }
    ShopLayer* shop = openStore(false);
    ASSERT_NE(shop, nullptr);
    ShopItemLayer* item = shop->getItemLayer();
    EXPECT_FLOAT_EQ(item->getThumb()->getPositionY(), 270.f) << "a list opens at its top";
    item->getList()->setContentOffset(engine::Vec2(0.f, 0.f));
    EXPECT_FLOAT_EQ(item->getThumb()->getPositionY(), 10.f);
}

// The Item rows, pack 0 at the top: what each credits and costs, in the row and in the dialog.
TEST_F(StoreTest, ItemRowsShowTheirPacksAndAskThePriceOfTheTappedOne) {
    ShopLayer* shop = openStore(false);
    ASSERT_NE(shop, nullptr);
    ShopItemLayer* item = shop->getItemLayer();
    EXPECT_EQ(item->getAidLabel()->getString(), "x2");
    EXPECT_EQ(item->getGrenadeLabel()->getString(), "x2");
    const struct {
        int row;
        const char* value;
        const char* price;
        bool twoIcons;
    } cases[] = {
        {7, "x10", "450", true}, {6, "x3", "160", true}, {2, "x3", "65", false}, {0, "x1", "25", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        tapRow(item, c.row);
        engine::Node* line = item->getRowLine(c.row);
        ASSERT_NE(line, nullptr);
        EXPECT_NE(findLabel(line, c.value), nullptr);
        EXPECT_NE(findLabel(line->getChildByTag(ShopTabLayer::PRICE_BOX_TAG), c.price), nullptr);
        EXPECT_EQ(
            findSprite(line, "icon_grenade.png") != nullptr && findSprite(line, "icon_aid.png") != nullptr,
            c.twoIcons);
        EXPECT_EQ(line->getOpacity(), c.row == 0 ? 0 : 255) << "the lowest row's line is not drawn";
        EXPECT_EQ(item->getSelectedPack(), 7 - c.row);
        ASSERT_NE(hub()->getConfirmDialog(), nullptr);
        EXPECT_EQ(hub()->getConfirmDialog()->getPriceLabel()->getString(), c.price);
        EXPECT_FALSE(item->isListTouchEnabled()) << "the list is off under the dialog";
        settle();
        tap(hub()->getConfirmDialog()->getCancelButton());
        frames(3);
        EXPECT_FALSE(item->isListTouchEnabled()) << "on again only after 0.1 s";
        settle();
        EXPECT_TRUE(item->isListTouchEnabled());
    }
    EXPECT_EQ(Player::getDiamonds(), Player::COIN_DEFAULT);
}

// The Extra rows: a permanent buff is bought once through the priced dialog; an owned one, and a
// counted buff below its unlock level, take no tap and leave the list on; an unlocked counted
// buff opens the pack dialog, whose close turns the list on again.
TEST_F(StoreTest, ExtraRowsThatSellNothingLeaveTheListOn) {
    Player::setBufCount(0, 1);
    ShopLayer* shop = openStore(false);
    ASSERT_NE(shop, nullptr);
    tap(shop->getTabButton(ShopLayer::SHOP_EXTRA));
    settle();
    takeSounds();
    ShopExtraLayer* extra = shop->getExtraLayer();
    ASSERT_NE(extra, nullptr);

    // Buff 0, owned: row 7; buff 3, locked until level 2: row 4.
    for (int row : {7, 4}) {
        SCOPED_TRACE(row);
        tapRow(extra, row);
        EXPECT_EQ(takeSounds(), std::vector<int>{SND_CLICK});
        EXPECT_EQ(hub()->getConfirmDialog(), nullptr);
        EXPECT_EQ(hub()->getBuyDialog(), nullptr);
        EXPECT_TRUE(extra->isListTouchEnabled());
        EXPECT_EQ(extra->getRowBuyButton(row), nullptr) << "no price box";
    }
    EXPECT_NE(findLabel(extra->getRowLine(7), "Purchased"), nullptr);
    EXPECT_NE(findLabel(extra->getRowLine(4), "Level 2"), nullptr);
    EXPECT_EQ(findLabel(extra->getRowLine(4), "Power up")->getOpacity(), ShopExtraLayer::LOCKED_OPACITY);
    // The title bar: the owned permanent buff endless, the others "0", locked counted buffs hidden.
    EXPECT_EQ(extra->getBuffCount(0)->getString(), "oo");
    EXPECT_EQ(extra->getBuffCount(1)->getString(), "0");
    EXPECT_TRUE(extra->getBuffIcon(1)->isVisible());
    EXPECT_FALSE(extra->getBuffIcon(3)->isVisible());

    // Buff 1, not owned: the priced dialog at its price; the list off under it.
    tapRow(extra, 6);
    ASSERT_NE(hub()->getConfirmDialog(), nullptr);
    EXPECT_EQ(hub()->getConfirmDialog()->getPriceLabel()->getString(), "900");
    EXPECT_FALSE(extra->isListTouchEnabled());
    settle();
    backKey();
    settle();
    EXPECT_TRUE(extra->isListTouchEnabled());

    // Buff 3 at level 2: the pack dialog; the list comes back once it has closed.
    setLevel(2);
    extra->refreshAllBuff();
    EXPECT_TRUE(extra->getBuffIcon(3)->isVisible());
    tapRow(extra, 4);
    ASSERT_NE(hub()->getBuyDialog(), nullptr);
    EXPECT_FALSE(extra->isListTouchEnabled());
    settle();
    backKey();
    settle();
    EXPECT_EQ(hub()->getBuyDialog(), nullptr);
    EXPECT_TRUE(extra->isListTouchEnabled());
}

// A permanent buff paid for: the row says "purchased", the title bar counts it, the top bar shows
// the balance and the purchase is reported.
TEST_F(StoreTest, APaidPermanentBuffIsOwnedAndReported) {
    setDiamonds(1000);
    ShopLayer* shop = openStore(false);
    ASSERT_NE(shop, nullptr);
    tap(shop->getTabButton(ShopLayer::SHOP_EXTRA));
    settle();
    ShopExtraLayer* extra = shop->getExtraLayer();
    tapRow(extra, 5);  // buff 2, 500
    settle();
    tap(hub()->getConfirmDialog()->getOkButton());
    EXPECT_EQ(Player::getDiamonds(), 500);
    EXPECT_EQ(Player::getBuffCount(2), 1);
    EXPECT_EQ(extra->getBuffCount(2)->getString(), "oo");
    EXPECT_NE(findLabel(extra->getRowLine(5), "Purchased"), nullptr);
    EXPECT_EQ(hub()->getTopLayer()->getDiamondLabel()->getString(), "500");
    const JsonNode sent = event(1);
    EXPECT_EQ(sent["cmd"], "buy_buff");
    EXPECT_EQ(sent["buff_index"], 2);
    EXPECT_EQ(sent["total_amount"], 1);
    EXPECT_EQ(sent["gold"], 500);
    settle();
    EXPECT_TRUE(extra->isListTouchEnabled());
}

// The Bank rows: pack r in row r, with its amount, its price and its marks; the offer wall.
TEST_F(StoreTest, BankRowsShowTheirPacksPricesAndMarks) {
    ShopLayer* shop = openStore(true);
    ASSERT_NE(shop, nullptr);
    ShopBankLayer* bank = shop->getBankLayer();
    ASSERT_NE(bank, nullptr);
    const struct {
        int row;
        const char* icon;
        const char* amount;
        const char* price;
        const char* mark;
    } cases[] = {{7, "gold_04.png", "x 8000", "$49.99", "best_value.png"},
                 {5, "gold_02.png", "x 1200", "$9.99", "most_popular.png"},
                 {4, "gold_01.png", "x 300", "$2.99", nullptr},
                 {3, "cash_04.png", "x 4000000", "$49.99", "best_value.png"},
                 {0, "cash_01.png", "x 150000", "$2.99", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        engine::TableView* list = bank->getList();
        list->setContentOffset(
            engine::Vec2(0.f, std::max(-80.f * static_cast<float>(c.row), list->minContainerOffset().y)));
        engine::Node* line = bank->getRowLine(c.row);
        ASSERT_NE(line, nullptr);
        EXPECT_NE(findSprite(line, c.icon), nullptr);
        EXPECT_NE(findLabel(line, c.amount), nullptr);
        EXPECT_NE(findLabel(line, c.price), nullptr);
        for (const char* mark : {"best_value.png", "most_popular.png"})
            EXPECT_EQ(findSprite(line, mark) != nullptr, c.mark && std::string(c.mark) == mark) << mark;
        EXPECT_NE(findSprite(line, "ADFree.png"), nullptr) << "never paid yet";
        EXPECT_EQ(bank->getRowBuyButton(c.row)->getTag(), c.row);
    }
    tap(bank->getFreeDiamondsButton());
    EXPECT_TRUE(logged("showOffers"));
}

// When the special offer ends while the Bank tab is up, the next frame shows the rows without its
// decorations and hides the sale badge, once; the first payment drops the "ADFree.png" badges the
// same way.
TEST_F(StoreTest, TheEndOfTheOfferAndTheFirstPaymentRefreshTheBankOnce) {
    startSpecialOffer();
    ShopLayer* shop = openStore(true);
    ASSERT_NE(shop, nullptr);
    ShopBankLayer* bank = shop->getBankLayer();
    engine::RefPtr<engine::Node> line(bank->getRowLine(7));
    ASSERT_NE(line, nullptr);
    EXPECT_NE(findLabel(line.get(), "+8000"), nullptr);
    EXPECT_EQ(findSprite(line.get(), "best_value.png"), nullptr);
    ASSERT_NE(shop->getSaleBadge(), nullptr);
    EXPECT_TRUE(shop->getSaleBadge()->isVisible());

    // The offer's bonus frames play on each row.
    const int shown = bonusFrame(line.get());
    EXPECT_GE(shown, 0);
    frames(13);
    EXPECT_NE(bonusFrame(line.get()), shown);
    EXPECT_GE(bonusFrame(line.get()), 0);

    m_wallNow += DiscountManager::SPECIAL_OFFER_TIME;
    frame();
    EXPECT_EQ(line->getParent(), nullptr) << "the rows were made again";
    line.reset(bank->getRowLine(7));
    EXPECT_EQ(findLabel(line.get(), "+8000"), nullptr);
    EXPECT_NE(findSprite(line.get(), "best_value.png"), nullptr);
    EXPECT_NE(findSprite(line.get(), "ADFree.png"), nullptr);
    EXPECT_FALSE(shop->getSaleBadge()->isVisible());
    frames(3);
    EXPECT_EQ(line->getParent(), bank->getList()->cellAtIndex(7)) << "once";

    Player::setPaid();
    frame();
    EXPECT_EQ(line->getParent(), nullptr);
    line.reset(bank->getRowLine(7));
    EXPECT_EQ(findSprite(line.get(), "ADFree.png"), nullptr);
    frames(3);
    EXPECT_EQ(line->getParent(), bank->getList()->cellAtIndex(7)) << "once";
}

// The sale badge on the Bank tab's button: the animated frames at the rate of 100, the atlas
// frame at any other rate, and none without the offer.
TEST_F(StoreTest, TheSaleBadgeAnimatesAtARateOfAHundredAndIsAFrameOtherwise) {
    ShopLayer* shop = openStore(false);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getSaleBadge(), nullptr) << "no offer, no badge";

    startSpecialOffer();
    shop->checkDiscountVisible();
    engine::Sprite* badge = shop->getSaleBadge();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getParent(), shop->getTabButton(ShopLayer::SHOP_BANK));
    EXPECT_EQ(ShopLayer::s_preDiscountValue, 100);
    frames(14);
    EXPECT_TRUE(shows(badge, "Images/ui/discount/discount_italic_100_1.png"));
    frames(12);
    EXPECT_TRUE(shows(badge, "Images/ui/discount/discount_italic_100_2.png"));

    DiscountManager::getInstance()->setDiscountRate(DISCOUNT_PACKS, 20);
    tap(shop->getTabButton(ShopLayer::SHOP_EXTRA));
    EXPECT_EQ(ShopLayer::s_preDiscountValue, 20);
    badge = shop->getSaleBadge();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(shows(badge, "discount_italic_20.png"));
    EXPECT_EQ(badge->numberOfRunningActions(), 0u);
    EXPECT_TRUE(badge->isVisible());

    m_wallNow += DiscountManager::SPECIAL_OFFER_TIME;
    frame();
    EXPECT_FALSE(shop->getSaleBadge()->isVisible());
}

// The VIP tab: three tiers with their buttons, the player's badge in the title bar; the tiers
// held have no button.
TEST_F(StoreTest, TheVipTabHidesTheButtonsOfTheTiersHeld) {
    Player::setVipLevel(1);
    ShopLayer* shop = openStore(false);
    ASSERT_NE(shop, nullptr);
    tap(shop->getTabButton(ShopLayer::SHOP_VIP));
    settle();
    ShopVipLayer* vip = shop->getVipLayer();
    ASSERT_NE(vip, nullptr);
    EXPECT_TRUE(shows(vip->getLevelBadge(), "vip_1.png"));
    EXPECT_FALSE(vip->getBuyButton(1)->isVisible());
    EXPECT_TRUE(vip->getBuyButton(2)->isVisible());
    EXPECT_TRUE(vip->getBuyButton(3)->isVisible());
    EXPECT_EQ(vip->getTierLine(3)->getOpacity(), 0);
    EXPECT_NE(findSprite(vip->getTierLine(2), "vip_2.png"), nullptr);
    EXPECT_NE(findLabel(vip->getTierLine(2), "VIP 2"), nullptr);
}

// An offer's close turns the tab's list back on only when no other offer or dialog is still up:
// a second offer (a resume still short) keeps it off until that one closes too.
TEST_F(StoreTest, AClosingOfferLeavesTheListOffWhileAnotherIsUp) {
    ShopLayer* shop = openStore(false);
    ASSERT_NE(shop, nullptr);
    ShopItemLayer* item = shop->getItemLayer();
    item->disableListTouch();
    GiftSuperLayer* first = GiftSuperLayer::create();
    first->setCurType(5, item, GiftSuperLayer::GIFT_REQ_SHOP_ITEM, nullptr);
    hub()->addChild(first, 100);
    GiftSuperLayer* second = GiftSuperLayer::create();
    second->setCurType(3, item, GiftSuperLayer::GIFT_REQ_SHOP_ITEM, nullptr);
    hub()->addChild(second, 100);
    settle();
    first->closeCallback(nullptr);
    settle();
    EXPECT_FALSE(item->isListTouchEnabled());
    ASSERT_TRUE(
        hub()->showDialog("sure?", ConfirmDialogLayer::COST_NONE, 0, nullptr, nullptr, false, nullptr));
    second->closeCallback(nullptr);
    settle();
    EXPECT_FALSE(item->isListTouchEnabled()) << "a dialog is up";
    hub()->hideDialog();
    settle();
    GiftSuperLayer* last = GiftSuperLayer::create();
    last->setCurType(5, item, GiftSuperLayer::GIFT_REQ_SHOP_ITEM, nullptr);
    hub()->addChild(last, 100);
    settle();
    last->closeCallback(nullptr);
    settle();
    EXPECT_TRUE(item->isListTouchEnabled());
}

}  // namespace
