/*
 * Builds a popup with a frame, a title, a back button and three switch panels, and writes each
 * switch tap straight to Player. init runs addChildItems, which calls addPanel once per setting
 * and keeps the switches in members for the callbacks. Player holds the settings and the switches
 * mirror them, so a tap reads the old value from Player, stores the opposite and then updates the
 * picture. Closing goes through BackgroundLayer, for the back button and the Back key alike.
 */
#include "menu/SettingsLayer.h"

#include "data/Player.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "frame/widgets/SwitchButton.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuLabel.h"
#include "menu/MenuText.h"
#include "net/platform/JniUtils.h"

namespace {
const engine::Color3B TITLE_COLOUR(0, 255, 225);
const engine::Color3B CAPTION_COLOUR(234, 230, 202);
const engine::Rect PANEL_CAPS(23.f, 20.f, 66.f, 83.f);
const engine::Size PANEL_SIZE(140.f, 134.f);
constexpr float SWITCH_SCALE = 0.9f;
}  // namespace

SettingsLayer* SettingsLayer::create() {
    return engine::createWithInit<SettingsLayer>();
}

bool SettingsLayer::init() {
    return UILayer::init() && addChildItems();
}

// Returns false as soon as a needed sprite, label, panel or button is missing, and init then fails
// too. The frame is put in place first because the rest is added to it and laid out inside it.
bool SettingsLayer::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* frame = resources->getNewBackFrame(this, false, true, false, true);
    engine::LabelBMFont* title = MenuLabel::create(MenuText::get("setting_title"), 1.1f, TITLE_COLOUR);
    engine::Sprite* backImage = resources->createSprite(this, "btn_back_normal.png");
    if (!frame || !title || !backImage) return false;
    frame->setScale(FRAME_SCALE);
    addChild(frame);
    LayoutUtil::layoutParentCenter(frame);
    frame->addChild(title);
    LayoutUtil::layoutParentTop(title, 0.f, -30.f);

    // The selected picture means off, so the stored setting goes in negated: with sound enabled,
    // off is false and the switch starts unselected.
    engine::Node* sound = addPanel(frame, "pause_sound", !Player::isSoundEnabled(),
                                   menu_selector(SettingsLayer::soundCallback), m_soundSwitch);
    engine::Node* music = addPanel(frame, "pause_music", !Player::isMusicEnabled(),
                                   menu_selector(SettingsLayer::musicCallback), m_musicSwitch);
    engine::Node* notification =
        addPanel(frame, "notification", !Player::isNotificationEnabled(),
                 menu_selector(SettingsLayer::notificationCallback), m_notificationSwitch);
    if (!sound || !music || !notification) return false;
    // Sound must be placed first, since the other two panels are positioned relative to it.
    LayoutUtil::layoutParentBottom(sound, 0.f, 11.f);
    LayoutUtil::layoutLeft(music, sound, -9.f, 0.f);
    LayoutUtil::layoutRight(notification, sound, 9.f, 0.f);

    m_backButton =
        ScaleMenuItemSprite::create(backImage, backImage, this, menu_selector(SettingsLayer::backCallback));
    if (!m_backButton) return false;
    frame->addChild(m_backButton);
    LayoutUtil::layoutParentLeftTop(m_backButton, -15.f, 10.f);

    registerMenuItem(m_soundSwitch);
    registerMenuItem(m_musicSwitch);
    registerMenuItem(m_notificationSwitch);
    registerMenuItem(m_backButton);
    return true;
}

// Fills the caller's switch member through the reference and returns the panel for the caller to
// lay out. A null result means that a part could not be made; nothing has been added to the frame
// by then.
engine::Node* SettingsLayer::addPanel(engine::Node* frame, const char* captionKey, bool off,
                                      engine::SEL_MenuHandler handler, SwitchButton*& out) {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Scale9Sprite* panel = Utils::createScale9("setting_black_bar.png", PANEL_CAPS);
    engine::LabelBMFont* caption = MenuLabel::create(MenuText::get(captionKey), 1.f, CAPTION_COLOUR);
    engine::Sprite* on = resources->createSprite(this, "btn_on.png");
    engine::Sprite* offImage = resources->createSprite(this, "btn_off.png");
    if (!panel || !caption || !on || !offImage) return nullptr;
    out = SwitchButton::createWithSpriteFrame(on, offImage, this, handler);
    if (!out) return nullptr;
    panel->setContentSize(PANEL_SIZE);
    panel->setScale(PANEL_SCALE);
    frame->addChild(panel);
    panel->addChild(caption);
    LayoutUtil::layoutParentTop(caption, 0.f, -19.f);
    out->setScale(SWITCH_SCALE);
    out->setSelected(off);
    panel->addChild(out);
    LayoutUtil::layoutParentBottom(out, 0.f, 22.f);
    return panel;
}

void SettingsLayer::soundCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    // Worked out once and used for both the store and the picture, so the two cannot disagree: a
    // setting that was on gives false here, and the switch becomes selected.
    const bool enabled = !Player::isSoundEnabled();
    Player::setSoundEnabled(enabled);
    m_soundSwitch->setSelected(!enabled);
}

void SettingsLayer::musicCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    // The profile restarts the music when it is turned on and stops it when it is turned off.
    const bool enabled = !Player::isMusicEnabled();
    Player::setMusicEnabled(enabled);
    m_musicSwitch->setSelected(!enabled);
}

void SettingsLayer::notificationCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    const bool enabled = !Player::isNotificationEnabled();
    Player::setNotificationEnabled(enabled);
    m_notificationSwitch->setSelected(!enabled);
    // Only switching off needs this extra step; switching on just stores the setting.
    if (!enabled) JniUtils::cancelAllNotifications();
}

void SettingsLayer::backCallback(engine::Ref*) {
    onKeyBackClicked();
}

// The back button arrives here through backCallback, so both ways out click and close alike.
// Without a hub instance nothing is closed, and the result is still true.
bool SettingsLayer::onKeyBackClicked() {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (BackgroundLayer* hub = BackgroundLayer::s_instance) hub->hideSettingLayer();
    return true;
}
