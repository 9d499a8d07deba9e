/*
 * Sells one currency pack to a player whose purchase fell short, then picks that purchase up
 * again. chooseType turns the shortfall into a type, productRow turns the type into the catalogue
 * row, and setCurType builds the popup from both. buyCallback registers the popup as
 * IAPManager::m_pSender and starts the store purchase; buyFromParentDirectory later resumes the
 * requester and closes. Closing plays a short animation whose end switches the lists below back on
 * and removes the popup. m_closing guards the way out, and m_buyPressed mirrors the store's
 * waiting state, compared every frame.
 */
#include "menu/GiftSuperLayer.h"

#include "battle/GameBuyLayer.h"
#include "battle/GameTrialLayer.h"
#include "data/IAPData.h"
#include "data/LocalizedText.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/Screen.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/BackgroundLayer.h"
#include "menu/BuyDialogLayer.h"
#include "menu/EquipLayer.h"
#include "menu/LotteryLayer.h"
#include "menu/MenuWidgets.h"
#include "menu/ShopBankLayer.h"
#include "menu/ShopExtraLayer.h"
#include "menu/ShopItemLayer.h"
#include "menu/WeaponEquipLayer.h"
#include "menu/WeaponLayer.h"
#include "net/IAPManager.h"

namespace {
const engine::Color3B VALUE_COLOUR(1, 254, 225);
const engine::Rect PANEL_CAPS(15.f, 12.f, 26.f, 39.f);
const engine::Size PANEL_SIZE(504.f, 192.f);
constexpr float POP_OVERSHOOT = 1.1f;
constexpr float POP_SMALL = 0.01f;

// Per type: the title, the icon.
struct OfferLook {
    // A LocalizedText key, not the text shown.
    const char* title;
    const char* icon;
};
// Indexed by type, so the order must follow the numbering: even entries cash, odd ones diamonds,
// from the largest pack to the smallest.
const OfferLook LOOKS[GiftSuperLayer::TYPE_COUNT] = {
    {"text_super_cash", "cash_03.png"}, {"text_super_gold", "gold_03.png"},
    {"text_super_cash", "cash_02.png"}, {"text_super_gold", "gold_02.png"},
    {"text_super_cash", "cash_01.png"}, {"text_super_gold", "gold_01.png"},
};
}  // namespace

// Tries the packs from small to large, and an amount equal to the shortfall is enough. With
// diamond packs of 300 and 1200, a shortfall of 300 gives type 5, 301 gives type 3 and 1201 gives
// type 1. A zero or negative shortfall gives the smallest pack.
int GiftSuperLayer::chooseType(int currency, int shortfall) {
    if (currency == IAPData::CURRENCY_DIAMOND) {
        if (shortfall <= IAPData::ITEM_COUNTS[productRow(5)]) return 5;
        if (shortfall <= IAPData::ITEM_COUNTS[productRow(3)]) return 3;
        return 1;
    }
    // Every currency other than diamonds is treated as cash.
    if (shortfall <= IAPData::ITEM_COUNTS[productRow(4)]) return 4;
    if (shortfall <= IAPData::ITEM_COUNTS[productRow(2)]) return 2;
    return 0;
}

bool GiftSuperLayer::isBeyondOffers(int shortfall) {
    // Type 1 is the largest diamond pack, so this holds for diamonds only. A shortfall equal to
    // the pack is still covered: 2800 gives false, 2801 true.
    return shortfall > IAPData::ITEM_COUNTS[productRow(1)];
}

// Maps cash types 4, 2, 0 to rows 0, 1, 2 and diamond types 5, 3, 1 to rows 4, 5, 6; no type leads
// to row 3. For example, type 3 gives (13 - 3) / 2 = 5. A type out of range counts as type 1 and
// gives row 6.
int GiftSuperLayer::productRow(int type) {
    if (type < 0 || type >= TYPE_COUNT) type = TYPE_DEFAULT;
    return type % 2 == 0 ? (4 - type) / 2 : (13 - type) / 2;
}

