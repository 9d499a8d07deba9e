/*
 * Shows the two gun slots and puts the target gun into the one the player picks, or sells the
 * second slot first. The widgets are made once; showEquippedGun then fills them from the saved
 * choice, and showGun redraws a single slot for it and for both ways of equipping. A finished
 * change or unlock disables the change buttons, stores the gun in GameData and has the hub refresh
 * and close the panel. The taps are ignored while the hub is switching.
 */
#include "menu/WeaponEquipLayer.h"

#include "data/GameData.h"
#include "data/GunData.h"
#include "data/LocalizedText.h"
#include "data/Player.h"
#include "engine/actions/ColorActions.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "gun/UIGun.h"
#include "menu/BackgroundLayer.h"
#include "menu/ConfirmDialogLayer.h"
#include "menu/MenuWidgets.h"
#include "menu/ShopLayer.h"
#include "net/StatisticsManager.h"
#include "net/platform/JniUtils.h"

using engine::Vec2;

namespace {
const engine::Color3B TITLE_COLOUR(1, 255, 229);
const engine::Rect TITLE_CAPS(0.f, 0.f, 399.f, 75.f);
const engine::Rect CLOSE_CAPS(0.f, 0.f, 60.f, 59.f);
const engine::Rect BOX_CAPS(13.f, 13.f, 31.f, 41.f);
const engine::Rect FRAME_RECT(0.f, 0.f, 270.f, 113.f);
const engine::Rect BUTTON_CAPS(0.f, 0.f, 153.f, 83.f);
constexpr float SHOWCASE_SCALE = 0.25f;
constexpr float FADE_TIME = 0.3f;
const float STAR_X[WeaponEquipLayer::STAR_COUNT] = {10.f, 30.f, 50.f};

engine::Node* slotBox() {
    return MenuWidgets::scale9("profile_title_bg.png", BOX_CAPS, 170.f, 100.f);
}
}  // namespace

WeaponEquipLayer* WeaponEquipLayer::create() {
    return engine::createWithInit<WeaponEquipLayer>();
}

// showEquippedGun uses the boxes, labels and buttons without testing them, so it may run only
// after addChildItems has succeeded.
bool WeaponEquipLayer::init() {
    if (!UILayer::init()) return false;
    if (!addChildItems()) return false;
    showEquippedGun();
    return true;
}

// The parent is preferred; the shared instance covers the time before this layer is attached and a
// parent of another type. The result can still be null.
BackgroundLayer* WeaponEquipLayer::hub() const {
    if (auto* parent = dynamic_cast<BackgroundLayer*>(getParent())) return parent;
    return BackgroundLayer::s_instance;
}

// No hub counts as switching. A callback that got past this test can therefore use hub() without a
// null check.
bool WeaponEquipLayer::hubSwitching() const {
    BackgroundLayer* owner = hub();
    return !owner || owner->isSwitching();
}

