/*
 * Shows three pack sizes of one item and sells them for diamonds. create builds the dialog without
 * an item; setItembyIndex then fills in icons and prices, and buyCallback charges the price stored
 * there. A paid purchase marks the dialog as paid, has the hub hide it, credits the item with a
 * statistics report and refreshes the hub's display. When the diamonds fall short, nothing is
 * credited and the dialog stays usable while a store purchase may start.
 */
#include "menu/BuyDialogLayer.h"

#include "data/GameData.h"
#include "data/LocalizedText.h"
#include "data/Player.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuWidgets.h"
#include "net/IAPManager.h"
#include "net/StatisticsManager.h"
#include "net/platform/JniUtils.h"

namespace {
const engine::Color3B TEAL(0, 255, 225);
const engine::Color3B WHITE(255, 255, 255);
const engine::Rect PANEL_CAPS(14.f, 16.f, 5.f, 38.f);
const engine::Rect PACK_CAPS(18.f, 16.f, 23.f, 38.f);
constexpr float TITLE_SCALE = 0.689223f;
// Pack k sits at 37 + 122 * k, which gives 37, 159 and 281.
constexpr float PACK_X = 37.f;
constexpr float PACK_STEP = 122.f;
}  // namespace

// Only the amounts credited and shown. packPrice has its own factors for each pack, so a change
// here does not change a price.
const int BuyDialogLayer::ITEM_VALUE[PACK_COUNT] = {1, 3, 10};

BuyDialogLayer* BuyDialogLayer::create() {
    return engine::createWithInit<BuyDialogLayer>();
}

bool BuyDialogLayer::init() {
    if (!UILayer::init()) return false;
    return addChildItems();
}

// Leaves the price labels empty and the packs without icons until setItembyIndex runs. A missing
// piece makes it return false, also from within the pack loop.
bool BuyDialogLayer::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    m_background = resources->createSprite(this, "switch_gun_bg.png");
    engine::Sprite* closeIcon = resources->createSprite(this, "icon_close.png");
    engine::Sprite* titleBar = resources->createSprite(this, "title_bg.png");
    engine::LabelBMFont* title = MenuWidgets::label(LocalizedText::get("text_buy_goods"), 1.f, TEAL);
    engine::Node* panel = MenuWidgets::scale9("mission_reward_bg.png", PANEL_CAPS, 385.f, 164.f);
    if (!m_background || !closeIcon || !titleBar || !title || !panel) return false;
    m_closeButton = MenuWidgets::button(closeIcon, this, menu_selector(BuyDialogLayer::closeCallback));
    if (!m_closeButton) return false;

    addChild(m_background, 0, BACKGROUND_TAG);
    LayoutUtil::layoutParentCenter(m_background);
    m_closeButton->setScale(0.8f);
    m_background->addChild(m_closeButton);
    LayoutUtil::layoutParentRightTop(m_closeButton, 8.f, 8.f);
    titleBar->setScale(TITLE_SCALE);
    m_background->addChild(titleBar);
    LayoutUtil::layoutParentTop(titleBar, 0.f, 38.f);
    titleBar->addChild(title);
    LayoutUtil::layoutParentCenter(title);
    m_background->addChild(panel);
    LayoutUtil::layoutParentCenter(panel);
    registerMenuItem(m_closeButton);

    for (int k = 0; k < PACK_COUNT; ++k) {
        engine::Node* image = MenuWidgets::scale9("mission_desc_bg.png", PACK_CAPS, 102.f, 102.f);
        m_packButtons[k] = MenuWidgets::plainButton(image, this, menu_selector(BuyDialogLayer::buyCallback));
        m_sizeLabels[k] = MenuWidgets::label(Utils::itoa(ITEM_VALUE[k]), 0.7f, TEAL);
        m_diamondIcons[k] = resources->createSprite(this, "gold_01.png");
        m_priceLabels[k] = MenuWidgets::label("", 0.6f);
        if (!m_packButtons[k] || !m_sizeLabels[k] || !m_diamondIcons[k] || !m_priceLabels[k]) return false;
        // The tag carries the pack number: buyCallback reads it from the tapped button, and
        // setItembyIndex finds the button by it among the background's children.
        m_packButtons[k]->setTag(k);
        m_background->addChild(m_packButtons[k], 0, k);
        LayoutUtil::layoutParentLeftBottom(m_packButtons[k], PACK_X + PACK_STEP * static_cast<float>(k),
                                           50.f);
        m_sizeLabels[k]->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        m_packButtons[k]->addChild(m_sizeLabels[k], 1);
        LayoutUtil::layoutParentLeft(m_sizeLabels[k], 8.f, 30.f);
        m_diamondIcons[k]->setScale(0.55f);
        m_packButtons[k]->addChild(m_diamondIcons[k]);
        m_priceLabels[k]->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        m_packButtons[k]->addChild(m_priceLabels[k]);
        // Starting places only. setItembyIndex moves icon and price again to suit the length of
        // the price text.
        const bool last = k == PACK_COUNT - 1;
        LayoutUtil::layoutParentLeftBottom(m_diamondIcons[k], last ? 7.f : 14.f, 10.f);
        LayoutUtil::layoutParentLeftBottom(m_priceLabels[k], last ? 38.f : 45.f, 22.f);
        registerMenuItem(m_packButtons[k]);
    }
    return true;
}

