/*
 * Runs the equipment screen: it builds the gun boxes, the armour and supplies panel, the buff
 * slots and the buff list, and keeps them in step with Player and GameData. init() builds the
 * nodes first and then calls the refresh methods, which rely on them. Boxes, slots and buffs are
 * told apart by the tag on the tapped button. When a buff is equipped or taken out, its slot in
 * Player and its flag in GameData change at once, and an animation brings the pictures after them.
 * m_selectedBox and m_selectedItem carry the choice from one tap to the next.
 */
#include "menu/EquipLayer.h"

#include <cmath>

#include "data/GameData.h"
#include "data/GunData.h"
#include "data/LocalizedText.h"
#include "data/Player.h"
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
#include "frame/widgets/GraySprite.h"
#include "gun/UIGun.h"
#include "menu/BackgroundLayer.h"
#include "menu/BattleStart.h"
#include "menu/BuyDialogLayer.h"
#include "menu/MenuWidgets.h"
#include "vs/RankLayer2.h"

using engine::Vec2;

namespace {
const engine::Color3B COUNT_COLOUR(20, 240, 212);
const engine::Rect BOX0_CAPS(62.f, 18.f, 6.f, 50.f);
const engine::Rect BOX1_CAPS(20.f, 0.f, 10.f, 67.f);
const engine::Rect LIST_CAPS(20.f, 110.f, 10.f, 30.f);
const engine::Rect MARK_CAPS(23.f, 18.f, 44.f, 60.f);
const engine::Rect DESC_CAPS(20.f, 17.f, 10.f, 32.f);
constexpr float SHOWCASE_SCALE = 0.32f;
const Vec2 SHOWCASE_PLACE(120.f, 60.f);
constexpr float BUFF_X = 16.f;
// Button k is at 16 + 88k and the selection mark at 18 + 88k, for k = 3 at 280 and 282. Both use
// this step, so the mark stays over its button when the spacing changes.
constexpr float BUFF_STEP = 88.f;
const Vec2 MARK_PLACE(18.f, 170.f);
constexpr float SLOT_X = -385.f;
constexpr float SLOT_STEP = 90.f;
constexpr int Z_SLOT = 100;
constexpr int Z_SIGN = 10;
const float STAR_X[EquipLayer::STAR_COUNT] = {-30.f, 0.f, 30.f};
constexpr float FLIGHT_WAIT = 0.5f;
constexpr float PULSE_TIME = 0.4f;
constexpr float WIGGLE_TIME = 0.12f;
constexpr float WIGGLE_ANGLE = 15.f;
constexpr float FALL_TIME = 0.4f;
constexpr float FALL_DISTANCE = 400.f;
}  // namespace

EquipLayer* EquipLayer::create() {
    return engine::createWithInit<EquipLayer>();
}

EquipLayer::~EquipLayer() = default;

bool EquipLayer::init() {
    if (!UILayer::init()) return false;
    const Screen* screen = Screen::getCurrentScreen();
    const float height =
        screen && screen->isNeedScaleHeight() ? screen->getScaledDesignedHeight() : Screen::DESIGN_HEIGHT;
    // The size is set before addChildItems(), since the children are placed against the edges of
    // this layer. UI_TOP_HEIGHT is left out of the height.
    setContentSize(engine::Size(Screen::DESIGN_WIDTH, height - UI_TOP_HEIGHT));
    LayoutUtil::fitScreen(this);
    if (!addChildItems()) return false;
    // Goes before the Equip button's refresh: it sets GameData's flag for the buffs found in the
    // slots, and the caption chosen by the next call reads that flag. The 0 there matches
    // m_selectedItem as makeBuffList() leaves it.
    refreshEquippedBuff();
    refreshBonusEquipButton(0);
    refreshGuns();
    refreshArmor();
    refreshEquipItems();
    m_isEquipAfterUnlock = false;
    return true;
}

// The parent wins over the global instance. Both may be missing, so the result can be null and the
// callbacks test it before use.
BackgroundLayer* EquipLayer::hub() const {
    if (auto* parent = dynamic_cast<BackgroundLayer*>(getParent())) return parent;
    return BackgroundLayer::s_instance;
}

// ---- Building ----------------------------------------------------------------------------------

engine::MenuItem* EquipLayer::makeCaptionButton(const char* frame, const char* key, float labelScale,
                                                float dx, float dy, engine::SEL_MenuHandler handler,
                                                engine::LabelBMFont** label) {
    engine::Sprite* image = ResourceManager::getInstance()->createSprite(this, frame);
    engine::LabelBMFont* caption = MenuWidgets::label(LocalizedText::get(key), labelScale);
    engine::MenuItem* button = MenuWidgets::button(image, this, handler);
    // Tested before anything is attached or registered, so a failure returns null and `label` is
    // left as it was.
    if (!button || !caption) return nullptr;
    button->addChild(caption);
    LayoutUtil::layoutParentCenter(caption, dx, dy);
    registerMenuItem(button);
    if (label) *label = caption;
    return button;
}

engine::Node* EquipLayer::makeItemFrame(const char* icon) {
    engine::Node* frame = MenuWidgets::scale9("mission_desc_bg.png", DESC_CAPS, 65.f, 65.f);
    engine::Sprite* picture = ResourceManager::getInstance()->createSprite(this, icon);
    if (!frame || !picture) return nullptr;
    frame->addChild(picture);
    LayoutUtil::layoutParentCenter(picture);
    return frame;
}