bool WeaponEquipLayer::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    // Both frames are kept as members because showGun swaps the stars between them whenever a slot
    // is redrawn.
    m_litStar = resources->createFrame(this, "icon_star.png");
    m_greyStar = resources->createFrame(this, "icon_star_grey.png");
    engine::Sprite* background = resources->createSprite(this, "switch_gun_bg.png");
    engine::Node* titleBar = MenuWidgets::scale9("title_bg.png", TITLE_CAPS, 270.f, 55.f);
    engine::LabelBMFont* title = MenuWidgets::label(LocalizedText::get("weapon_equip"), 0.7f, TITLE_COLOUR);
    // The 45 wide icon sits in an empty box of 50, so the button reaches 2.5 past the icon on
    // every side.
    engine::Node* closeImage = MenuWidgets::box(50.f, 50.f);
    engine::Node* closeIcon = MenuWidgets::scale9("icon_close.png", CLOSE_CAPS, 45.f, 45.f);
    if (!m_litStar || !m_greyStar || !background || !titleBar || !title || !closeIcon) return false;
    m_background = background;
    background->setScale(1.3f);
    addChild(background);
    LayoutUtil::layoutParentCenter(background);
    background->addChild(titleBar);
    LayoutUtil::layoutParentTop(titleBar, 0.f, 40.f);
    titleBar->addChild(title);
    LayoutUtil::layoutParentCenter(title);
    closeImage->addChild(closeIcon);
    LayoutUtil::layoutParentCenter(closeIcon);
    m_closeButton = MenuWidgets::button(closeImage, this, menu_selector(WeaponEquipLayer::closeCallback));
    background->addChild(m_closeButton);
    LayoutUtil::layoutParentRightTop(m_closeButton, 10.f, 10.f);
    registerMenuItem(m_closeButton);

    for (int i = 0; i < SLOT_COUNT; ++i) {
        m_slotBoxes[i] = slotBox();
        engine::Node* frame = Utils::createScale9Sprite("Images/ui/gun_selected_bg.png", FRAME_RECT,
                                                        FRAME_RECT, engine::Size(168.f, 98.f));
        m_names[i] = MenuWidgets::label("", 0.7f);
        engine::LabelBMFont* changeLabel = MenuWidgets::label(LocalizedText::get("text_change"), 0.7f);
        m_changeButtons[i] =
            MenuWidgets::button(MenuWidgets::scale9("btn_accept_bg.png", BUTTON_CAPS, 108.f, 63.f), this,
                                menu_selector(WeaponEquipLayer::changeCallback));
        if (!m_slotBoxes[i] || !frame || !m_names[i] || !changeLabel || !m_changeButtons[i]) return false;
        background->addChild(m_slotBoxes[i]);
        // Slot one runs from 37 to 37 + 170 = 207 and slot two starts at 220, which leaves a gap
        // of 13.
        LayoutUtil::layoutParentLeft(m_slotBoxes[i], i == 0 ? 37.f : 220.f, 10.f);
        m_slotBoxes[i]->addChild(frame);
        LayoutUtil::layoutParentCenter(frame);
        m_slotBoxes[i]->addChild(m_names[i]);
        LayoutUtil::layoutParentLeftBottom(m_names[i], -10.f, 8.f);
        for (int s = 0; s < STAR_COUNT; ++s) {
            m_stars[i][s] = engine::Sprite::createWithSpriteFrame(m_litStar.get());
            if (!m_stars[i][s]) return false;
            m_stars[i][s]->setScale(0.8f);
            // Hidden until showGun gives the slot a gun, so an empty slot shows no stars.
            m_stars[i][s]->setVisible(false);
            m_slotBoxes[i]->addChild(m_stars[i][s]);
            LayoutUtil::layoutParentLeftBottom(m_stars[i][s], STAR_X[s], 8.f);
        }
        // The tag is the slot number; changeCallback reads it back to tell the two buttons apart.
        m_changeButtons[i]->setTag(i);
        m_slotBoxes[i]->addChild(m_changeButtons[i]);
        LayoutUtil::layoutParentBottom(m_changeButtons[i], 0.f, -70.f);
        m_changeButtons[i]->addChild(changeLabel);
        LayoutUtil::layoutParentCenter(changeLabel, 0.f, 2.f);
        registerMenuItem(m_changeButtons[i]);
    }

    // An empty box laid over slot two. It stays in view while the slot is unlocked but holds no
    // gun, and goes as soon as one is shown there.
    m_cover = slotBox();
    engine::Node* unlockImage = slotBox();
    m_newBadge = resources->createSprite(this, "new.png");
    m_lock = resources->createSprite(this, "icon_locker.png");
    m_unlockText = MenuWidgets::label(LocalizedText::get("weapon_unlock"), 0.6f);
    engine::LabelBMFont* unlockLabel = MenuWidgets::label(LocalizedText::get("text_unlock"), 0.7f);
    if (!m_cover || !unlockImage || !m_newBadge || !m_lock || !m_unlockText || !unlockLabel) return false;
    background->addChild(m_cover);
    LayoutUtil::layoutParentRight(m_cover, -37.f, 10.f);
    // The box is itself a button, and the smaller one hung below it has the same callback, so a
    // tap on either starts the unlock.
    m_unlockBox = MenuWidgets::button(unlockImage, this, menu_selector(WeaponEquipLayer::unlockCallback));
    background->addChild(m_unlockBox);
    LayoutUtil::layoutParentRight(m_unlockBox, -37.f, 10.f);
    m_unlockBox->addChild(m_newBadge);
    LayoutUtil::layoutParentRightTop(m_newBadge);
    m_unlockBox->addChild(m_lock);
    LayoutUtil::layoutParentCenter(m_lock, 0.f, 13.f);
    m_unlockBox->addChild(m_unlockText);
    LayoutUtil::layoutParentBottom(m_unlockText, 0.f, 11.f);
    m_unlockButton = MenuWidgets::button(MenuWidgets::scale9("btn_accept_bg.png", BUTTON_CAPS, 108.f, 63.f),
                                         this, menu_selector(WeaponEquipLayer::unlockCallback));
    if (!m_unlockButton) return false;
    m_unlockBox->addChild(m_unlockButton);
    LayoutUtil::layoutParentBottom(m_unlockButton, 0.f, -70.f);
    m_unlockButton->addChild(unlockLabel);
    LayoutUtil::layoutParentCenter(unlockLabel, 0.f, 2.f);
    registerMenuItem(m_unlockBox);
    registerMenuItem(m_unlockButton);
    return true;
}