GiftSuperLayer* GiftSuperLayer::create() {
    return engine::createWithInit<GiftSuperLayer>();
}

// Prepares only the cover and the frame update. The title, the price and the buttons do not exist
// until setCurType has run, so their getters return null before that.
bool GiftSuperLayer::init() {
    if (!UILayer::init()) return false;
    setColor(engine::Color3B(0, 0, 0));
    setOpacity(0);
    // The cover takes every touch on the whole screen, however wide.
    const Screen* screen = Screen::getCurrentScreen();
    // Without a current screen the plain design size is used.
    setContentSize(screen ? engine::Size(screen->getScaledDesignedWidth(), screen->getScaledDesignedHeight())
                          : engine::Size(Screen::DESIGN_WIDTH, Screen::DESIGN_HEIGHT));
    // Makes update run each frame, which keeps the buy button in step with the store.
    scheduleUpdate();
    return true;
}

GiftSuperLayer::~GiftSuperLayer() {
    // Covers a popup destroyed without closeCallback. The comparison leaves the pointer alone when
    // another offer has registered since.
    if (IAPManager::m_pSender == this) IAPManager::m_pSender = nullptr;
}

void GiftSuperLayer::setCurType(int type) {
    // Must be brought into range before build, which uses the type as an index into LOOKS.
    m_type = type >= 0 && type < TYPE_COUNT ? type : TYPE_DEFAULT;
    build();
}

// The two longer forms build first and store the request afterwards, as the content does not
// depend on it. This one leaves the sub-code as it was, 0 on a new popup.
void GiftSuperLayer::setCurType(int type, engine::Ref* requester, int kind, engine::Ref* argument) {
    setCurType(type);
    m_requester = requester;
    // Outside the running scene only the plain pointer is kept and onEnter takes the reference.
    // Until then the caller must keep the requester alive.
    m_heldRequester = isRunning() ? requester : nullptr;
    m_kind = kind;
    m_argument = argument;
}

void GiftSuperLayer::setCurType(int type, engine::Ref* requester, int kind, engine::Ref* argument,
                                int subCode) {
    setCurType(type, requester, kind, argument);
    m_subCode = subCode;
}

