#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "data/DiscountManager.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "data/SaveStore.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "frame/Preferences.h"
#include "frame/SoundID.h"
#include "menu/BackgroundLayer.h"
#include "menu/BuyDialogLayer.h"
#include "menu/ConfirmDialogLayer.h"
#include "menu/HubPanel.h"
#include "menu/TopLayer.h"
#include "net/IAPManager.h"
#include "net/PendingPurchases.h"

namespace {

// Stands in for a screen that asks: counts its continuations.
class Asker : public engine::Node {
public:
    static Asker* create() { return engine::createWithInit<Asker>(); }
    void ok() { ++oks; }
    void cancelled() { ++cancels; }
    int oks = 0;
    int cancels = 0;
};

class DialogTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        ASSERT_NE(openHub(), nullptr);
        m_asker = Asker::create();
        m_scene->addChild(m_asker);
    }
    bool ask(int costType, int price, bool withCancel = true) {
        return hub()->showDialog("Sure?", costType, price, m_asker, callfunc_selector(Asker::ok), false,
                                 withCancel ? callfunc_selector(Asker::cancelled) : nullptr);
    }
    ConfirmDialogLayer* dialog() const { return hub()->getConfirmDialog(); }

    Asker* m_asker = nullptr;
};

TEST_F(DialogTest, TheConfirmDialogShowsThePriceInTheCurrencyOfItsCostType) {
    const struct {
        int costType;
        bool priceShown;
        const char* icon;  // null: the frame made with the dialog
    } cases[] = {
        {0, true, "cash_01.png"}, {1, true, "gold_01.png"}, {-1, false, nullptr}, {5, true, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.costType);
        ASSERT_TRUE(ask(c.costType, 1300));
        ConfirmDialogLayer* shown = dialog();
        EXPECT_EQ(shown->getMessageLabel()->getString(), "Sure?");
        EXPECT_EQ(shown->getPriceLabel()->isVisible(), c.priceShown);
        EXPECT_TRUE(shown->getCostCaption()->isVisible());
        EXPECT_TRUE(shown->getCurrencyIcon()->isVisible());
        engine::SpriteFrame* icon =
            c.icon && std::string(c.icon) == "gold_01.png" ? shown->getDiamondFrame() : shown->getCashFrame();
        EXPECT_TRUE(shown->getCurrencyIcon()->isFrameDisplayed(icon));
        if (c.costType == 0 || c.costType == 1) {
            EXPECT_EQ(shown->getPriceLabel()->getString(), "1300");
            EXPECT_FLOAT_EQ(shown->getPriceLabel()->getScale(), 0.5f);
            // Right-bottom (-73, 19) of the text box.
            const engine::Rect box = shown->getPriceLabel()->boundingBox();
            EXPECT_NEAR(box.getMaxX(), 297.f - 73.f, 0.01f);
            EXPECT_NEAR(box.getMinY(), 19.f, 0.01f);
        } else if (c.costType == 5) {
            // Left where the dialog was made.
            engine::RefPtr<ConfirmDialogLayer> fresh(ConfirmDialogLayer::create());
            EXPECT_TRUE(testing_support::near(shown->getPriceLabel()->getPosition(),
                                              fresh->getPriceLabel()->getPosition()));
        }
        settle();
        shown->cancelCallback(nullptr);
        settle();
        EXPECT_EQ(hub()->getConfirmDialog(), nullptr);
    }
}

TEST_F(DialogTest, OkClosesTheDialogThenPaysOnceHoweverOftenItIsTapped) {
    ASSERT_TRUE(ask(0, 10));
    EXPECT_EQ(hub()->getPanel(), PANEL_CONFIRM_DIALOG);
    settle();
    engine::MenuItem* ok = dialog()->getOkButton();
    tap(ok);
    EXPECT_EQ(m_asker->oks, 1);
    // The dialog pops out; the continuation ran with the hub back on the opener's value and not
    // switching, so it may open the next screen at once.
    EXPECT_EQ(hub()->getPanel(), PANEL_MAP);
    EXPECT_FALSE(hub()->isSwitching());
    tap(ok);
    frames(3);
    tap(ok);
    settle();
    EXPECT_EQ(m_asker->oks, 1);
    EXPECT_EQ(m_asker->cancels, 0);
    EXPECT_EQ(hub()->getConfirmDialog(), nullptr);
    EXPECT_EQ(hub()->getHubCover()->getOpacity(), 0);
}