bool EquipLayer::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    const Screen* screen = Screen::getCurrentScreen();
    engine::Sprite* background = resources->createSprite(this, "Images/ui/layer_bg.jpg");
    engine::Sprite* leftPanel = resources->createSprite(this, "L_bg.png");
    m_litStar = resources->createFrame(this, "icon_star.png");
    m_greyStar = resources->createFrame(this, "icon_star_grey.png");
    m_selectedGunFrame = resources->createFrame(this, "Images/ui/gun_selected_bg.png");
    // The item frames must be there before the panels are made: makeRightPanel() and
    // makeBuffList() create their icons from them, and several sprites share one frame.
    for (int k = 0; k < BUFF_COUNT; ++k)
        m_itemFrames[k] = resources->createFrame(this, MenuWidgets::itemFrame(k));
    if (!background || !leftPanel || !m_litStar || !m_greyStar || !m_selectedGunFrame) return false;
    for (const auto& frame : m_itemFrames)
        if (!frame) return false;

    if (screen && screen->isNeedScaleHeight()) background->setScale(screen->getHeightScale());
    LayoutUtil::fitScreen(background, true);
    addChild(background);
    LayoutUtil::layoutParentBottom(background);
    addChild(leftPanel);
    LayoutUtil::layoutParentLeft(leftPanel, 65.f, 0.f);
    if (!makeGunBoxes(leftPanel) || !makeRightPanel() || !makeBuffList(leftPanel)) return false;

    m_startButton = makeCaptionButton("map_locker_bg.png", "start", 1.f, 0.f, 0.f,
                                      menu_selector(EquipLayer::playCallback));
    m_backButton = MenuWidgets::button(resources->createSprite(this, "btn_back_normal.png"), this,
                                       menu_selector(EquipLayer::backCallback));
    if (!m_startButton || !m_backButton) return false;
    leftPanel->addChild(m_startButton);
    LayoutUtil::layoutParentRightBottom(m_startButton, 35.f, -20.f);
    leftPanel->addChild(m_backButton);
    LayoutUtil::layoutParentLeftTop(m_backButton, -15.f, 30.f);
    registerMenuItem(m_backButton);
    return true;
}

bool EquipLayer::makeGunBoxes(engine::Node* leftPanel) {
    ResourceManager* resources = ResourceManager::getInstance();
    // From the bottom up a box is background, tap area, holder, and on the holder the name, stars,
    // overheat sign and later the gun. The Change button hangs on the background beside the tap
    // area, not inside it.
    m_boxBackgrounds[0] = MenuWidgets::scale9("gun_bg_1.png", BOX0_CAPS, 355.f, 120.f);
    m_boxBackgrounds[1] = MenuWidgets::scale9("profile_title_bg.png", BOX1_CAPS, 355.f, 120.f);
    for (int i = 0; i < BOX_COUNT; ++i) {
        if (!m_boxBackgrounds[i]) return false;
        leftPanel->addChild(m_boxBackgrounds[i]);
        LayoutUtil::layoutParentLeftTop(m_boxBackgrounds[i], 20.f, i == 0 ? -15.f : -135.f);

        m_boxButtons[i] = MenuWidgets::plainButton(MenuWidgets::box(320.f, 120.f), this,
                                                   menu_selector(EquipLayer::gunBoxCallback));
        m_holders[i] = engine::Sprite::create();
        m_gunNames[i] = MenuWidgets::label("", 0.6f);
        m_overheatSigns[i] = resources->createSprite(this, "text_overheat.png");
        if (!m_boxButtons[i] || !m_holders[i] || !m_gunNames[i] || !m_overheatSigns[i]) return false;
        // Both this button and the Change button below carry the box number, which lets
        // gunBoxCallback() pass its sender on to changeCallback().
        m_boxButtons[i]->setTag(i);
        m_boxBackgrounds[i]->addChild(m_boxButtons[i]);
        LayoutUtil::layoutParentCenter(m_boxButtons[i]);
        registerMenuItem(m_boxButtons[i]);
        m_boxButtons[i]->addChild(m_holders[i]);
        LayoutUtil::layoutParentCenter(m_holders[i]);
        m_holders[i]->addChild(m_gunNames[i]);
        LayoutUtil::layoutParentRightTop(m_gunNames[i], 30.f, -10.f);
        m_overheatSigns[i]->setVisible(false);
        m_holders[i]->addChild(m_overheatSigns[i], Z_SIGN);
        LayoutUtil::layoutParentLeftBottom(m_overheatSigns[i], 6.f, 38.f);
        for (int s = 0; s < STAR_COUNT; ++s) {
            m_stars[i][s] = engine::Sprite::createWithSpriteFrame(m_greyStar.get());
            if (!m_stars[i][s]) return false;
            m_stars[i][s]->setVisible(false);
            m_holders[i]->addChild(m_stars[i][s]);
            LayoutUtil::layoutParentLeftBottom(m_stars[i][s], STAR_X[s], 10.f);
        }
        m_changeButtons[i] = makeCaptionButton("btn_samll_bg.png", "text_change", 0.7f, -3.f, 3.f,
                                               menu_selector(EquipLayer::changeCallback), &m_changeLabels[i]);
        if (!m_changeButtons[i]) return false;
        m_changeButtons[i]->setTag(i);
        m_boxBackgrounds[i]->addChild(m_changeButtons[i]);
        LayoutUtil::layoutParentRightBottom(m_changeButtons[i], -5.f, 5.f);
    }
    m_unlockLabel = MenuWidgets::label(LocalizedText::get("text_unlock"), 0.7f);
    m_boxLock = resources->createSprite(this, "icon_locker.png");
    if (!m_unlockLabel || !m_boxLock) return false;
    // The second box's button carries two captions in one place, this one and m_changeLabels[1].
    // refreshGuns() shows one of them, so they must be switched together.
    m_changeButtons[1]->addChild(m_unlockLabel);
    LayoutUtil::layoutParentCenter(m_unlockLabel, -3.f, 3.f);
    m_boxLock->setScale(1.3f);
    m_holders[1]->addChild(m_boxLock);
    LayoutUtil::layoutParentCenter(m_boxLock);
    return true;
}

