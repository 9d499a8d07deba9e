/*
 * Pays the level-up reward while it is being built, then shows what was paid and unlocked. init()
 * sets m_newGun, m_buff and m_armour, and these three decide which children are attached, how they
 * are arranged, what the button says and where it leads. The credits run again for each layer
 * built, so one level-up must build one layer. m_leaving keeps later taps from starting a second
 * exit.
 */
#include "battle/overlay/GameRewardLayer.h"

#include <cstdio>

#include "battle/overlay/OverlayParts.h"
#include "data/Buffer.h"
#include "data/GunData.h"
#include "data/GunProperty.h"
#include "data/Player.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "gun/UIGun.h"
#include "menu/UIScene.h"

namespace {
const char* TAG = "GameRewardLayer";
const engine::Color3B TITLE_COLOUR(1, 254, 225);
const engine::Rect PANEL_RECT(0.f, 0.f, 63.f, 292.f);
const engine::Rect PANEL_CAPS(20.f, 20.f, 20.f, 250.f);
const engine::Rect DIVIDER_CAPS(10.f, 3.f, 28.f, 3.f);
const engine::Size PANEL_SIZE(520.f, 300.f);
const engine::Size SMALL_PANEL_SIZE(520.f, 150.f);

// Pads the number to two digits: buff 3 gives "item_03.png". The longest int needs 21 bytes with
// the terminator, so 24 are enough.
std::string itemFrame(int buff) {
    char name[24];
    std::snprintf(name, sizeof name, "item_%02d.png", buff);
    return name;
}
}  // namespace

GameRewardLayer* GameRewardLayer::create() {
    return engine::createWithInit<GameRewardLayer>();
}

// Balances the retain in init(), whether or not the showcase ever became a child.
GameRewardLayer::~GameRewardLayer() {
    if (m_showcase) m_showcase->release();
}

bool GameRewardLayer::init() {
    if (!UILayer::init()) return false;
    // After a mission the experience has already been credited, so this is the level just reached
    // and the one whose unlocks are looked up below.
    m_level = Player::getLevel();

    m_background = OverlayParts::sprite(this, "Images/ui/mission_accept_bg.png");
    m_titlePlate = OverlayParts::sprite(this, "title_bg.png");
    m_title = OverlayParts::text("reward_title");
    if (m_title) m_title->setColor(TITLE_COLOUR);
    m_closeButton = OverlayParts::closeButton(this, this, menu_selector(GameRewardLayer::closeCallback));
    m_panel = OverlayParts::picturePanel(this, "Images/ui/profile_content_bg.png", PANEL_RECT, PANEL_CAPS,
                                         PANEL_SIZE);
    m_divider = OverlayParts::panel("profile_line.png", DIVIDER_CAPS, engine::Size(500.f, 9.f));
    m_rewardCaption = OverlayParts::text("weekly_reward");

    // The reward, shown and credited.
    m_cash = Player::getLevelUpgradeRewardCash();
    m_diamonds = Player::getLevelUpgradeRewardDiamond();
    m_cashIcon = OverlayParts::sprite(this, "cash_01.png");
    m_diamondIcon = OverlayParts::sprite(this, "gold_01.png");
    if (m_cashIcon) m_cashIcon->setScale(1.3f);
    if (m_diamondIcon) m_diamondIcon->setScale(1.3f);
    m_cashLabel = OverlayParts::label(Utils::itoa(m_cash), 0.8f);
    m_diamondLabel = OverlayParts::label(Utils::itoa(m_diamonds), 0.8f);
    m_freeUses = OverlayParts::label(Utils::itoa(FREE_USES), 0.8f);
    Player::changeCoin(m_cash, true);
    Player::changeDiamond(m_diamonds);

    // What the level unlocks: the first gun of the level, the first buff, else armour.
    for (int gun = GUN_FIRST; gun <= GUN_LAST && !m_gun; ++gun)
        if (static_cast<int>(GUN_PROPERTY[gun][GPI_UNLOCK_LEVEL][0]) == m_level) m_gun = gun;
    // 0 stands for no gun. The loop above stops as soon as m_gun is set, so a later gun with the
    // same unlock level isn't shown.
    if (m_gun) {
        m_showcase = OverlayParts::showcase(this, m_gun, 0.35f);
        if (m_showcase) {
            // An owned gun's showcase is never attached, so no parent would keep it alive. The
            // reference taken here keeps getShowcase() valid for the life of the layer.
            m_showcase->retain();
            // The gun counts as new only if its record exists and is still locked. A gun bought
            // before its level is reached therefore gets no showcase on the panel.
            m_newGun = m_showcase->getGunData() && !m_showcase->getGunData()->isUnlocked();
        }
    }
    std::string icon;
    for (int buff = 0; buff < BUF_COUNT && m_buff < 0; ++buff)
        if (Player::BUFF_UNLOCK_LEVEL[buff] == m_level) m_buff = buff;
    // The buff goes before armour: on a level that unlocked both, only the buff would be shown and
    // m_armour would stay false.
    if (m_buff >= 0) {
        icon = itemFrame(m_buff);
        Player::addBuf(m_buff, FREE_USES);
    } else if (m_level == Player::ARMOR_UNLOCK_LEVEL) {
        icon = "icon_armor.png";
        m_armour = true;
    }
    // An empty name means that neither a buff nor armour was unlocked. Otherwise the picture is
    // needed twice, in the reward row and in the unlock row, and a node can have only one parent,
    // so two sprites are made.
    if (!icon.empty()) {
        m_rewardIcon = OverlayParts::sprite(this, icon);
        m_unlockIcon = OverlayParts::sprite(this, icon);
    }
    m_unlockCaption = OverlayParts::text("new_equipment");

    engine::Sprite* buttonImage = OverlayParts::sprite(this, "btn_accept_bg.png");
    if (buttonImage)
        m_bottomButton = ScaleMenuItemSprite::create(buttonImage, buttonImage, this,
                                                     menu_selector(GameRewardLayer::checkCallback));
    // The text follows checkCallback(): with a new gun the button leads to that gun, otherwise it
    // just closes the layer.
    m_buttonLabel = OverlayParts::text(m_newGun ? "view" : "text_ok");

    if (!addChildItems()) return false;
    layout();
    return true;
}