// Back does what Cancel does, the cancel continuation included, and leaves the hub usable.
TEST_F(DialogTest, BackOnTheConfirmDialogIsCancel) {
    for (bool byBack : {false, true}) {
        SCOPED_TRACE(byBack ? "Back" : "Cancel");
        m_asker->cancels = 0;
        ASSERT_TRUE(ask(1, 12));
        settle();
        if (byBack)
            backKey();
        else
            tap(dialog()->getCancelButton());
        EXPECT_EQ(m_asker->cancels, 1);
        EXPECT_EQ(m_asker->oks, 0);
        EXPECT_EQ(hub()->getPanel(), PANEL_MAP);
        settle();
        EXPECT_FALSE(hub()->isSwitching());
        EXPECT_EQ(hub()->getConfirmDialog(), nullptr);
    }
    // A dialog without a cancel continuation just closes.
    ASSERT_TRUE(ask(1, 12, false));
    settle();
    backKey();
    settle();
    EXPECT_EQ(hub()->getConfirmDialog(), nullptr);
    EXPECT_EQ(m_asker->cancels, 1);
}

// While the dialog pops in the hub switches: its buttons do nothing, and the hub is not left
// switching.
TEST_F(DialogTest, TapsDuringThePopInAreIgnored) {
    ASSERT_TRUE(ask(0, 10));
    frames(2);
    ASSERT_TRUE(hub()->isSwitching());
    dialog()->okCallback(dialog()->getOkButton());
    dialog()->cancelCallback(dialog()->getCancelButton());
    EXPECT_EQ(m_asker->oks + m_asker->cancels, 0);
    EXPECT_EQ(hub()->getPanel(), PANEL_CONFIRM_DIALOG);
    settle();
    EXPECT_FALSE(hub()->isSwitching());
    tap(dialog()->getOkButton());
    EXPECT_EQ(m_asker->oks, 1);
}

// The hub tells the caller whether the dialog opened.
TEST_F(DialogTest, ADialogAskedForWhileTheHubSwitchesOrAnotherIsUpDoesNotOpen) {
    ASSERT_TRUE(ask(0, 10));
    EXPECT_FALSE(ask(0, 20)) << "switching";
    settle();
    EXPECT_FALSE(ask(0, 20)) << "a dialog is up";
    EXPECT_EQ(dialog()->getPriceLabel()->getString(), "10");
    tap(dialog()->getOkButton());
    // The closing dialog is no longer up: the next may open while it pops out.
    EXPECT_TRUE(ask(0, 30));
    EXPECT_EQ(dialog()->getPriceLabel()->getString(), "30");
    EXPECT_FALSE(hub()->showBuyDialog(3)) << "switching";
    settle();
    EXPECT_EQ(dialog()->getParentLayer(), PANEL_MAP);
}