bool EquipLayer::makeRightPanel() {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* rightPanel = resources->createSprite(this, "attribute_bg.png");
    if (!rightPanel) return false;
    addChild(rightPanel);
    LayoutUtil::layoutParentRight(rightPanel, -65.f, 110.f);

    m_aidButton =
        MenuWidgets::button(makeItemFrame("icon_aid.png"), this, menu_selector(EquipLayer::aidCallback));
    m_grenadeButton = MenuWidgets::button(makeItemFrame("icon_grenade.png"), this,
                                          menu_selector(EquipLayer::grenadeCallback));
    m_aidCount = MenuWidgets::label(Utils::itoa(Player::getAidCount()), 0.55f, COUNT_COLOUR);
    m_grenadeCount = MenuWidgets::label(Utils::itoa(Player::getGrenadeCount()), 0.55f, COUNT_COLOUR);
    if (!m_aidButton || !m_grenadeButton || !m_aidCount || !m_grenadeCount) return false;
    rightPanel->addChild(m_aidButton);
    LayoutUtil::layoutParentRightTop(m_aidButton, -95.f, -15.f);
    rightPanel->addChild(m_grenadeButton);
    LayoutUtil::layoutParentRightTop(m_grenadeButton, -25.f, -15.f);
    for (engine::LabelBMFont* count : {m_aidCount, m_grenadeCount}) {
        // The anchor is the top-left corner, so when refreshAid() or refreshGrenade() turns 9 into
        // 10, the text grows to the right and needs no new layout.
        count->setAnchorPoint(Vec2(0.f, 1.f));
        (count == m_aidCount ? m_aidButton : m_grenadeButton)->addChild(count);
        LayoutUtil::layoutParentLeftTop(count, 5.f, -5.f);
    }
    registerMenuItem(m_aidButton);
    registerMenuItem(m_grenadeButton);

    for (int j = 0; j < SLOT_COUNT; ++j) {
        m_slotButtons[j] =
            MenuWidgets::button(MenuWidgets::scale9("mission_desc_bg.png", DESC_CAPS, 80.f, 80.f), this,
                                menu_selector(EquipLayer::bonusButtonCallback));
        // Frame j just gives the sprite a picture to start with; the icon stays hidden until the
        // real buff's frame is set. It does require SLOT_COUNT to be no larger than BUFF_COUNT.
        m_slotIcons[j] = engine::Sprite::createWithSpriteFrame(m_itemFrames[j].get());
        if (!m_slotButtons[j] || !m_slotIcons[j]) return false;
        m_slotButtons[j]->setTag(j);
        rightPanel->addChild(m_slotButtons[j], Z_SLOT);
        LayoutUtil::layoutParentRightBottom(m_slotButtons[j], SLOT_X + SLOT_STEP * static_cast<float>(j),
                                            25.f);
        m_slotIcons[j]->setVisible(false);
        m_slotButtons[j]->addChild(m_slotIcons[j], Z_SLOT);
        LayoutUtil::layoutParentCenter(m_slotIcons[j]);
        registerMenuItem(m_slotButtons[j]);
        // Slot 0 needs no lock, as the unlock count is compared with the slot number: with 0
        // unlocked, slot 0 still passes the test in bonusButtonCallback().
        if (j == 0) continue;
        m_slotLocks[j] = resources->createSprite(this, "icon_locker.png");
        if (!m_slotLocks[j]) return false;
        m_slotButtons[j]->addChild(m_slotLocks[j]);
        LayoutUtil::layoutParentCenter(m_slotLocks[j]);
    }
    return makeArmour(rightPanel);
}

bool EquipLayer::makeArmour(engine::Node* rightPanel) {
    ResourceManager* resources = ResourceManager::getInstance();
    m_armorBox = MenuWidgets::scale9("mission_desc_bg.png", DESC_CAPS, 320.f, 90.f);
    engine::Sprite* icon = resources->createSprite(this, "icon_armor.png");
    m_armorTitle = MenuWidgets::label(LocalizedText::get("armor"), 0.7f);
    m_armorLockNote = MenuWidgets::label(LocalizedText::get("armor_unlock"), 0.6f, COUNT_COLOUR);
    m_armorLevel = MenuWidgets::label(LocalizedText::format("level", Player::getArmorLevel()), 0.5f);
    m_armorCaption = MenuWidgets::label(LocalizedText::get("armor_value"), 0.5f);
    m_armorValue = MenuWidgets::label(Utils::itoa(Player::getArmor()), 0.5f);
    m_armorSlash = MenuWidgets::label("/", 0.5f);
    m_armorMax = MenuWidgets::label(Utils::itoa(Player::getMaxArmor()), 0.5f);
    m_upgradeButton = makeCaptionButton("btn_samll_bg.png", "text_upgrade", 0.6f, -5.f, 3.f,
                                        menu_selector(EquipLayer::armorUpgradeCallback));
    m_repairButton = makeCaptionButton("btn_samll_bg.png", "text_repair", 0.6f, -5.f, 3.f,
                                       menu_selector(EquipLayer::armorRepairCallback));
    if (!m_armorBox || !icon || !m_armorTitle || !m_armorLockNote || !m_armorLevel || !m_armorCaption ||
        !m_armorValue || !m_armorSlash || !m_armorMax || !m_upgradeButton || !m_repairButton)
        return false;
    rightPanel->addChild(m_armorBox);
    LayoutUtil::layoutParentLeftTop(m_armorBox, 15.f, -15.f);
    m_armorBox->addChild(icon);
    LayoutUtil::layoutParentLeftTop(icon, 10.f, -10.f);
    m_armorBox->addChild(m_armorTitle);
    LayoutUtil::layoutParentLeftTop(m_armorTitle, 80.f, -20.f);
    m_armorBox->addChild(m_armorLockNote);
    LayoutUtil::layoutParentRightBottom(m_armorLockNote, -30.f, 20.f);
    m_armorBox->addChild(m_armorLevel);
    LayoutUtil::layoutParentLeftTop(m_armorLevel, 130.f, -10.f);
    m_armorBox->addChild(m_armorCaption);
    LayoutUtil::layoutParentLeftTop(m_armorCaption, 195.f, -10.f);
    for (engine::LabelBMFont* label : {m_armorValue, m_armorSlash, m_armorMax}) {
        if (label != m_armorSlash) label->setAnchorPoint(Vec2(0.f, 0.5f));
        m_armorBox->addChild(label);
    }
    // A chain: the value stands to the right of the caption, the slash of the value, the maximum
    // of the slash. The order matters, since each is placed from where its neighbour is now.
    LayoutUtil::layoutRight(m_armorValue, m_armorCaption, 2.f, 0.f);
    LayoutUtil::layoutRight(m_armorSlash, m_armorValue, 2.f, 0.f);
    LayoutUtil::layoutRight(m_armorMax, m_armorSlash, 0.f, 0.f);
    m_armorBox->addChild(m_upgradeButton);
    LayoutUtil::layoutParentLeftBottom(m_upgradeButton, 115.f, 5.f);
    m_armorBox->addChild(m_repairButton);
    LayoutUtil::layoutParentLeftBottom(m_repairButton, 205.f, 5.f);
    return true;
}

