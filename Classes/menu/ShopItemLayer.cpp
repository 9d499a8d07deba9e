/*
 * Sells packs of aid kits and grenades for diamonds and shows the stock of both in the title bar.
 * A tap reaches select, which stores the pack in m_selectedPack and opens the hub's confirm
 * dialog; its OK runs buyResult. That takes the diamonds and calls addItems, or pops in an offer
 * for the missing amount. The constant tables share one index, the pack number, so a change to one
 * pack must be made in each of them.
 */
#include "menu/ShopItemLayer.h"

#include "data/GameData.h"
#include "data/IAPData.h"
#include "data/LocalizedText.h"
#include "data/Player.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "menu/BackgroundLayer.h"
#include "menu/ConfirmDialogLayer.h"
#include "menu/GiftSuperLayer.h"
#include "menu/MenuWidgets.h"
#include "net/StatisticsManager.h"
#include "net/platform/JniUtils.h"

// This is the number printed on the row, while addItems grants from PACK_AIDS and PACK_GRENADES,
// so the tables have to agree. Pack 3 prints x10, costs 200 and gives no kits and 10 grenades;
// pack 1 prints x3 twice, costs 160 and gives 3 of each.
const int ShopItemLayer::ITEM_VALUE[PACK_COUNT] = {10, 3, 10, 10, 3, 3, 1, 1};
const int ShopItemLayer::ITEM_PRICES[PACK_COUNT] = {450, 160, 320, 200, 100, 65, 40, 25};
const int ShopItemLayer::PACK_AIDS[PACK_COUNT] = {10, 3, 10, 0, 3, 0, 1, 0};
const int ShopItemLayer::PACK_GRENADES[PACK_COUNT] = {10, 3, 0, 10, 0, 3, 0, 1};

namespace {
constexpr float OFFER_DY = 30.f;

std::string times(int count) {
    return "x" + Utils::itoa(count);
}
}  // namespace

ShopItemLayer* ShopItemLayer::create() {
    return engine::createWithInit<ShopItemLayer>();
}

bool ShopItemLayer::init() {
    if (!initTab("text_item", ROW_HEIGHT)) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* grenade = resources->createSprite(this, "icon_grenade.png");
    engine::Sprite* aid = resources->createSprite(this, "icon_aid.png");
    m_grenadeCount = MenuWidgets::label("", 0.7f);
    m_aidCount = MenuWidgets::label("", 0.7f);
    if (!grenade || !aid || !m_grenadeCount || !m_aidCount) return false;
    getTitleBar()->addChild(grenade);
    LayoutUtil::layoutParentRightTop(grenade, -95.f, -10.f);
    getTitleBar()->addChild(aid);
    LayoutUtil::layoutParentRightTop(aid, -235.f, -10.f);
    // Anchored at the left edge, so a longer number grows to the right, away from the icon it
    // belongs to.
    m_grenadeCount->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    grenade->addChild(m_grenadeCount);
    m_aidCount->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    aid->addChild(m_aidCount);
    refreshCounts();
    return true;
}

// Each label is placed again after its text is set, because its size changes with the number of
// digits.
void ShopItemLayer::refreshCounts() {
    m_grenadeCount->setString(times(Player::getGrenadeCount()));
    LayoutUtil::layoutParentLeft(m_grenadeCount, 55.f, 0.f);
    m_aidCount->setString(times(Player::getAidCount()));
    LayoutUtil::layoutParentLeft(m_aidCount, 55.f, 0.f);
}

void ShopItemLayer::fillRow(engine::Node* line, int row) {
    // Rows run opposite to packs: row 7 shows pack 0 and row 0 shows pack 7. rowTouched must use
    // the same formula, or a tap would buy a different pack from the one shown.
    const int pack = PACK_COUNT - 1 - row;
    ResourceManager* resources = ResourceManager::getInstance();
    const bool both = PACK_AIDS[pack] > 0 && PACK_GRENADES[pack] > 0;
    // A mixed pack counts as kits here, so its first icon is the aid kit and the grenade follows
    // in the block for both. Pack 0 shows a kit with x10 and a grenade with x10.
    const bool kits = PACK_AIDS[pack] > 0;
    engine::Sprite* icon = resources->createSprite(kits ? "icon_aid.png" : "icon_grenade.png");
    engine::LabelBMFont* value = MenuWidgets::label(times(ITEM_VALUE[pack]), 0.75f, VALUE_COLOUR);
    if (icon && value) {
        line->addChild(icon);
        LayoutUtil::layoutParentLeftBottom(icon, 5.f, 15.f);
        line->addChild(value);
        LayoutUtil::layoutParentLeftBottom(value, 70.f, 25.f);
    }
    if (both) {
        engine::Sprite* second = resources->createSprite("icon_grenade.png");
        // Uses the same printed number as the first icon, so a mixed pack must hold equal amounts
        // of kits and grenades.
        engine::LabelBMFont* secondValue = MenuWidgets::label(times(ITEM_VALUE[pack]), 0.75f, VALUE_COLOUR);
        if (second && secondValue) {
            line->addChild(second);
            LayoutUtil::layoutParentLeftBottom(second, 160.f, 15.f);
            line->addChild(secondValue);
            LayoutUtil::layoutParentLeftBottom(secondValue, 220.f, 25.f);
        }
    }
    engine::LabelBMFont* price = MenuWidgets::label(Utils::itoa(ITEM_PRICES[pack]), 0.75f, VALUE_COLOUR);
    if (price) price->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    if (engine::Node* box = priceBox(180.f, price, 35.f, pack)) {
        line->addChild(box, 0, PRICE_BOX_TAG);
        LayoutUtil::layoutParentLeftBottom(box, 400.f, 13.f);
    }
    if (pack == PACK_COUNT - 1) line->setOpacity(0);
}