// Redraws one slot. The gun must not be null, and the slot has to be in range, as it indexes the
// arrays untested. When the showcase cannot be made, the name and stars are still updated and
// m_showcases[slot] stays null, which the callers check before asking it for its gun data.
void WeaponEquipLayer::showGun(int slot, GunData* gun) {
    // The old showcase goes first, so a slot never holds two.
    if (m_showcases[slot]) {
        m_showcases[slot]->removeFromParent();
        m_showcases[slot] = nullptr;
    }
    if (UIGun* showcase = UIGun::createUIGun(gun->getGunID())) {
        showcase->setScale(SHOWCASE_SCALE);
        showcase->showMaxLevel();
        m_slotBoxes[slot]->addChild(showcase);
        LayoutUtil::layoutParentCenter(showcase, 7.f, 5.f);
        m_showcases[slot] = showcase;
    }
    m_names[slot]->setString(gun->getGunName());
    m_names[slot]->setScale(0.5f);
    // Laid out after the text and scale are set, because the label's size decides where it starts
    // when it is held to the right edge.
    LayoutUtil::layoutParentRightBottom(m_names[slot], -10.f, 8.f);
    for (int s = 0; s < STAR_COUNT; ++s) {
        m_stars[slot][s]->setVisible(true);
        // Star s stands for level s + 1: a level 2 gun lights stars 0 and 1 and leaves star 2
        // grey.
        m_stars[slot][s]->setDisplayFrame(gun->getLevel() >= s + 1 ? m_litStar.get() : m_greyStar.get());
    }
}

// Chooses between slot two and the unlock box, then draws the selected guns. The change buttons
// are enabled again here, after changeCallback or unlockResult has disabled them.
void WeaponEquipLayer::showEquippedGun() {
    if (Player::isSecondGunUnlocked()) {
        m_slotBoxes[1]->setVisible(true);
        m_unlockBox->setVisible(false);
        m_unlockButton->setVisible(false);
    } else {
        // The unlock box stands in slot two's place.
        m_slotBoxes[1]->setVisible(false);
        m_cover->setVisible(false);
        m_changeButtons[1]->setVisible(false);
    }
    for (int i = 0; i < SLOT_COUNT; ++i) {
        m_changeButtons[i]->setEnabled(true);
        GunData* gun = GameData::getSelectedGun(i);
        // A slot without a gun is skipped and keeps what it showed before.
        if (!gun) continue;
        if (i == 1) {
            m_cover->setVisible(false);
            m_slotBoxes[1]->setVisible(true);
        }
        showGun(i, gun);
    }
}