bool EquipLayer::makeBuffList(engine::Node* leftPanel) {
    ResourceManager* resources = ResourceManager::getInstance();
    m_buffList = MenuWidgets::scale9("gun_list_bg.png", LIST_CAPS, 850.f, 180.f);
    if (!m_buffList) return false;
    leftPanel->addChild(m_buffList);
    LayoutUtil::layoutParentLeftBottom(m_buffList, 20.f, 27.f);
    for (int k = 0; k < BUFF_COUNT; ++k) {
        engine::Node* image = MenuWidgets::box(100.f, 100.f);
        // Three sprites from one frame: the grey one for a locked consumable, the normal one that
        // stays in the list and a copy that flies to a slot.
        m_greySprites[k] = GraySprite::createWithSpriteFrame(m_itemFrames[k].get());
        m_normalSprites[k] = engine::Sprite::createWithSpriteFrame(m_itemFrames[k].get());
        m_flyingCopies[k] = engine::Sprite::createWithSpriteFrame(m_itemFrames[k].get());
        m_countLabels[k] = MenuWidgets::label("0", 0.7f);
        char key[16];
        std::snprintf(key, sizeof key, "buff_%02d", k);
        engine::LabelBMFont* name = MenuWidgets::label(LocalizedText::get(key), 0.6f);
        m_equippedMarks[k] = resources->createSprite(this, "buff_equipped.png");
        if (!m_greySprites[k] || !m_normalSprites[k] || !m_flyingCopies[k] || !m_countLabels[k] || !name ||
            !m_equippedMarks[k])
            return false;
        m_greySprites[k]->setVisible(false);
        image->addChild(m_greySprites[k]);
        LayoutUtil::layoutParentCenter(m_greySprites[k]);
        image->addChild(m_normalSprites[k]);
        LayoutUtil::layoutParentCenter(m_normalSprites[k]);
        // The copy is a child of the normal sprite, so flyToSlot() converts its place through that
        // sprite, and hiding the normal sprite hides the copy too.
        m_normalSprites[k]->addChild(m_flyingCopies[k]);
        LayoutUtil::layoutParentCenter(m_flyingCopies[k]);
        m_buffButtons[k] = MenuWidgets::button(image, this, menu_selector(EquipLayer::itemClickCallback));
        m_buffButtons[k]->setTag(k);
        m_buffList->addChild(m_buffButtons[k]);
        LayoutUtil::layoutParentLeftTop(m_buffButtons[k], BUFF_X + BUFF_STEP * static_cast<float>(k), 0.f);
        registerMenuItem(m_buffButtons[k]);
        m_buffButtons[k]->addChild(m_countLabels[k]);
        LayoutUtil::layoutParentTop(m_countLabels[k], 0.f, -20.f);
        name->setAlignment(engine::TextHAlignment::CENTER);
        m_buffButtons[k]->addChild(name);
        LayoutUtil::layoutParentBottom(name, 0.f, -25.f);
        m_equippedMarks[k]->setVisible(false);
        m_buffButtons[k]->addChild(m_equippedMarks[k]);
        LayoutUtil::layoutParentRightBottom(m_equippedMarks[k], -20.f, 30.f);
        refreshBonusButton(k);
    }
    m_selectionMark = MenuWidgets::scale9("gun_selected_mark.png", MARK_CAPS, 96.f, 115.f);
    if (!m_selectionMark) return false;
    m_selectionMark->setAnchorPoint(Vec2(0.f, 1.f));
    m_buffList->addChild(m_selectionMark);
    m_selectionMark->setPosition(MARK_PLACE);
    m_selectedItem = 0;

    m_equipButton = makeCaptionButton("btn_samll_bg.png", "equipment", 0.7f, -3.f, 3.f,
                                      menu_selector(EquipLayer::itemEquipCallback), &m_equipLabel);
    m_buyButton = makeCaptionButton("btn_samll_bg_green.png", "text_buy", 0.7f, -3.f, 3.f,
                                    menu_selector(EquipLayer::itemBuyCallback));
    m_buffLockNote = MenuWidgets::label(LocalizedText::get("buff_unlock"), 0.7f);
    if (!m_equipButton || !m_buyButton || !m_buffLockNote) return false;
    m_buffList->addChild(m_equipButton);
    LayoutUtil::layoutParentRightBottom(m_equipButton, -180.f, 5.f);
    m_buffList->addChild(m_buyButton);
    LayoutUtil::layoutParentRightBottom(m_buyButton, -270.f, 5.f);
    m_buffLockNote->setVisible(false);
    m_buffList->addChild(m_buffLockNote);
    LayoutUtil::layoutParentRightBottom(m_buffLockNote, -150.f, 15.f);
    return true;
}