void GiftSuperLayer::build() {
    // A second setCurType replaces the content. The labels, icons and buttons are descendants of
    // the old background, so their pointers are cleared along with it.
    if (m_background) m_background->removeFromParent();
    m_background = nullptr;
    m_title = m_introduction = m_amount = m_bonus = nullptr;
    m_packIcon = m_bonusBadge = nullptr;
    m_buyButton = m_closeButton = nullptr;

    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* background = resources->createSprite(this, "attribute_bg.png");
    engine::Sprite* titleBar = resources->createSprite(this, "title_bg.png");
    engine::Sprite* closeIcon = resources->createSprite(this, "icon_close.png");
    engine::Node* panel =
        MenuWidgets::scale9("mission_desc_bg.png", PANEL_CAPS, PANEL_SIZE.width, PANEL_SIZE.height);
    engine::Sprite* buyImage = resources->createSprite(this, "btn_accept_bg.png");
    // The price, the amount and the later purchase all use productRow of the same type, so what is
    // shown matches what is bought.
    const int row = productRow(m_type);
    m_title = MenuWidgets::label(LocalizedText::get(LOOKS[m_type].title), 0.8f, VALUE_COLOUR);
    const double price = IAPManager::getInstance()->getIAPData()->getPrice(row);
    m_introduction = MenuWidgets::label(LocalizedText::format("text_super_introduction", price), 1.f);
    m_packIcon = resources->createSprite(this, LOOKS[m_type].icon);
    m_amount = MenuWidgets::label("x " + Utils::itoa(IAPData::ITEM_COUNTS[row]), 1.f, VALUE_COLOUR);
    // The regular product carries no bonus: the badge and the "+" stay empty.
    m_bonusBadge = engine::Sprite::create();
    m_bonus = MenuWidgets::label("", 1.f, VALUE_COLOUR);
    engine::LabelBMFont* buyLabel = MenuWidgets::label(LocalizedText::get("text_buy"), 0.8f);
    // Everything is made before anything is attached, so a failure leaves no half-built popup. The
    // members are reset because these nodes got no parent to keep them, and the getters must not
    // hand them out.
    if (!background || !titleBar || !closeIcon || !panel || !buyImage || !m_title || !m_introduction ||
        !m_packIcon || !m_amount || !m_bonusBadge || !m_bonus || !buyLabel) {
        m_title = m_introduction = m_amount = m_bonus = nullptr;
        m_packIcon = m_bonusBadge = nullptr;
        return;
    }
    m_background = background;
    background->setScale(1.25f);
    addChild(background);
    LayoutUtil::layoutParentCenter(background, 0.f, -30.f);

    titleBar->setScale(0.8f);
    background->addChild(titleBar);
    LayoutUtil::layoutParentTop(titleBar, 0.f, 43.f);
    titleBar->addChild(m_title);
    LayoutUtil::layoutParentCenter(m_title, 0.f, 3.f);

    // The icon sits off centre in a 100 by 60 box, and the whole box is the button's image.
    engine::Node* closeImage = MenuWidgets::box(100.f, 60.f);
    closeImage->addChild(closeIcon);
    LayoutUtil::layoutParentCenter(closeIcon, 20.f, 0.f);
    m_closeButton = MenuWidgets::button(closeImage, this, menu_selector(GiftSuperLayer::closeCallback));
    background->addChild(m_closeButton);
    LayoutUtil::layoutParentRightTop(m_closeButton, 10.f, 10.f);

    panel->setScale(0.8f);
    background->addChild(panel);
    LayoutUtil::layoutParentBottom(panel, 0.f, 35.f);
    panel->addChild(m_bonusBadge);
    LayoutUtil::layoutParentLeftTop(m_bonusBadge, -100.f, 50.f);
    panel->addChild(m_introduction);
    LayoutUtil::layoutParentTop(m_introduction, 0.f, -40.f);
    panel->addChild(m_packIcon);
    LayoutUtil::layoutParentLeftBottom(m_packIcon, 70.f, 45.f);
    // Anchored at the left middle, so a longer number extends to the right, away from the icon.
    m_amount->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    panel->addChild(m_amount);
    LayoutUtil::layoutParentLeftBottom(m_amount, 150.f, 49.f);
    m_bonus->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    panel->addChild(m_bonus);
    LayoutUtil::layoutParentLeftBottom(m_bonus, 150.f, 20.f);

    m_buyButton = MenuWidgets::button(buyImage, this, menu_selector(GiftSuperLayer::buyCallback));
    panel->addChild(m_buyButton);
    LayoutUtil::layoutParentRightBottom(m_buyButton, 30.f, -20.f);
    m_buyButton->addChild(buyLabel);
    LayoutUtil::layoutParentCenter(buyLabel, 0.f, 5.f);
    // Must be read before showBuyPressed changes the scale, since it is the base for both states.
    m_buyScale = m_buyButton->getScale();

    registerMenuItem(m_closeButton);
    registerMenuItem(m_buyButton);
    // A purchase may already be waiting when the popup is built; the button then starts out
    // pressed.
    showBuyPressed(IAPManager::getInstance()->isWaitingForStore());
}

// Sets the scale from the stored base instead of the current one, so repeated calls do not shrink
// or grow the button further. The state is recorded even without a button, which keeps update from
// calling again each frame.
void GiftSuperLayer::showBuyPressed(bool pressed) {
    m_buyPressed = pressed;
    if (!m_buyButton) return;
    // During the pop-out the button stays disabled even if the store answers in that time.
    m_buyButton->setEnabled(!pressed && !m_closing);
    m_buyButton->setScale(pressed ? m_buyScale * ScaleMenuItemSprite::PRESSED_SCALE : m_buyScale);
}

void GiftSuperLayer::update(float) {
    const bool waiting = IAPManager::getInstance()->isWaitingForStore();
    // Acts on a change only, in both directions: it presses the button when a wait begins and
    // frees it when the wait ends.
    if (waiting != m_buyPressed) showBuyPressed(waiting);
}