void WeaponEquipLayer::changeCallback(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Not during the pop-in: the dialog could not close after the change.
    if (!button || hubSwitching()) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    const int slot = button->getTag();
    if (slot < 0 || slot >= SLOT_COUNT) return;
    // Made fresh from the target's id; the RefPtr holds it to the end of the callback, as it may
    // be the one stored below.
    engine::RefPtr<GunData> gun(GunData::create(static_cast<GUN_ID>(m_targetGun)));
    if (!gun) return;
    if (!m_showcases[slot]) {
        m_cover->setVisible(false);
        m_slotBoxes[1]->setVisible(true);
    }
    showGun(slot, gun.get());
    // The showcase's own gun data is preferred, so the stored gun is the one on display; the fresh
    // one stands in when no showcase could be made.
    GameData::setSelectedGun(m_showcases[slot] ? m_showcases[slot]->getGunData() : gun.get(), slot);
    // One change per opening: with both buttons off, a second tap cannot equip the gun again while
    // the panel closes.
    for (engine::MenuItem* change : m_changeButtons)
        change->setEnabled(false);
    BackgroundLayer* owner = hub();
    owner->refreshWeapon();
    owner->hideWeaponEquip();
    SoundPlayer::play(SND_GUN_UPGRADE, 1, 0);
}

void WeaponEquipLayer::closeCallback(engine::Ref*) {
    if (hubSwitching()) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    hub()->hideWeaponEquip();
}

// Only asks. The price is named in the dialog but taken in unlockResult, which the dialog gets as
// its callback.
void WeaponEquipLayer::unlockCallback(engine::Ref*) {
    if (hubSwitching() || Player::isSecondGunUnlocked()) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    // The hub's cover is on for this dialog already.
    hub()->showDialog(LocalizedText::get("unlock_gun_box").c_str(), ConfirmDialogLayer::COST_DIAMONDS,
                      Player::SECOND_GUN_UNLOCK_PRICE, this,
                      callfunc_selector(WeaponEquipLayer::unlockResult), true, nullptr);
}

void WeaponEquipLayer::unlockResult() {
    BackgroundLayer* owner = hub();
    // Tested again because the answer comes later than the tap; a slot unlocked in the meantime
    // must not be paid for twice.
    if (!owner || Player::isSecondGunUnlocked()) return;
    // The payment is tried before anything is unlocked. When it is refused, the slot stays locked
    // and the unlock box stays enabled, so the player can try again after the store.
    if (!Player::changeDiamond(-Player::SECOND_GUN_UNLOCK_PRICE)) {
        // The store over this dialog and the cover, where its touches are.
        owner->switchToShopBank(true);
        if (ShopLayer* shop = owner->getShopLayer()) owner->reorderChild(shop, Z_SHOP_OVER);
        return;
    }
    Player::unlockSecondGun();
    // The target gun goes into slot two before the dialog goes; it closes once.
    engine::RefPtr<GunData> gun(GunData::create(static_cast<GUN_ID>(m_targetGun)));
    if (gun) {
        m_cover->setVisible(false);
        m_slotBoxes[1]->setVisible(true);
        showGun(1, gun.get());
        // As in changeCallback, the gun on display is the one stored.
        GameData::setSelectedGun(m_showcases[1] ? m_showcases[1]->getGunData() : gun.get(), 1);
    }
    for (engine::MenuItem* change : m_changeButtons)
        change->setEnabled(false);
    for (engine::Node* node : {static_cast<engine::Node*>(m_newBadge), static_cast<engine::Node*>(m_lock),
                               static_cast<engine::Node*>(m_unlockText)})
        node->runAction(engine::FadeOut::create(FADE_TIME));
    // Off at once, since the box is still in view while its badge, lock and text fade.
    m_unlockBox->setEnabled(false);
    m_unlockButton->setEnabled(false);
    owner->hideWeaponEquipOnUnlock();
    owner->refreshWeapon();
    owner->refreshValue();
    // Reported after the payment and the unlock, so the diamonds sent are those left over.
    StatisticsManager::getInstance()->onUnlockSecondGun(JniUtils::getDeviceID(), GameData::getDataVersion(),
                                                        Player::getLevel(), Player::getMissionCount(),
                                                        Player::getCoins(), Player::getDiamonds());
    owner->enableGunListTouch();
}