// ---- The gun boxes ---------------------------------------------------------------------------------

void EquipLayer::clearBox(int box) {
    // Nothing to clear is normal: refreshGuns() empties a box and showGun() then does so again.
    // The pointer is nulled because the gun node may be destroyed once it has left its parent.
    if (!m_showcases[box]) return;
    m_showcases[box]->removeAllChildren();
    m_showcases[box]->removeFromParent();
    m_showcases[box] = nullptr;
}

void EquipLayer::showGun(int box, GunData* gun) {
    // The old gun goes first, so that calling this again swaps the gun instead of stacking a
    // second one. A null gun leaves the box without a showcase.
    clearBox(box);
    if (!gun) return;
    engine::Sprite* holder = m_holders[box];
    holder->setDisplayFrame(m_selectedGunFrame.get());
    UIGun* showcase = UIGun::createUIGun(gun->getGunID());
    // Without a showcase the name and stars are still set, m_showcases stays null and changeGun()
    // falls back to the record it made.
    if (showcase) {
        showcase->setScale(SHOWCASE_SCALE);
        showcase->showMaxLevel();
        showcase->setAnchorPoint(Vec2(0.f, 0.f));
        holder->addChild(showcase);
        showcase->setPosition(SHOWCASE_PLACE);
        m_showcases[box] = showcase;
    }
    m_gunNames[box]->setString(gun->getGunName());
    LayoutUtil::layoutParentRightTop(m_gunNames[box], 30.f, -10.f);
    for (int s = 0; s < STAR_COUNT; ++s) {
        m_stars[box][s]->setVisible(true);
        // Star s lights from level s + 1: at level 2 the tests 2 >= 1 and 2 >= 2 hold and 2 >= 3
        // fails, which gives lit, lit, grey.
        m_stars[box][s]->setDisplayFrame(gun->getLevel() >= s + 1 ? m_litStar.get() : m_greyStar.get());
    }
    engine::Sprite* sign = m_overheatSigns[box];
    // The pulse repeats for ever, so the old one is stopped before another may start, and the
    // scale is reset because the pulse can have been stopped anywhere between 0.9 and 1.1.
    sign->stopAllActions();
    sign->setScale(1.f);
    if (gun->getOverheatPercent() >= OVERHEATED) {
        sign->setVisible(true);
        sign->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::ScaleTo::create(PULSE_TIME, 1.1f), engine::ScaleTo::create(PULSE_TIME, 0.9f)})));
    } else {
        sign->setVisible(false);
    }
}

void EquipLayer::refreshGuns() {
    for (int i = 0; i < BOX_COUNT; ++i) {
        clearBox(i);
        GunData* gun = GameData::getSelectedGun(i);
        if (!gun) {
            for (engine::Sprite* star : m_stars[i])
                star->setVisible(false);
            m_overheatSigns[i]->stopAllActions();
            m_overheatSigns[i]->setVisible(false);
            continue;
        }
        showGun(i, gun);
    }
    // This lock concerns box 1 alone. The Unlock caption and the padlock show while it is closed,
    // the Change caption once it is open, and the holder's opacity follows the same flag.
    const bool open = Player::isSecondGunUnlocked();
    m_unlockLabel->setVisible(!open);
    m_boxLock->setVisible(!open);
    m_changeLabels[1]->setVisible(open);
    m_holders[1]->setOpacity(open ? 255 : LOCKED_BOX_OPACITY);
}

void EquipLayer::changeGun(int gunId) {
    // -1 stands for no new gun: the boxes are drawn again from GameData and the stored choice is
    // left alone.
    if (gunId == -1) {
        refreshGuns();
        return;
    }
    const int box = m_selectedBox;
    GunData* gun = GunData::create(static_cast<GUN_ID>(gunId));
    if (!gun) return;
    showGun(box, gun);
    // The showcase's own record, as the weapon panel hands it back; stored as the box's gun.
    GameData::setSelectedGun(m_showcases[box] ? m_showcases[box]->getGunData() : gun, box);
}

// ---- The buffs -------------------------------------------------------------------------------------

void EquipLayer::showBuffCount(int buff, bool lessReserved) {
    // One piece of an equipped consumable counts as reserved: with 4 owned and one in a slot, the
    // label shows 3. The count in Player is not changed.
    const int count = Player::getBuffCount(buff);
    m_countLabels[buff]->setString(Utils::itoa(lessReserved ? count - 1 : count));
}

void EquipLayer::refreshBonusButton(int k) {
    if (k <= BUF_INSTANT_RELOAD) {
        // The permanent buffs 0-2: endless while owned.
        m_countLabels[k]->setString(Player::getBuffCount(k) > 0 ? LocalizedText::get("char_endless") : "0");
    } else {
        showBuffCount(k, false);
    }
    if (Player::isBuffUnlocked(k)) {
        m_normalSprites[k]->setDisplayFrame(m_itemFrames[k].get());
        m_normalSprites[k]->setVisible(true);
        m_greySprites[k]->setVisible(false);
        m_countLabels[k]->setVisible(true);
        m_flyingCopies[k]->setVisible(true);
    } else if (k <= BUF_INSTANT_RELOAD) {
        // A locked permanent buff keeps its coloured picture and its count label; the grey picture
        // is for locked consumables.
        m_countLabels[k]->setVisible(true);
        m_flyingCopies[k]->setVisible(false);
    } else {
        m_normalSprites[k]->setVisible(false);
        m_countLabels[k]->setVisible(false);
        m_flyingCopies[k]->setVisible(false);
        m_greySprites[k]->setVisible(true);
    }
}