void ShopItemLayer::rowTouched(int row) {
    select(PACK_COUNT - 1 - row);
}

void ShopItemLayer::buyCallback(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button) select(button->getTag());
}

void ShopItemLayer::select(int pack) {
    // The index may come from a sender's tag, so it is checked before it is stored. buyResult
    // relies on this and reads the price table without a check of its own.
    if (pack < 0 || pack >= PACK_COUNT) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    m_selectedPack = pack;
    BackgroundLayer* owner = hub();
    // The list goes off only under a dialog that opened (none opens while the hub switches).
    if (owner &&
        owner->showDialog(LocalizedText::get("dialog_buy").c_str(), ConfirmDialogLayer::COST_DIAMONDS,
                          ITEM_PRICES[pack], this, callfunc_selector(ShopItemLayer::buyResult), false,
                          callfunc_selector(ShopItemLayer::cancelResult)))
        disableListTouch();
}

// Nothing was charged before the confirm, so a cancel only has to give the list its touch back.
void ShopItemLayer::cancelResult() {
    enableListTouch();
}

void ShopItemLayer::enableListTouch() {
    enableListTouchLater();
}

void ShopItemLayer::buyResult() {
    const int pack = m_selectedPack;
    const int price = ITEM_PRICES[pack];
    // The payment and the check for enough diamonds are one call, so items are added only after
    // the price has been taken.
    if (Player::changeDiamond(-price)) {
        enableListTouch();
        addItems(pack);
        return;
    }
    if (isOfferOpening()) return;
    // The list stays off under the offer, so no other tap can replace m_selectedPack while the
    // offer may still lead back to buyResult. If the offer cannot be made, the touch is given back
    // at once through the delayed call.
    disableListTouch();
    GiftSuperLayer* offer = GiftSuperLayer::create();
    if (!offer) {
        enableListTouch();
        return;
    }
    // For pack 3 at 200 diamonds with 150 held, the shortfall is 50, and the offer type is chosen
    // to suit it.
    const int shortfall = price - Player::getDiamonds();
    offer->setCurType(GiftSuperLayer::chooseType(IAPData::CURRENCY_DIAMOND, shortfall), this,
                      GiftSuperLayer::GIFT_REQ_SHOP_ITEM, nullptr);
    popInOverHub(offer, OFFER_DY);
}

// Takes no diamonds itself; buyResult has already paid when it calls this. A mixed pack runs both
// blocks, so pack 0 adds 10 kits and 10 grenades and reports two purchases.
void ShopItemLayer::addItems(int pack) {
    if (pack < 0 || pack >= PACK_COUNT) return;
    StatisticsManager* statistics = StatisticsManager::getInstance();
    const std::string device = JniUtils::getDeviceID();
    const int version = GameData::getDataVersion();
    if (PACK_AIDS[pack] > 0) {
        // Added before the report, so the count sent already includes the new kits; the grenade
        // block keeps the same order.
        Player::addAid(PACK_AIDS[pack]);
        statistics->onBuyAid(device, version, Player::getLevel(), Player::getMissionCount(), PACK_AIDS[pack],
                             Player::getAidCount(), Player::getCoins(), Player::getDiamonds());
    }
    if (PACK_GRENADES[pack] > 0) {
        Player::addGrenade(PACK_GRENADES[pack]);
        statistics->onBuyGrenade(device, version, Player::getLevel(), Player::getMissionCount(),
                                 PACK_GRENADES[pack], Player::getGrenadeCount(), Player::getCoins(),
                                 Player::getDiamonds());
    }
    // Runs after both grants, so the title bar shows the final stock. The hub's own values are
    // refreshed separately, and only if there is a hub.
    refreshCounts();
    if (BackgroundLayer* owner = hub()) owner->refreshValue();
}