// Checks the pieces before attaching any, so layout() can use them without null tests. The icons
// and the showcase are required only when this level shows them.
bool GameRewardLayer::addChildItems() {
    const bool unlocks = m_buff >= 0 || m_armour;
    if (!m_background || !m_titlePlate || !m_title || !m_closeButton || !m_panel || !m_divider ||
        !m_rewardCaption || !m_cashIcon || !m_cashLabel || !m_diamondIcon || !m_diamondLabel || !m_freeUses ||
        !m_unlockCaption || !m_bottomButton || !m_buttonLabel ||
        (unlocks && (!m_rewardIcon || !m_unlockIcon)) || (m_newGun && !m_showcase))
        return false;
    addChild(m_background);
    m_background->addChild(m_titlePlate);
    m_titlePlate->addChild(m_title);
    m_background->addChild(m_closeButton);
    m_background->addChild(m_panel);
    m_background->addChild(m_bottomButton);
    m_bottomButton->addChild(m_buttonLabel);
    for (engine::Node* node :
         {static_cast<engine::Node*>(m_rewardCaption), static_cast<engine::Node*>(m_cashIcon),
          static_cast<engine::Node*>(m_cashLabel), static_cast<engine::Node*>(m_diamondIcon),
          static_cast<engine::Node*>(m_diamondLabel)})
        m_panel->addChild(node);
    if (unlocks) m_panel->addChild(m_rewardIcon);
    // Only a buff comes with a number of uses; armour shows its icon alone.
    if (m_buff >= 0) m_panel->addChild(m_freeUses);
    // The divider and the caption head the lower half of the panel, which exists only when
    // something was unlocked.
    if (m_newGun || unlocks) {
        m_panel->addChild(m_divider);
        m_panel->addChild(m_unlockCaption);
    }
    if (m_newGun) m_panel->addChild(m_showcase);
    if (unlocks) m_panel->addChild(m_unlockIcon);
    registerMenuItem(m_closeButton);
    registerMenuItem(m_bottomButton);
    return true;
}

// Places the four parts that every arrangement has. Only the x offsets, measured from the panel's
// left, differ; the icons hang 55 and the labels 70 below the top.
void GameRewardLayer::layoutRewardRow(float cashIconX, float cashX, float diamondIconX, float diamondX) {
    LayoutUtil::layoutParentLeftTop(m_cashIcon, cashIconX, -55.f);
    LayoutUtil::layoutParentLeftTop(m_cashLabel, cashX, -70.f);
    LayoutUtil::layoutParentLeftTop(m_diamondIcon, diamondIconX, -55.f);
    LayoutUtil::layoutParentLeftTop(m_diamondLabel, diamondX, -70.f);
}