bool EquipLayer::canEquip(int k) const {
    if (!Player::isBuffUnlocked(k)) return false;
    // For a permanent buff, being unlocked is enough. A consumable also needs at least one piece:
    // buff 3, once unlocked, gives false with count 0 and true with count 1.
    return k <= BUF_INSTANT_RELOAD || Player::getBuffCount(k) > 0;
}

void EquipLayer::refreshBonusEquipButton(int k) {
    const bool unlocked = Player::isBuffUnlocked(k);
    const bool permanent = k <= BUF_INSTANT_RELOAD;
    // A locked buff gets the Equip caption whatever its flag says. The caption is centred again,
    // since the two texts can differ in width.
    m_equipLabel->setString(
        LocalizedText::get(unlocked && GameData::isBufferEquiped(k) ? "text_unload" : "equipment"));
    LayoutUtil::layoutParentCenter(m_equipLabel, -3.f, 3.f);
    if (!unlocked && !permanent) {
        // Level-locked: no buttons, the level that unlocks it.
        m_equipButton->setVisible(false);
        m_buyButton->setVisible(false);
        m_buffLockNote->setString(LocalizedText::format("buff_unlock", Player::getBuffUnlockLevel(k)));
        LayoutUtil::layoutParentRightBottom(m_buffLockNote, -150.f, 15.f);
        m_buffLockNote->setVisible(true);
        return;
    }
    m_buffLockNote->setVisible(false);
    m_equipButton->setVisible(true);
    MenuWidgets::setDimmed(m_equipButton, !canEquip(k));
    // Buy is hidden for an unlocked permanent buff. An unlocked consumable can be bought again and
    // again, and a locked permanent buff shows Buy beside a dimmed Equip.
    m_buyButton->setVisible(!(unlocked && permanent));
    MenuWidgets::setDimmed(m_buyButton, false);
}

void EquipLayer::itemClickCallback(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    m_selectedItem = button->getTag();
    // A quick second tap would otherwise leave two moves pulling at the mark. MoveTo aims at a
    // fixed place, so a move cut short does not shift the next one: buff 2 is at x 18 + 88 x 2 =
    // 194.
    m_selectionMark->stopAllActions();
    const Vec2 place(MARK_PLACE.x + BUFF_STEP * static_cast<float>(m_selectedItem), MARK_PLACE.y);
    m_selectionMark->runAction(engine::EaseOut::create(engine::MoveTo::create(0.1f, place), 2.f));
    refreshBonusEquipButton(m_selectedItem);
}

void EquipLayer::flyToSlot(int buff, int slot, float delay, engine::FiniteTimeAction* atEnd) {
    engine::Sprite* copy = m_flyingCopies[buff];
    engine::Sprite* normal = m_normalSprites[buff];
    // The copy may be anywhere and any size from an earlier flight, so it is stopped, scaled to 1
    // and put back over its picture before the distance is measured. Stopping also drops the
    // earlier flight's closing call if that has not run yet.
    copy->stopAllActions();
    copy->setScale(1.f);
    copy->setVisible(true);
    LayoutUtil::layoutParentCenter(copy);
    // The copy's place seen from the slot's centre.
    engine::Node* target = m_slotButtons[slot];
    const Vec2 world = normal->convertToWorldSpace(copy->getPosition());
    // convertToNodeSpace() counts from the slot's corner; taking off the anchor point makes the
    // place relative to the slot's centre. A copy at (-160, -260) on a slot with its anchor point
    // at (40, 40) gives (-200, -300), so the move by -offset is (200, 300). That fits while slot
    // and list have the same scale and rotation.
    const Vec2 offset = target->convertToNodeSpace(world) - target->getAnchorPointInPoints();
    std::vector<engine::FiniteTimeAction*> steps;
    if (delay > 0.f) steps.push_back(engine::DelayTime::create(delay));
    steps.push_back(engine::EaseIn::create(engine::ScaleTo::create(0.1f, 3.f), 2.5f));
    // Shrinking and moving run together, after the copy has swelled to three times its size. A
    // flight takes 0.1 + 0.2 = 0.3 s, or 0.8 s with FLIGHT_WAIT.
    steps.push_back(
        engine::Spawn::create({engine::EaseIn::create(engine::ScaleTo::create(0.2f, 1.f), 2.5f),
                               engine::EaseIn::create(engine::MoveBy::create(0.2f, -offset), 2.5f)}));
    steps.push_back(atEnd);
    copy->runAction(engine::Sequence::create(steps));
}

void EquipLayer::refreshEquippedBuff() {
    for (int j = 0; j < SLOT_COUNT; ++j) {
        const int b = Player::getEquipBuffIndex(j);
        // -1 marks an empty slot; any other number outside the buff list is treated alike, which
        // keeps b a valid index below.
        if (b < 0 || b >= BUFF_COUNT) {
            m_slotIcons[j]->setVisible(false);
            continue;
        }
        if (b > BUF_INSTANT_RELOAD && Player::getBuffCount(b) == 0) {
            // A consumable used up: out of its slot, no animation.
            m_slotIcons[j]->setVisible(false);
            // Slot and flag are cleared as a pair: itemEquipCallback() looks at the flag first and
            // then searches the slots, so they must agree.
            Player::equipBuff(j, -1);
            GameData::disableBuffer(b);
            continue;
        }
        m_slotIcons[j]->setDisplayFrame(m_itemFrames[b].get());
        // Hidden until the flying copy lands; endLoadEquipAction() then shows it with the frame
        // set here.
        m_slotIcons[j]->setVisible(false);
        GameData::enableBuffer(b);
        flyToSlot(b, j, FLIGHT_WAIT, engine::CallFunc::create([this, j, b] {
                      endLoadEquipAction(j);
                      endLoadEquipBuff(b);
                  }));
    }
}