// A pack of 3 costs three units less a fixed discount that depends on the kind of item, and a pack
// of 10 costs eight units. At a unit price of 30, the 3-pack would be 90 - 20 = 70 for aid, 90 -
// 10 = 80 for grenades and 90 - 2 = 88 for a buff, and the 10-pack 240. An unknown item or pack
// gives 0.
int BuyDialogLayer::packPrice(int item, int pack) {
    int unit = 0, three = 0;
    if (item == ITEM_AID) {
        unit = Player::AID_PRICE;
        three = 3 * unit - 20;
    } else if (item == ITEM_GRENADE) {
        unit = Player::GRENADE_PRICE;
        three = 3 * unit - 10;
    } else if (item >= 0 && item < BUF_COUNT) {
        unit = Player::getBuffPrice(item);
        three = 3 * unit - 2;
    } else {
        return 0;
    }
    switch (pack) {
        case 0:
            return unit;
        case 1:
            return three;
        case 2:
            return 8 * unit;
        default:
            return 0;
    }
}

// Has to run before the dialog takes a tap, since the stored prices start at 0. It can run again
// for another item.
void BuyDialogLayer::setItembyIndex(int item) {
    m_item = item;
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Node* background = getChildByTag(BACKGROUND_TAG);
    const bool buff = item >= 0 && item < BUF_COUNT;
    for (int k = 0; k < PACK_COUNT; ++k) {
        engine::Node* pack = background ? background->getChildByTag(k) : nullptr;
        if (!pack) continue;
        // The old icon goes first, or a second call would stack a new one on top of it.
        pack->removeChildByTag(ICON_TAG + k);
        engine::Sprite* icon = nullptr;
        if (buff) {
            icon = resources->createSprite(this, MenuWidgets::itemFrame(item));
        } else if (item == ITEM_AID || item == ITEM_GRENADE) {
            icon = resources->createSprite(this, item == ITEM_AID ? "icon_aid.png" : "icon_grenade.png");
            if (icon) icon->setScale(1.1f);
        }
        if (icon) {
            pack->addChild(icon, 0, ICON_TAG + k);
            LayoutUtil::layoutParentCenter(icon, 0.f, 12.f);
        }
        m_sizeLabels[k]->setColor(buff ? WHITE : TEAL);

        m_prices[k] = packPrice(item, k);
        const std::string text = "x" + Utils::itoa(m_prices[k]);
        m_priceLabels[k]->setString(text);
        // The length includes the "x": 3 characters is a two-digit price such as "x40", 4 a
        // three-digit one such as "x240". The longer text moves icon and price 7 units to the left
        // to make room.
        if (text.size() == 3) {
            LayoutUtil::layoutParentLeftBottom(m_diamondIcons[k], 14.f, 10.f);
            LayoutUtil::layoutParentLeftBottom(m_priceLabels[k], 45.f, 12.f);
        } else if (text.size() == 4) {
            LayoutUtil::layoutParentLeftBottom(m_diamondIcons[k], 7.f, 10.f);
            LayoutUtil::layoutParentLeftBottom(m_priceLabels[k], 38.f, 12.f);
        }
    }
}