TEST_F(DialogTest, PackPricesAndTheirLabelsByItem) {
    const struct {
        int item;
        int prices[3];
    } cases[] = {{3, {24, 70, 192}}, {4, {18, 52, 144}},  {5, {14, 40, 112}}, {6, {10, 28, 80}},
                 {7, {18, 52, 144}}, {8, {40, 100, 320}}, {9, {25, 65, 200}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(hub()->showBuyDialog(c.item));
        BuyDialogLayer* packs = hub()->getBuyDialog();
        EXPECT_EQ(hub()->getPanel(), PANEL_BUY_DIALOG);
        for (int k = 0; k < BuyDialogLayer::PACK_COUNT; ++k) {
            EXPECT_EQ(packs->getPrice(k), c.prices[k]);
            const std::string text = packs->getPriceLabel(k)->getString();
            EXPECT_EQ(text, "x" + std::to_string(c.prices[k]));
            EXPECT_EQ(packs->getSizeLabel(k)->getString(), std::to_string(BuyDialogLayer::ITEM_VALUE[k]));
            // Three characters: icon at (14, 10), price at (45, 12); four: (7, 10) and (38, 12).
            const engine::Rect icon = packs->getDiamondIcon(k)->boundingBox();
            const engine::Rect price = packs->getPriceLabel(k)->boundingBox();
            if (text.size() == 3) {
                EXPECT_NEAR(icon.getMinX(), 14.f, 0.01f);
                EXPECT_NEAR(price.getMinX(), 45.f, 0.01f);
                EXPECT_NEAR(price.getMinY(), 12.f, 0.01f);
            } else if (text.size() == 4) {
                EXPECT_NEAR(icon.getMinX(), 7.f, 0.01f);
                EXPECT_NEAR(price.getMinX(), 38.f, 0.01f);
                EXPECT_NEAR(price.getMinY(), 12.f, 0.01f);
            }
            EXPECT_NEAR(icon.getMinY(), 10.f, 0.01f);
            // The item's picture on each pack.
            engine::Node* picture = packs->getPackButton(k)->getChildByTag(BuyDialogLayer::ICON_TAG + k);
            ASSERT_NE(picture, nullptr);
            EXPECT_FLOAT_EQ(picture->getScale(), c.item >= 8 ? 1.1f : 1.f);
        }
        EXPECT_EQ(packs->getSizeLabel(0)->getColor(),
                  c.item >= 8 ? engine::Color3B(0, 255, 225) : engine::Color3B(255, 255, 255));
        settle();
        // The close button, or the Back key, which does the same.
        if (c.item % 2)
            tap(packs->getCloseButton());
        else
            backKey();
        settle();
        EXPECT_EQ(hub()->getBuyDialog(), nullptr);
        EXPECT_EQ(hub()->getPanel(), PANEL_MAP);
        EXPECT_FALSE(hub()->isSwitching());
    }
}

TEST_F(DialogTest, APaidPackIsCreditedReportedAndRefreshedAndAPopOutTapChargesNothing) {
    const struct {
        int item;
        int pack;
        const char* event;
        const char* countKey;
        int before;
        int after;
    } cases[] = {{6, 1, "buy_buff", "prefs_key_buff_6", 0, 3},
                 {8, 2, "buy_aid", "prefs_key_aid", 2, 12},
                 {9, 0, "buy_grenade", "prefs_key_grenade", 2, 3}};
    std::size_t events = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        setDiamonds(1000);
        hub()->refreshValue();
        ASSERT_TRUE(hub()->showBuyDialog(c.item));
        BuyDialogLayer* packs = hub()->getBuyDialog();
        const int price = packs->getPrice(c.pack);
        settle();
        takeSounds();
        tap(packs->getPackButton(c.pack));
        EXPECT_EQ(takeSounds(), std::vector<int>{SND_CLICK});
        EXPECT_EQ(Player::getDiamonds(), 1000 - price);
        EXPECT_EQ(Preferences::getInstance()->getIntForKey(c.countKey, -1), c.after);
        EXPECT_EQ(Preferences::getInstance()->getIntForKey(SaveKeys::COINS, -1), 1000 - price);
        // The top bar shows the new balance; the dialog pops out, the hub back on the map.
        EXPECT_EQ(hub()->getTopLayer()->getDiamondLabel()->getString(), std::to_string(1000 - price));
        EXPECT_EQ(hub()->getPanel(), PANEL_MAP);
        EXPECT_EQ(hub()->getBuyDialog(), nullptr);
        // A second tap while it pops out buys nothing.
        tap(packs->getPackButton(c.pack));
        tap(packs->getPackButton(0));
        settle();
        EXPECT_EQ(Player::getDiamonds(), 1000 - price);
        EXPECT_EQ(Preferences::getInstance()->getIntForKey(c.countKey, -1), c.after);

        const JsonNode sent = event(++events);
        EXPECT_EQ(sent["cmd"], c.event);
        EXPECT_EQ(sent["buy_amount"], BuyDialogLayer::ITEM_VALUE[c.pack]);
        EXPECT_EQ(sent["total_amount"], c.after);
        EXPECT_EQ(sent["gold"], 1000 - price);
        EXPECT_EQ(sent["cash"], Player::getCoins());
        EXPECT_EQ(sent["mission_count"], 0);
        if (c.item < 8) EXPECT_EQ(sent["buff_index"], c.item);
    }
    EXPECT_EQ(eventCount(), events);
}

