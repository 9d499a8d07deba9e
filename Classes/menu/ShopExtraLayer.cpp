/*
 * Sells buffs for diamonds and shows the player's holdings as icons with counts in the title bar.
 * A tap reaches select, which opens the hub dialog that fits the buff and turns the list's touch
 * off while it is up. The confirm dialog answers through buyResult or cancelResult; buyResult
 * pays, grants and refreshes, or opens an offer or a box when diamonds are short. Those callbacks
 * take no arguments, so m_selectedBuff carries the choice from select to buyResult. Each path that
 * ends without a dialog gives the touch back, or the list would stay dead.
 */
#include "menu/ShopExtraLayer.h"

#include <cstdio>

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
#include "menu/JumpToShopBox.h"
#include "menu/MenuWidgets.h"
#include "net/StatisticsManager.h"
#include "net/platform/JniUtils.h"

namespace {
constexpr float OFFER_DY = 30.f;

// The buff number is padded to two digits, so buff 2 looks up buff_one_line_02.
std::string nameKey(int buff) {
    char key[32];
    std::snprintf(key, sizeof key, "buff_one_line_%02d", buff);
    return key;
}
}  // namespace

ShopExtraLayer* ShopExtraLayer::create() {
    return engine::createWithInit<ShopExtraLayer>();
}

bool ShopExtraLayer::init() {
    if (!initTab("bonus_item", ROW_HEIGHT)) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    for (int buff = 0; buff < BUF_COUNT; ++buff) {
        m_icons[buff] = resources->createSprite(this, MenuWidgets::itemFrame(buff));
        m_counts[buff] = MenuWidgets::label("0", 0.9f);
        if (!m_icons[buff] || !m_counts[buff]) return false;
        m_icons[buff]->setScale(0.8f);
        getTitleBar()->addChild(m_icons[buff]);
        // Icons stand 55 apart from 170 on: buff 0 at 170, buff 7 at 555.
        LayoutUtil::layoutParentLeftTop(m_icons[buff], 170.f + 55.f * static_cast<float>(buff), -7.f);
        m_icons[buff]->addChild(m_counts[buff]);
        LayoutUtil::layoutParentLeftTop(m_counts[buff], 5.f, -5.f);
    }
    refreshAllBuff();
    return true;
}

// A permanent buff has no useful number, so any count of 1 or more shows the endless text and
// anything lower shows 0. Counted buffs show the plain number.
void ShopExtraLayer::setCountText(int buff) {
    const int count = Player::getBuffCount(buff);
    if (isPermanent(buff))
        m_counts[buff]->setString(count < 1 ? "0" : LocalizedText::get("char_endless"));
    else
        m_counts[buff]->setString(Utils::itoa(count));
    // Placed again after each change, because the label's size changes with its text.
    LayoutUtil::layoutParentLeftTop(m_counts[buff], 5.f, -5.f);
}

void ShopExtraLayer::refreshAllBuff() {
    for (int buff = 0; buff < BUF_COUNT; ++buff) {
        setCountText(buff);
        // A counted buff shows once unlocked; a permanent one always, "0" until owned.
        m_icons[buff]->setVisible(isPermanent(buff) || Player::isBuffUnlocked(buff));
    }
}

// A permanent buff that is not owned is left as it is, and an index out of range is ignored. The
// touch comes back in every case, since the call to enable it stands outside the check.
void ShopExtraLayer::refreshBuff(int buff) {
    if (isBuff(buff) && (!isPermanent(buff) || Player::isBuffUnlocked(buff))) {
        setCountText(buff);
        m_icons[buff]->setVisible(true);
    }
    enableListTouchNow();
}

void ShopExtraLayer::fillRow(engine::Node* line, int row) {
    // Rows run opposite to buffs: row 7 shows buff 0 and row 0 shows buff 7. rowTouched uses the
    // same formula, and the two must stay in step or a tap would buy another row's buff.
    const int buff = BUF_COUNT - 1 - row;
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* icon = resources->createSprite(MenuWidgets::itemFrame(buff));
    engine::LabelBMFont* name = MenuWidgets::label(LocalizedText::get(nameKey(buff)), 0.8f);
    if (!icon || !name) return;
    line->addChild(icon);
    LayoutUtil::layoutParentLeftBottom(icon, 10.f, 10.f);
    line->addChild(name);
    // While this stays null the row gets a price box, so it decides whether the row looks buyable.
    // An owned permanent buff fills it with the purchased text, a locked counted buff with the
    // unlock level.
    engine::LabelBMFont* state = nullptr;
    if (isPermanent(buff)) {
        LayoutUtil::layoutParentLeftBottom(name, 90.f, 40.f);
        if (engine::LabelBMFont* unlimited =
                MenuWidgets::label(LocalizedText::get("unlimited_use"), 0.6f, VALUE_COLOUR)) {
            line->addChild(unlimited);
            LayoutUtil::layoutParentLeftBottom(unlimited, 90.f, 15.f);
        }
        if (Player::isBuffUnlocked(buff)) state = MenuWidgets::label(LocalizedText::get("purchased"), 0.7f);
    } else {
        LayoutUtil::layoutParentLeftBottom(name, 90.f, 30.f);
        if (!Player::isBuffUnlocked(buff)) {
            name->setOpacity(LOCKED_OPACITY);
            state = MenuWidgets::label(LocalizedText::format("buff_unlock", Player::getBuffUnlockLevel(buff)),
                                       0.7f);
        }
    }
    if (state) {
        line->addChild(state);
        LayoutUtil::layoutParentRightBottom(state, -30.f, 30.f);
    } else {
        engine::LabelBMFont* price =
            MenuWidgets::label(Utils::itoa(Player::getBuffPrice(buff)), 0.75f, VALUE_COLOUR);
        if (engine::Node* box = priceBox(195.f, price, 35.f, buff)) {
            line->addChild(box, 0, PRICE_BOX_TAG);
            LayoutUtil::layoutParentLeftBottom(box, 384.f, 20.f);
        }
    }
    if (buff == BUF_COUNT - 1) line->setOpacity(0);
}