void GiftSuperLayer::buyCallback(engine::Ref*) {
    if (m_closing) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    IAPManager* store = IAPManager::getInstance();
    // One store purchase at a time: the first one's answer frees the button.
    if (store->isWaitingForStore()) return;
    // Set before the purchase starts, so an answer finds this popup, and after the waiting test,
    // so a purchase already running keeps its own sender.
    IAPManager::m_pSender = this;
    store->purchaseItem(IAPData::ITEM_IDS[productRow(m_type)]);
    // Asks the store again instead of assuming a wait: if the purchase did not start or has
    // already ended, the button stays usable.
    showBuyPressed(store->isWaitingForStore());
}

// A null sender means the Back key or a completed purchase, and then no click sounds. m_closing
// lets the first call through only, so the pop-out and its end run once.
void GiftSuperLayer::closeCallback(engine::Ref* sender) {
    if (m_closing) return;
    if (sender) SoundPlayer::play(SND_CLICK, 1, 0);
    // From here on a store answer no longer resumes the requester through this popup.
    if (IAPManager::m_pSender == this) IAPManager::m_pSender = nullptr;
    m_closing = true;
    if (m_buyButton) m_buyButton->setEnabled(false);
    if (m_closeButton) m_closeButton->setEnabled(false);
    setOpacity(0);
    stopAllActions();
    // Grows to 1.1 in 0.1 s, then shrinks to 0.01 in 0.2 s, so the popup is removed about 0.3 s
    // after the call.
    runAction(engine::Sequence::create({
        engine::EaseOut::create(engine::ScaleTo::create(0.1f, POP_OVERSHOOT), 1.5f),
        engine::EaseIn::create(engine::ScaleTo::create(0.2f, POP_SMALL), 2.f),
        engine::CallFunc::create([this] { endAnimationCallback(); }),
    }));
}

void GiftSuperLayer::onEnter() {
    UILayer::onEnter();
    // Takes the reference that setCurType left out when the popup was not yet in the scene.
    m_heldRequester = m_requester;
}

// Both pointers go, so a popup put back into a scene has nothing to resume until setCurType names
// a requester again.
void GiftSuperLayer::onExit() {
    // Gone from the scene: the requester may go too, and is not reached any more.
    m_requester = nullptr;
    m_heldRequester = nullptr;
    UILayer::onExit();
}

bool GiftSuperLayer::onKeyBackClicked() {
    closeCallback(nullptr);
    return true;
}

// Resumes before closing: if the requester is still short and opens another offer, that offer is
// already up when this one finishes its pop-out, and the lists below stay off.
void GiftSuperLayer::buyFromParentDirectory() {
    // Keeps the popup alive to the end of the method, even if the resumed purchase removes it from
    // its parent.
    engine::RefPtr<GiftSuperLayer> self(this);
    resume();
    closeCallback(nullptr);
}