// Falls back to the shared instance when the dialog's parent is not the hub. The result can still
// be null, which both callbacks test.
BackgroundLayer* BuyDialogLayer::hub() const {
    if (auto* parent = dynamic_cast<BackgroundLayer*>(getParent())) return parent;
    return BackgroundLayer::s_instance;
}

void BuyDialogLayer::buyCallback(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    BackgroundLayer* owner = hub();
    if (!button || m_paid || !owner || owner->isSwitching()) return;
    const int pack = button->getTag();
    if (pack < 0 || pack >= PACK_COUNT) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    // The price shown is the price charged; it is not worked out again at the tap.
    const int price = m_prices[pack];
    if (Player::changeDiamond(-price)) {
        // Keeps the dialog alive to the end of this block, as hiding it may release it while
        // credit and m_item are still needed.
        engine::RefPtr<BuyDialogLayer> self(this);
        // Set before the hub is called, so a repeated call of either callback is refused from here
        // on.
        m_paid = true;
        for (engine::MenuItem* item : m_packButtons)
            item->setEnabled(false);
        owner->hideBuyDialogOnOK();
        credit(pack);
        // Comes after credit so that the hub reads the new count.
        owner->refreshItembyIndex(m_item);
        return;
    }
    // Short: the first diamond pack whose credit covers the shortfall, one store dialog at a time.
    IAPManager* store = IAPManager::getInstance();
    if (store->isWaitingForStore()) return;
    // With a price of 240 and 200 diamonds, a pack covering 40 is looked for. On -1 no purchase
    // starts. m_paid stays false, so the pack can be tapped again later.
    const int index = store->calcBuyIndexByAmount(1, price - Player::getDiamonds());
    if (index != -1) store->buyByItemIdx(index);
}

// The diamonds are already taken when this runs, and the item is added before its report, so the
// reported count and balances are those after the purchase.
void BuyDialogLayer::credit(int pack) {
    const int amount = ITEM_VALUE[pack];
    StatisticsManager* statistics = StatisticsManager::getInstance();
    const std::string device = JniUtils::getDeviceID();
    const int version = GameData::getDataVersion();
    if (m_item >= 0 && m_item < BUF_COUNT) {
        Player::addBuf(m_item, amount);
        statistics->onBuyBuff(device, version, Player::getLevel(), Player::getMissionCount(), m_item, amount,
                              Player::getBuffCount(m_item), Player::getCoins(), Player::getDiamonds());
    } else if (m_item == ITEM_AID) {
        Player::addAid(amount);
        statistics->onBuyAid(device, version, Player::getLevel(), Player::getMissionCount(), amount,
                             Player::getAidCount(), Player::getCoins(), Player::getDiamonds());
    } else if (m_item == ITEM_GRENADE) {
        Player::addGrenade(amount);
        statistics->onBuyGrenade(device, version, Player::getLevel(), Player::getMissionCount(), amount,
                                 Player::getGrenadeCount(), Player::getCoins(), Player::getDiamonds());
    }
}

// Refused once a pack was paid, because the hub is already hiding the dialog by then.
void BuyDialogLayer::closeCallback(engine::Ref*) {
    BackgroundLayer* owner = hub();
    if (m_paid || !owner || owner->isSwitching()) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    owner->hideBuyDialog();
}