void EquipLayer::endLoadEquipAction(int slot) {
    SoundPlayer::play(SND_BUF_EQUIP, 1, 0);
    engine::Sprite* icon = m_slotIcons[slot];
    // The icon may still be falling, or lie turned and 400 below its place after
    // unloadBuffAction(), so its action, angle and position are all reset.
    icon->stopAllActions();
    icon->setVisible(true);
    icon->setRotation(0.f);
    LayoutUtil::layoutParentCenter(icon);
    engine::Node* button = m_slotButtons[slot];
    // The wiggle is two relative turns, +15 and then -15, so started from 0 it comes back to 0.
    button->setRotation(0.f);
    button->runAction(engine::Sequence::create({engine::RotateBy::create(WIGGLE_TIME, WIGGLE_ANGLE),
                                                engine::RotateBy::create(WIGGLE_TIME, -WIGGLE_ANGLE)}));
}

void EquipLayer::endLoadEquipBuff(int buff) {
    m_flyingCopies[buff]->setVisible(false);
    if (buff > BUF_INSTANT_RELOAD) showBuffCount(buff, true);
    m_equippedMarks[buff]->setVisible(true);
}

// The buff that flew is the one the slot shows, whatever is selected when it lands.
void EquipLayer::endEquipAction(int slot, int buff) {
    // The frame is set on landing, not at the tap, so an icon still falling out of this slot keeps
    // its own picture while the copy is on its way.
    m_slotIcons[slot]->setDisplayFrame(m_itemFrames[buff].get());
    endLoadEquipAction(slot);
    endLoadEquipBuff(buff);
}

void EquipLayer::itemEquipCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    const int s = m_selectedItem;
    // The button toggles: an equipped buff is looked up in the slots and taken out. The loop can
    // stop at the first match, since this method gives a buff a slot only while its flag is off.
    if (GameData::isBufferEquiped(s)) {
        for (int j = 0; j < SLOT_COUNT; ++j) {
            if (Player::getEquipBuffIndex(j) != s) continue;
            Player::equipBuff(j, -1);
            GameData::disableBuffer(s);
            unloadBuffAction(j, s);
            break;
        }
        refreshBonusEquipButton(s);
        return;
    }
    const int n = Player::getEquipUnlockCount();
    // Slot 0 is open from the start, so with n unlocked the open slots are 0 to n: n = 1 gives
    // slots 0 and 1. The SLOT_COUNT test keeps a larger n within the slots that exist.
    for (int j = 0; j <= n && j < SLOT_COUNT; ++j) {
        if (Player::getEquipBuffIndex(j) != -1) continue;
        // Slot and flag are set before the flight, so a second tap during it already finds the
        // buff equipped and does not take another slot.
        Player::equipBuff(j, s);
        GameData::enableBuffer(s);
        flyToSlot(s, j, 0.f, engine::CallFunc::create([this, j, s] { endEquipAction(j, s); }));
        refreshBonusEquipButton(s);
        return;
    }
    // No open slot is free. askBuffSlot() is called while there is still a slot to unlock; the
    // buff itself is not equipped here.
    if (n < Player::EQUIP_UNLOCK_MAX) askBuffSlot(true);
    refreshBonusEquipButton(s);
}

void EquipLayer::bonusButtonCallback(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    const int j = button->getTag();
    // Slots up to the unlock count are open: with a count of 1, a tap on slot 1 goes on and a tap
    // on slot 2 goes to askBuffSlot().
    if (j > Player::getEquipUnlockCount()) {
        askBuffSlot(false);
        return;
    }
    const int b = Player::getEquipBuffIndex(j);
    if (b < 0) return;
    Player::equipBuff(j, -1);
    GameData::disableBuffer(b);
    // The Equip and Buy buttons describe the selected buff, so another buff leaving its slot does
    // not change them. This runs after disableBuffer(), whose flag picks the caption.
    if (b == m_selectedItem) refreshBonusEquipButton(b);
    unloadBuffAction(j, b);
}

void EquipLayer::unloadBuffAction(int slot, int buff) {
    // The icon falls with a quarter turn, to one side or the other by chance. It is not hidden at
    // the end but stays 400 lower; endLoadEquipAction() brings it back.
    const float angle = Utils::randomFraction() < 0.5 ? -90.f : 90.f;
    engine::Sprite* icon = m_slotIcons[slot];
    icon->stopAllActions();
    icon->runAction(engine::Spawn::create({engine::RotateBy::create(FALL_TIME, angle),
                                           engine::MoveBy::create(FALL_TIME, Vec2(0.f, -FALL_DISTANCE))}));
    m_equippedMarks[buff]->setVisible(false);
    if (buff > BUF_INSTANT_RELOAD) showBuffCount(buff, false);
}

void EquipLayer::refreshEquipItems() {
    const int n = Player::getEquipUnlockCount();
    // Starts at 1 because slot 0 has no lock. Locks are hidden here and not shown again, so this
    // relies on the count not going down.
    for (int j = 1; j <= n && j < SLOT_COUNT; ++j)
        if (m_slotLocks[j]) m_slotLocks[j]->setVisible(false);
}