// The kind selects the class to expect and the cast confirms it. A requester that is null or of
// another class is skipped, as is an unknown kind such as the initial 0.
void GiftSuperLayer::resume() {
    engine::Ref* requester = m_requester;
    engine::Ref* argument = m_argument.get();
    switch (m_kind) {
        case GIFT_REQ_SHOP_EXTRA:
            if (auto* extra = dynamic_cast<ShopExtraLayer*>(requester)) extra->buyResult();
            break;
        case GIFT_REQ_SHOP_ITEM:
            if (auto* item = dynamic_cast<ShopItemLayer*>(requester)) item->buyResult();
            break;
        case GIFT_REQ_WEAPON:
            if (auto* weapon = dynamic_cast<WeaponLayer*>(requester)) {
                // Only sub-code 3 passes the argument on; a sub-code outside 0 to 3 does nothing.
                if (m_subCode == 0)
                    weapon->coolingResultCallback();
                else if (m_subCode == 1)
                    weapon->upgradeResultCallback();
                else if (m_subCode == 2)
                    weapon->unlockResultCallback();
                else if (m_subCode == 3)
                    weapon->ammoCallback(argument);
            }
            break;
        case GIFT_REQ_EQUIP:
            if (auto* equip = dynamic_cast<EquipLayer*>(requester)) {
                // None of these six calls takes the argument, so the sub-code alone says what to
                // repeat.
                switch (m_subCode) {
                    case 0:
                        equip->coolingResultCallback();
                        break;
                    case 1:
                        equip->armorUpgradeResult();
                        break;
                    case 2:
                        equip->armorRepairResult();
                        break;
                    case 3:
                        equip->itemBuyResult();
                        break;
                    case 4:
                        equip->unlockGunBoxCallback();
                        break;
                    case 5:
                        equip->bonusUnlockResult();
                        break;
                    default:
                        break;
                }
            }
            break;
        case GIFT_REQ_WEAPON_EQUIP:
            if (auto* slots = dynamic_cast<WeaponEquipLayer*>(requester)) slots->unlockResult();
            break;
        case GIFT_REQ_BUY_DIALOG:
            if (auto* packs = dynamic_cast<BuyDialogLayer*>(requester)) packs->buyCallback(argument);
            break;
        case GIFT_REQ_GAME_BUY:
            // Unlike the other kinds that pass an argument, this one is skipped when the argument
            // is null.
            if (auto* buy = dynamic_cast<GameBuyLayer*>(requester); buy && argument) buy->onBuy(argument);
            break;
        case GIFT_REQ_LOTTERY:
            if (auto* wheel = dynamic_cast<LotteryLayer*>(requester)) wheel->spinCallback(argument);
            break;
        case GIFT_REQ_GAME_TRIAL:
            if (auto* trial = dynamic_cast<GameTrialLayer*>(requester)) trial->checkCallback(argument);
            break;
        default:
            break;
    }
}

// Looks at the siblings first, then at the hub's dialogs. An offer that is already closing does
// not count, otherwise two offers closing together would each leave the lists to the other.
bool GiftSuperLayer::isAnotherPopupUp() const {
    engine::Node* parent = getParent();
    if (!parent) return false;
    for (engine::Node* child : parent->getChildren()) {
        auto* offer = dynamic_cast<GiftSuperLayer*>(child);
        if (offer && offer != this && !offer->isClosing()) return true;
    }
    BackgroundLayer* hub = dynamic_cast<BackgroundLayer*>(parent);
    // When the parent is not the hub itself, the current hub is asked, if there is one.
    if (!hub) hub = BackgroundLayer::s_instance;
    return hub && (hub->getConfirmDialog() || hub->getBuyDialog() || hub->getWeaponEquipLayer());
}

void GiftSuperLayer::endAnimationCallback() {
    // The popup removes itself here from within its own action; this reference keeps it alive
    // until the method returns.
    engine::RefPtr<GiftSuperLayer> self(this);
    engine::Node* parent = getParent();
    // If another popup is up, the lists stay off, and a later offer's own end switches them on.
    if (parent && !isAnotherPopupUp()) {
        // The tabs are looked up under the store page, the weapon panel directly under the parent.
        // A tab or panel that is not open gives null and is skipped.
        if (engine::Node* shop = parent->getChildByTag(SHOP_TAG)) {
            if (auto* bank = dynamic_cast<ShopBankLayer*>(shop->getChildByTag(SHOP_BANK_TAG)))
                bank->enableTableView();
            if (auto* extra = dynamic_cast<ShopExtraLayer*>(shop->getChildByTag(SHOP_EXTRA_TAG)))
                extra->enableListTouch();
            if (auto* item = dynamic_cast<ShopItemLayer*>(shop->getChildByTag(SHOP_ITEM_TAG)))
                item->enableListTouch();
        }
        if (auto* weapon = dynamic_cast<WeaponLayer*>(parent->getChildByTag(WEAPON_TAG)))
            weapon->enableGunListTouch();
    }
    removeAllChildren();
    removeFromParent();
}