// Chooses among three arrangements: the reward row alone, a new gun without an icon, or a buff or
// armour with or without a gun. The conditions must match those in addChildItems(), because a node
// has to be attached before it is placed against its parent.
void GameRewardLayer::layout() {
    const bool unlocks = m_buff >= 0 || m_armour;
    LayoutUtil::layoutParentCenter(m_background);
    LayoutUtil::layoutParentTop(m_titlePlate, 0.f, 57.f);
    LayoutUtil::layoutParentCenter(m_title, 0.f, 3.f);
    LayoutUtil::layoutParentRightTop(m_closeButton, 10.f, 10.f);
    if (!m_newGun && !unlocks) {
        // Nothing unlocked: the small panel with the reward row alone.
        m_panel->setContentSize(SMALL_PANEL_SIZE);
        // Comes after the resize, so the small panel is centred by its new height.
        LayoutUtil::layoutParentCenter(m_panel, 0.f, 45.f);
        LayoutUtil::layoutParentLeftTop(m_rewardCaption, 30.f, -12.f);
        layoutRewardRow(90.f, 155.f, 305.f, 385.f);
    } else {
        LayoutUtil::layoutParentCenter(m_panel, 0.f, 25.f);
        LayoutUtil::layoutParentLeftTop(m_rewardCaption, 30.f, -12.f);
        if (unlocks) {
            // The row is packed to the left to free the space from 390 on for the unlocked item,
            // and from 470 for the buff's number of uses.
            layoutRewardRow(50.f, 115.f, 230.f, 310.f);
            if (m_buff >= 0) {
                LayoutUtil::layoutParentLeftTop(m_rewardIcon, 390.f, -50.f);
                LayoutUtil::layoutParentLeftTop(m_freeUses, 470.f, -70.f);
            } else {
                LayoutUtil::layoutParentLeftTop(m_rewardIcon, 390.f, -45.f);
            }
        } else {
            layoutRewardRow(90.f, 155.f, 270.f, 350.f);
        }
        LayoutUtil::layoutParentCenter(m_divider, 0.f, 25.f);
        LayoutUtil::layoutParentLeftTop(m_unlockCaption, 30.f, -140.f);
        if (m_newGun) {
            // A gun alone stands in the middle. With an icon it moves 90 to the left and the icon
            // stands 120 to the right; an icon alone takes the middle in the branch below.
            LayoutUtil::layoutParentCenter(m_showcase, unlocks ? -90.f : 0.f, -80.f);
            if (unlocks) LayoutUtil::layoutParentCenter(m_unlockIcon, 120.f, -80.f);
        } else {
            LayoutUtil::layoutParentCenter(m_unlockIcon, 0.f, -75.f);
        }
    }
    LayoutUtil::layoutParentBottom(m_bottomButton, 0.f, 20.f);
    LayoutUtil::layoutParentCenter(m_buttonLabel, 0.f, m_newGun ? 23.f : 0.f);
}

void GameRewardLayer::leaveAnimated() {
    if (m_leaving) return;
    // Set before the animation starts, so taps made while it plays are ignored by both callbacks.
    // showUI() is handed over as the step that follows it.
    m_leaving = true;
    OverlayParts::popOut(this, [this] { showUI(); });
}

void GameRewardLayer::closeCallback(engine::Ref*) {
    if (m_leaving) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    leaveAnimated();
}

void GameRewardLayer::checkCallback(engine::Ref*) {
    if (m_leaving) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    // Without a new gun the button does the same as the close button.
    if (!m_newGun) {
        leaveAnimated();
        return;
    }
    // The hub opens the weapon panel on the new gun.
    if (UIScene* menu = UIScene::createUI(m_gun - 1)) {
        // Set only once the hub exists; if it can't be created, the layer stays and its buttons
        // still answer. The hub counts guns from 0, so gun 1 is passed as 0, which keeps the
        // negative codes free for the plain hub.
        m_leaving = true;
        engine::Director::getInstance()->replaceScene(menu);
    }
}

void GameRewardLayer::showUI() {
    // Runs only when the player leaves past a new gun without going to look at it; checkCallback()
    // doesn't call it on the way to the weapon panel.
    if (m_newGun) Player::resetWeaponNew();
    if (m_background) m_background->setVisible(false);
    engine::log(TAG, "*** UIScene::createUI() from reward layer");
    if (UIScene* menu = UIScene::createUI(-1)) engine::Director::getInstance()->replaceScene(menu);
}