void EquipLayer::refreshBuff(int k) {
    if (k <= BUF_INSTANT_RELOAD || k >= BUFF_COUNT) return;
    showBuffCount(k, GameData::isBufferEquiped(k));
    // The buttons belong to the selected buff, which may be the one whose count just went from 0
    // to 1: if it is unlocked, Equip then loses its dimming.
    refreshBonusEquipButton(m_selectedItem);
}

void EquipLayer::refreshAllItems() {
    for (int k = 0; k < BUFF_COUNT; ++k) {
        if (k > BUF_INSTANT_RELOAD) {
            showBuffCount(k, GameData::isBufferEquiped(k));
        } else if (Player::isBuffUnlocked(k)) {
            m_normalSprites[k]->setDisplayFrame(m_itemFrames[k].get());
            m_flyingCopies[k]->setVisible(true);
        }
    }
    refreshBonusEquipButton(m_selectedItem);
    refreshAid();
    refreshGrenade();
}

void EquipLayer::refreshAid() {
    m_aidCount->setString(Utils::itoa(Player::getAidCount()));
}

void EquipLayer::refreshGrenade() {
    m_grenadeCount->setString(Utils::itoa(Player::getGrenadeCount()));
}

// ---- Armour ----------------------------------------------------------------------------------------

void EquipLayer::refreshArmor() {
    const bool open = Player::getLevel() >= Player::ARMOR_UNLOCK_LEVEL;
    m_armorLockNote->setVisible(!open);
    // The list's type is written out because labels and buttons are different pointer types, from
    // which no common element type could be deduced. Title and icon are not in it and stay visible
    // at all levels.
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{m_armorLevel, m_armorCaption, m_armorValue, m_armorSlash,
                                              m_armorMax, m_upgradeButton, m_repairButton})
        node->setVisible(open);
    // Skipped while locked, so the title keeps the larger size and lower place given by
    // makeArmour().
    if (open) refreshArmorValue();
}

void EquipLayer::refreshArmorValue() {
    const bool top = Player::getArmorLevel() >= Player::ARMOR_MAX_LEVEL;
    m_armorLevel->setString(top ? LocalizedText::get("armor_max")
                                : LocalizedText::format("level", Player::getArmorLevel()));
    LayoutUtil::layoutParentLeftTop(m_armorLevel, 130.f, -10.f);
    MenuWidgets::setDimmed(m_upgradeButton, top);
    m_armorValue->setString(Utils::itoa(Player::getArmor()));
    m_armorMax->setString(Utils::itoa(Player::getMaxArmor()));
    // Nothing to repair at full armour: 50 of 50 dims the button, 30 of 50 does not.
    MenuWidgets::setDimmed(m_repairButton, Player::getArmor() >= Player::getMaxArmor());
    // Smaller and higher than in the locked view, which makes room for the level and the figures.
    // The values are fixed ones, so running this again changes nothing further.
    m_armorTitle->setScale(0.5f);
    LayoutUtil::layoutParentLeftTop(m_armorTitle, 80.f, -10.f);
    LayoutUtil::layoutParentLeftTop(m_armorCaption, 195.f, -10.f);
    LayoutUtil::layoutRight(m_armorValue, m_armorCaption, 2.f, 0.f);
    LayoutUtil::layoutRight(m_armorSlash, m_armorValue, 2.f, 0.f);
    LayoutUtil::layoutRight(m_armorMax, m_armorSlash, 0.f, 0.f);
}

// ---- Buttons ---------------------------------------------------------------------------------------

void EquipLayer::gunBoxCallback(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    m_selectedBox = button->getTag();
    if (GunData* gun = GameData::getSelectedGun(m_selectedBox)) {
        // Heat is read from a newly made record, not from the one stored for the box. RefPtr holds
        // it until the block ends.
        engine::RefPtr<GunData> fresh(GunData::create(gun->getGunID()));
        if (fresh && fresh->getOverheatPercent() >= OVERHEATED) {
            SoundPlayer::play(SND_CLICK, 1, 0);
            askCooling();
            return;
        }
    }
    // The click sound is played in there, which is why this method plays it only on the cooling
    // path.
    changeCallback(sender);
}

void EquipLayer::changeCallback(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    m_selectedBox = button->getTag();
    if (m_selectedBox == 1 && !Player::isSecondGunUnlocked()) {
        askGunBox();
        return;
    }
    GunData* gun = GameData::getSelectedGun(m_selectedBox);
    // The hub is given the gun id less one, with -1 for an empty box: gun 5 is passed as 4.
    // changeGun() takes the id itself.
    if (BackgroundLayer* owner = hub()) owner->switchFromEquipToWeapon(gun ? gun->getGunID() - 1 : -1);
}

void EquipLayer::aidCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (BackgroundLayer* owner = hub()) owner->showBuyDialog(BuyDialogLayer::ITEM_AID);
}

void EquipLayer::grenadeCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (BackgroundLayer* owner = hub()) owner->showBuyDialog(BuyDialogLayer::ITEM_GRENADE);
}

void EquipLayer::backCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (BackgroundLayer* owner = hub()) owner->backButtonClicked();
}

void EquipLayer::playCallback(engine::Ref*) {
    // Starting needs a gun in the first box; without one the tap is ignored, click sound included.
    if (!GameData::getSelectedGunOne()) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    GameData::resetGunMissionBullet();
    BackgroundLayer* owner = hub();
    if (GameData::isVSGame()) {
        // An unfinished guide is closed before the matching screen opens. A versus game goes
        // through the hub, while the other kind starts without one.
        if (owner && !Player::isBattleGuideFinished()) owner->finishBattleGuide();
        if (owner) owner->showMatchingLayer();
    } else {
        BattleStart::start();
    }
    // The rankings are fetched again the next time they are opened.
    RankLayer2::s_playerRankInfos.clear();
    RankLayer2::s_playerHistoryRankInfos.clear();
}