void ShopExtraLayer::rowTouched(int row) {
    select(BUF_COUNT - 1 - row);
}

void ShopExtraLayer::buyCallback(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button) select(button->getTag());
}

// Two cases open a dialog: a permanent buff not yet owned and a counted buff already unlocked. An
// owned permanent buff or a locked counted one falls through with opened still false, and the
// list's touch is enabled at once.
void ShopExtraLayer::select(int buff) {
    if (!isBuff(buff)) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    // Stored before the dialog opens, because buyResult reads it to know what to charge and grant.
    m_selectedBuff = buff;
    BackgroundLayer* owner = hub();
    const bool unlocked = Player::isBuffUnlocked(buff);
    // The list goes off only under a dialog that opened (none opens while the hub switches).
    bool opened = false;
    if (owner && isPermanent(buff) && !unlocked) {
        opened =
            owner->showDialog(LocalizedText::get("dialog_buy").c_str(), ConfirmDialogLayer::COST_DIAMONDS,
                              Player::getBuffPrice(buff), this, callfunc_selector(ShopExtraLayer::buyResult),
                              false, callfunc_selector(ShopExtraLayer::cancelResult));
    } else if (owner && !isPermanent(buff) && unlocked) {
        opened = owner->showBuyDialog(buff);
    }
    if (opened)
        disableListTouch();
    else
        enableListTouchNow();
}

void ShopExtraLayer::cancelResult() {
    enableListTouch();
}

void ShopExtraLayer::enableListTouch() {
    enableListTouchLater();
}

void ShopExtraLayer::buyResult() {
    const int buff = m_selectedBuff;
    const int price = Player::getBuffPrice(buff);
    // Checks and pays in one step: a false result means the diamonds did not suffice, and the code
    // below handles the shortage.
    if (Player::changeDiamond(-price)) {
        enableListTouch();
        // The grant must come before the refresh calls: refreshBuff skips a permanent buff that is
        // not unlocked, and the rebuilt row reads the ownership to replace its price with the
        // purchased text.
        Player::buyBuff(buff);
        refreshBuff(buff);
        reloadRows();
        BackgroundLayer* owner = hub();
        if (owner) owner->refreshValue();
        // Reported last, so the buff count and the balances sent are those after the purchase.
        StatisticsManager::getInstance()->onBuyBuff(JniUtils::getDeviceID(), GameData::getDataVersion(),
                                                    Player::getLevel(), Player::getMissionCount(), buff, 1,
                                                    Player::getBuffCount(buff), Player::getCoins(),
                                                    Player::getDiamonds());
        return;
    }
    if (isOfferOpening()) return;
    // Keeps the list from changing m_selectedBuff while the offer or box is up, as buyResult may
    // run again for the same buff.
    disableListTouch();
    // With a price of 100 and 60 diamonds held, the shortfall is 40; it decides between the box
    // and an offer, and which offer type is chosen.
    const int shortfall = price - Player::getDiamonds();
    if (GiftSuperLayer::isBeyondOffers(shortfall)) {
        JumpToShopBox* box = JumpToShopBox::create();
        if (!box) {
            enableListTouch();
            return;
        }
        box->setContentText(LocalizedText::get("text_super_moneyNotEnough").c_str(), this,
                            JumpToShopBox::KIND_SHOP_EXTRA, nullptr);
        popInOverHub(box, 0.f);
        return;
    }
    GiftSuperLayer* offer = GiftSuperLayer::create();
    if (!offer) {
        enableListTouch();
        return;
    }
    offer->setCurType(GiftSuperLayer::chooseType(IAPData::CURRENCY_DIAMOND, shortfall), this,
                      GiftSuperLayer::GIFT_REQ_SHOP_EXTRA, nullptr);
    popInOverHub(offer, OFFER_DY);
}