// Short of diamonds the dialog stays and the first diamond pack whose credit covers the shortfall
// is bought from the store: its bare amount outside the special offer, twice it during the offer.
TEST_F(DialogTest, ARefusedPackStartsTheStorePurchaseOfAPackThatCoversTheShortfall) {
    const struct {
        bool offer;
        int diamonds;
        int item;
        int pack;
        const char* product;  // null: none covers the shortfall
    } cases[] = {
        {false, 0, 9, 2, "diamond_300_1"},   // 200 short
        {false, 0, 8, 2, "diamond_1200"},    // 320 short
        {false, 0, 0, 2, nullptr},           // 15200 short, the largest pack gives 8000
        {true, 0, 8, 2, "diamond_300_sp"},   // 320 short, the pack doubled
        {true, 0, 0, 2, "diamond_8000_sp"},  // 15200 short, 16000 in the offer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + (c.offer ? " in the offer" : ""));
        if (c.offer && !DiscountManager::getInstance()->isSpecialOfferOn()) {
            Preferences::getInstance()->setBoolForKey(SaveKeys::LAST_SPECIAL_FINISHED, false);
            DiscountManager::getInstance()->checkSpecialOffer();
            ASSERT_TRUE(DiscountManager::getInstance()->isSpecialOfferOn());
        }
        setDiamonds(c.diamonds);
        const std::size_t asked = m_store.asked().size();
        ASSERT_TRUE(hub()->showBuyDialog(c.item));
        BuyDialogLayer* packs = hub()->getBuyDialog();
        settle();
        tap(packs->getPackButton(c.pack));
        EXPECT_EQ(hub()->getBuyDialog(), packs) << "the dialog stays";
        EXPECT_EQ(hub()->getPanel(), PANEL_BUY_DIALOG);
        if (c.product) {
            m_store.awaitStore(asked + 1);
            EXPECT_EQ(m_store.asked().back(), c.product);
            // The pack is credited and covers the price; the pack itself is not bought by itself.
            EXPECT_GE(Player::getDiamonds(), packs->getPrice(c.pack));
            EXPECT_EQ(Player::getAidCount(), 2);
        } else {
            frames(5);
            EXPECT_EQ(m_store.asked().size(), asked);
        }
        tap(packs->getCloseButton());
        settle();
    }
}

TEST_F(DialogTest, ASecondRealMoneyPurchaseWaitsForTheStoresAnswerToTheFirst) {
    m_store.start("");  // a store that takes its time
    setDiamonds(0);
    ASSERT_TRUE(hub()->showBuyDialog(9));
    settle();
    BuyDialogLayer* packs = hub()->getBuyDialog();
    tap(packs->getPackButton(0));
    EXPECT_TRUE(IAPManager::getInstance()->isWaitingForStore());
    tap(packs->getPackButton(1));
    tap(packs->getPackButton(2));
    EXPECT_EQ(PendingPurchases::count("diamond_300_1"), 1);
    IAPManager::getInstance()->cancelBuy("diamond_300_1");
    EXPECT_FALSE(IAPManager::getInstance()->isWaitingForStore());
}

}  // namespace
