/*
 * Builds the hub's bottom bar and turns taps on it into calls on the parent BackgroundLayer. init
 * sizes the bar, creates buttons and badges, then sets the badges from player state and the mail
 * lists. The static tests behind the badges also steer two buttons: the weapon button picks the
 * gun to open on, and the profile button passes its result to the hub. The badges do not follow
 * the state by themselves, so checkNewVisible has to run again after a change.
 */
#include "menu/BottomLayer.h"

#include "data/Buffer.h"
#include "data/GunData.h"
#include "data/GunProperty.h"
#include "data/Player.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "frame/FontConstant.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/Screen.h"
#include "frame/SoundPlayer.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/AchievementRows.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuText.h"
#include "net/boxes/UIMessageBox.h"
#include "vs/MailListLayer.h"

namespace {
constexpr float BUTTON_SCALE = 0.8f;
constexpr float BUTTON_Y = -15.f;
constexpr int DAILY_CASH_TASKS = 3;
}  // namespace

BottomLayer* BottomLayer::create() {
    return engine::createWithInit<BottomLayer>();
}

bool BottomLayer::init() {
    if (!UILayer::init()) return false;
    // The hub stretches the bar to the screen's width (LayoutUtil::fitScreen).
    setContentSize(engine::Size(Screen::DESIGN_WIDTH, HEIGHT));
    // The size is set before this call because the children are laid out against the bar's edges.
    // The badges must exist before checkNewVisible, which uses their pointers unchecked.
    if (!addChildItems()) return false;
    checkNewVisible();
    return true;
}

// Returns null when a piece is missing; addChildItems tests the whole row at once. Icon and
// caption are children of the button, so its scale multiplies theirs: the icon ends up at 0.8 *
// 0.9 = 0.72, the caption at 0.8 * 0.7 = 0.56.
engine::MenuItem* BottomLayer::makeButton(const char* icon, float iconX, float iconY, const char* text,
                                          engine::SEL_MenuHandler handler) {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* background = resources->createSprite(this, "buttonBG.png");
    engine::Sprite* iconSprite = resources->createSprite(this, icon);
    engine::LabelBMFont* label =
        engine::LabelBMFont::create(MenuText::get(text), FontConstant::BMFONT_VURUVA_2014);
    if (!background || !iconSprite || !label) return nullptr;
    ScaleMenuItemSprite* button =
        ScaleMenuItemSprite::create(background, background, background, this, handler);
    if (!button) return nullptr;
    button->setScale(BUTTON_SCALE);
    iconSprite->setScale(0.9f);
    button->addChild(iconSprite);
    LayoutUtil::layoutParentCenter(iconSprite, iconX, iconY);
    label->setScale(0.7f);
    button->addChild(label);
    LayoutUtil::layoutParentCenter(label, -13.f, -20.f);
    return button;
}

// Expects a button already checked for null. The endless blink takes 0.4 + 0.3 = 0.7 seconds a
// cycle and changes opacity, while checkNewVisible switches visibility, so the two do not disturb
// each other.
engine::Sprite* BottomLayer::makeBadge(engine::MenuItem* button) {
    engine::Sprite* badge = ResourceManager::getInstance()->createSprite(this, "icon_new.png");
    if (!badge) return nullptr;
    button->addChild(badge, 1);
    LayoutUtil::layoutParentLeftTop(badge, 35.f, 10.f);
    badge->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::FadeIn::create(BADGE_FADE_IN), engine::FadeOut::create(BADGE_FADE_OUT)})));
    return badge;
}

bool BottomLayer::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    m_background = resources->createSprite(this, "bottomL_bg.png");
    m_mailButton =
        makeButton("bottom_mail.png", -12.f, 13.f, "text_mail", menu_selector(BottomLayer::mailCallback));
    m_rankButton =
        makeButton("bottom_rank.png", -3.f, 13.f, "text_rank_2", menu_selector(BottomLayer::rankCallback));
    m_lotteryButton = makeButton("bottom_lottery.png", -13.f, 13.f, "text_lottery",
                                 menu_selector(BottomLayer::lotteryCallback));
    m_dailyButton =
        makeButton("bottom_daily.png", -14.f, 13.f, "daily_tasks", menu_selector(BottomLayer::dailyCallback));
    m_weaponButton = makeButton("bottom_weapon.png", -14.f, 13.f, "text_weapon",
                                menu_selector(BottomLayer::weaponCallback));
    m_profileButton = makeButton("bottom_profile.png", -15.f, 8.f, "text_profile_blue",
                                 menu_selector(BottomLayer::profileCallback));
    engine::Sprite* settings = resources->createSprite(this, "bottom_settings.png");
    if (!m_background || !m_mailButton || !m_rankButton || !m_lotteryButton || !m_dailyButton ||
        !m_weaponButton || !m_profileButton || !settings)
        return false;
    m_settingsButton = ScaleMenuItemSprite::create(settings, settings, settings, this,
                                                   menu_selector(BottomLayer::settingCallback));
    if (!m_settingsButton) return false;

    addChild(m_background);
    LayoutUtil::layoutParentRightBottom(m_background, -36.f, -40.f);
    // Offsets run leftwards from the right edge in steps of 137: -136, -273, -410 and on to -821.
    const struct {
        engine::MenuItem* button;
        float x;
    } row[] = {{m_mailButton, -136.f},  {m_rankButton, -273.f},   {m_lotteryButton, -410.f},
               {m_dailyButton, -547.f}, {m_weaponButton, -684.f}, {m_profileButton, -821.f}};
    for (const auto& place : row) {
        addChild(place.button);
        LayoutUtil::layoutParentRightBottom(place.button, place.x, BUTTON_Y);
    }
    addChild(m_settingsButton);
    LayoutUtil::layoutParentRightBottom(m_settingsButton, -98.f, 10.f);

    for (engine::MenuItem* button : {m_dailyButton, m_weaponButton, m_profileButton, m_rankButton,
                                     m_lotteryButton, m_mailButton, m_settingsButton})
        registerMenuItem(button);

    m_profileBadge = makeBadge(m_profileButton);
    m_weaponBadge = makeBadge(m_weaponButton);
    m_dailyBadge = makeBadge(m_dailyButton);
    m_mailBadge = makeBadge(m_mailButton);
    return m_profileBadge && m_weaponBadge && m_dailyBadge && m_mailBadge;
}

// A touch on the bar but beside its buttons is refused, which leaves it free for other layers.
bool BottomLayer::onTouchBegan(engine::Touch* touch) {
    return containsTouch(touch) && getMenuDispatcher().onTouchBegan(touch);
}

void BottomLayer::checkNewVisible() {
    m_profileBadge->setVisible(isProfileNewVisible());
    m_weaponBadge->setVisible(isWeaponNewVisible());
    m_dailyBadge->setVisible(isDailyNewVisible());
    m_mailBadge->setVisible(isMailNewVisible());
}

// The achievement list's rule: its jump goes to this same first claimable row.
bool BottomLayer::isProfileNewVisible() {
    return AchievementRows::firstClaimable() >= 0;
}

bool BottomLayer::isWeaponNewVisible() {
    return Player::isWeaponNew();
}

// A task counts while it is achieved and its reward is still open, so claiming the last open
// reward of tasks 0 to 2 makes this false.
bool BottomLayer::isDailyNewVisible() {
    for (int task = 0; task < DAILY_CASH_TASKS; ++task)
        if (Player::isDailyTaskAchieved(task) && !Player::isDailyTaskRewarded(task)) return true;
    return false;
}

// Reads MailListLayer's static lists as they stand, so it needs no mail screen and fetches
// nothing.
bool BottomLayer::isMailNewVisible() {
    for (const MailInfo& mail : MailListLayer::s_myMailInfos)
        if (!mail.read) return true;
    for (const AdminMailInfo& mail : MailListLayer::s_adminMailInfos)
        if (!mail.read) return true;
    return !MailListLayer::s_requestInfos.empty();
}

// Gun i is described by row i + 1 of GUN_PROPERTY. With the badge on and the player at level 5, if
// row 3 is the first with unlock level 5, the result is 2. The match is exact: a gun unlocked at a
// lower level is passed over, and -1 comes back when no row fits.
int BottomLayer::weaponButtonGunIndex() {
    if (!isWeaponNewVisible()) return -1;
    const float level = static_cast<float>(Player::getLevel());
    for (int i = 0; i < GUN_LAST; ++i)
        if (GUN_PROPERTY[i + 1][GPI_UNLOCK_LEVEL][0] == level) return i;
    return -1;
}

// Null while the bar has no parent or its parent is not the hub, so the callers test the result.
BackgroundLayer* BottomLayer::hub() const {
    return dynamic_cast<BackgroundLayer*>(getParent());
}

void BottomLayer::openWeapon() {
    // Looked up before setWeaponNewViewed, because the lookup gives -1 once isWeaponNew is false.
    const int index = weaponButtonGunIndex();
    if (BackgroundLayer* owner = hub()) owner->switchToWeapon(index);
    Player::setWeaponNewViewed();
}

// The obstacles are tested in order: unfinished guide mission (goes to the weapon screen), locked
// battle mode, missing player ID. The rank screen opens when none applies.
void BottomLayer::rankCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    BackgroundLayer* owner = hub();
    if (!owner) return;
    if (!Player::isGuideMissionFinished()) {
        openWeapon();
    } else if (!Player::isBattleModeUnlocked()) {
        owner->showLockedMessage();
    } else if (Player::getPlayerID().empty()) {
        owner->registerUser(AFTER_REGISTER_SHOW_RANK);
    } else {
        owner->showRank2();
    }
}

// The hub is told whether a reward is claimable, tested afresh at the tap and not read from the
// badge. The click is played here only on the guide mission's detour.
void BottomLayer::profileCallback(engine::Ref*) {
    if (!Player::isGuideMissionFinished()) {
        SoundPlayer::play(SND_CLICK, 1, 0);
        openWeapon();
        return;
    }
    if (BackgroundLayer* owner = hub()) owner->switchToProfile(isProfileNewVisible());
}

void BottomLayer::weaponCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    openWeapon();
}

void BottomLayer::dailyCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (!Player::isGuideMissionFinished()) {
        openWeapon();
        return;
    }
    if (BackgroundLayer* owner = hub()) owner->showDailyTasks();
}

// Not held back by the guide mission, unlike rank, profile and daily tasks. Mail and settings are
// open in the same way.
void BottomLayer::lotteryCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (BackgroundLayer* owner = hub()) owner->showLotteryLayer();
}

void BottomLayer::mailCallback(engine::Ref*) {
    if (BackgroundLayer* owner = hub()) owner->switchToMailList();
}

void BottomLayer::settingCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (BackgroundLayer* owner = hub()) owner->switchToSettings();
}
