/*
 * Builds the profile screen's tab column and swaps the page beside it. The end of init runs the
 * player tab's handler, so the screen opens on that page through the same path as a press. A tab
 * handler creates its page if there is none, slides it in, disables its own tab, enables the other
 * and removes the page it replaces. The two page pointers are the state that the handlers share:
 * null means that the page has to be created. The exchange dialog and the back button leave this
 * state alone.
 */
#include "menu/ProfileLayer.h"

#include <cmath>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/Screen.h"
#include "frame/SoundPlayer.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/BackgroundLayer.h"
#include "menu/BottomLayer.h"
#include "menu/ExchangeCodeDialog.h"
#include "menu/MenuLabel.h"
#include "menu/MenuText.h"
#include "menu/ProfileAchievementLayer.h"
#include "menu/ProfilePlayerLayer.h"

namespace {
constexpr float BADGE_FADE_IN = 0.4f;
constexpr float BADGE_FADE_OUT = 0.3f;
constexpr float RATIO_SLACK = 0.1f;

float scaledWidth() {
    const Screen* screen = Screen::getCurrentScreen();
    return screen ? screen->getScaledDesignedWidth() : Screen::DESIGN_WIDTH;
}

// False when there is no current screen, so neither shape test then holds. With the slack, a ratio
// of 1.25 still counts as 4:3 (0.083 off), while 1.5 does not (0.167 off). The bands around 4:3
// and 16:9 do not overlap.
bool nearRatio(float ratio) {
    const Screen* screen = Screen::getCurrentScreen();
    return screen && std::fabs(screen->getRatio() - ratio) <= RATIO_SLACK;
}
}  // namespace

ProfileLayer* ProfileLayer::create() {
    return engine::createWithInit<ProfileLayer>();
}

// Falls back to the design height when there is no current screen too, so callers always get a
// usable height.
float ProfileLayer::screenHeight() {
    const Screen* screen = Screen::getCurrentScreen();
    return screen && screen->isNeedScaleHeight() ? screen->getScaledDesignedHeight() : Screen::DESIGN_HEIGHT;
}

bool ProfileLayer::isNearlyFourByThree() {
    return nearRatio(4.f / 3.f);
}

bool ProfileLayer::isNearlySixteenByNine() {
    return nearRatio(16.f / 9.f);
}

bool ProfileLayer::init() {
    if (!EmptyLayer::init()) return false;
    setContentSize(engine::Size(Screen::DESIGN_WIDTH, screenHeight() - UI_TOP_HEIGHT));
    LayoutUtil::fitScreen(this);
    if (!addChildItems()) return false;
    // Both calls need the children: the first uses the badge, the second the frame and both tabs.
    // If the player page cannot be created, the handler just returns and init still succeeds, with
    // no page up.
    checkNewVisible();
    profileCallback(nullptr);
    return true;
}

// Needs m_frame, since the tab is attached and placed there; the caller registers the tab for
// touches. The selected picture is passed as the disabled one, so disabling a tab is what marks
// its page as current. Returns null if any part is missing.
engine::MenuItem* ProfileLayer::makeTab(const char* textKey, float y, engine::SEL_MenuHandler handler) {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* normal = resources->createSprite(this, "profile_btn_normal.png");
    engine::Sprite* pressed = resources->createSprite(this, "profile_btn_normal.png");
    engine::Sprite* disabled = resources->createSprite(this, "profile_btn_selected.png");
    engine::LabelBMFont* text = MenuLabel::create(MenuText::get(textKey), 0.8f);
    engine::Sprite* icon = resources->createSprite(this, "cash_01.png");
    if (!normal || !pressed || !disabled || !text || !icon) return nullptr;
    ScaleMenuItemSprite* tab = ScaleMenuItemSprite::create(normal, pressed, disabled, this, handler);
    if (!tab) return nullptr;
    tab->addChild(text);
    LayoutUtil::layoutParentCenter(text, 10.f, 4.f);
    tab->addChild(icon);
    LayoutUtil::layoutParentLeft(icon, 15.f, 5.f);
    m_frame->addChild(tab);
    LayoutUtil::layoutParentTop(tab, -2.f, y);
    return tab;
}

bool ProfileLayer::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* background = resources->createSprite(this, "Images/ui/layer_bg.jpg");
    m_frame = resources->createSprite(this, "profile_btn_frame.png");
    engine::Sprite* backImage = resources->createSprite(this, "btn_back_normal.png");
    m_badge = resources->createSprite(this, "icon_new.png");
    if (!background || !m_frame || !backImage || !m_badge) return false;
    const Screen* screen = Screen::getCurrentScreen();
    if (screen && screen->isNeedScaleHeight()) background->setScale(screen->getHeightScale());
    LayoutUtil::fitScreen(background, true);
    addChild(background);
    LayoutUtil::layoutParentBottom(background, 0.f, -20.f);
    // The frame's z of 10 is above the page's 5, so a page slides in beneath the tab column; the
    // dialog's 50 puts it over both.
    addChild(m_frame, FRAME_Z);
    LayoutUtil::layoutParentLeftBottom(m_frame, 65.f, 40.f);

    m_profileTab = makeTab("text_profile", -70.f, menu_selector(ProfileLayer::profileCallback));
    m_achievementTab = makeTab("text_achievement", -170.f, menu_selector(ProfileLayer::achievementCallback));
    m_exchangeButton = makeTab("exchange_code", -270.f, menu_selector(ProfileLayer::exchangeCodeCallback));
    m_backButton =
        ScaleMenuItemSprite::create(backImage, backImage, this, menu_selector(ProfileLayer::backCallback));
    if (!m_profileTab || !m_achievementTab || !m_exchangeButton || !m_backButton) return false;
    m_frame->addChild(m_backButton);
    LayoutUtil::layoutParentLeftTop(m_backButton, -20.f, 25.f);
    m_achievementTab->addChild(m_badge, 1);
    LayoutUtil::layoutParentLeftTop(m_badge, 0.f, 10.f);
    // One pulse lasts 0.7 s and repeats for as long as the badge lives. Whether the badge shows at
    // all is set apart from this, in checkNewVisible.
    m_badge->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::FadeIn::create(BADGE_FADE_IN), engine::FadeOut::create(BADGE_FADE_OUT)})));

    registerMenuItem(m_profileTab);
    registerMenuItem(m_achievementTab);
    registerMenuItem(m_backButton);
    registerMenuItem(m_exchangeButton);
    return true;
}

// The page must already be a child, as it is placed against its parent. It starts at a right
// offset of width - 35 and moves left by the full width, so it ends at -35: for a width of 1000,
// from 965 to -35. On a 4:3 screen the frame also goes up from 40 to 110.
void ProfileLayer::slideInPage(engine::Node* page) {
    const float width = scaledWidth();
    const bool fourByThree = isNearlyFourByThree();
    if (fourByThree) LayoutUtil::layoutParentLeftBottom(m_frame, 65.f, 110.f);
    LayoutUtil::layoutParentRightBottom(page, width - 35.f, fourByThree ? 0.f : 10.f);
    page->runAction(engine::MoveBy::create(PAGE_SLIDE_TIME, engine::Vec2(-width, 0.f)));
}

void ProfileLayer::profileCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (!m_playerPage) {
        m_playerPage = ProfilePlayerLayer::create();
        // Leaving here keeps the tabs and the page on screen as they were, because the old page
        // goes only after the new one exists.
        if (!m_playerPage) return;
        addChild(m_playerPage, PAGE_Z);
    }
    slideInPage(m_playerPage);
    m_profileTab->setEnabled(false);
    m_achievementTab->setEnabled(true);
    if (m_achievementPage) {
        m_achievementPage->removeFromParent();
        // Must be cleared together with the removal: the achievement handler tests this pointer to
        // decide whether to create a page.
        m_achievementPage = nullptr;
    }
}

void ProfileLayer::achievementCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (!m_achievementPage) {
        m_achievementPage = ProfileAchievementLayer::create();
        if (!m_achievementPage) return;
        addChild(m_achievementPage, PAGE_Z);
    }
    slideInPage(m_achievementPage);
    // Runs on every call, also for a page that was already up, so the list goes back to its first
    // claimable row.
    m_achievementPage->checkAchievement();
    m_achievementTab->setEnabled(false);
    m_profileTab->setEnabled(true);
    if (m_playerPage) {
        m_playerPage->removeFromParent();
        m_playerPage = nullptr;
    }
}

// Works while the achievement page is already up: the page is kept, slides in again and scrolls to
// its claimable row.
void ProfileLayer::showAchievement() {
    achievementCallback(nullptr);
}

// This class calls it only from init, so a later change in the rule shows once this is called
// again.
void ProfileLayer::checkNewVisible() {
    m_badge->setVisible(BottomLayer::isProfileNewVisible());
}

void ProfileLayer::exchangeCodeCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    ExchangeCodeDialog* dialog = ExchangeCodeDialog::create();
    if (!dialog) return;
    addChild(dialog, DIALOG_Z);
    LayoutUtil::layoutParentCenter(dialog);
}

// The screen does not remove itself; leaving is up to the hub, and without one a press only
// clicks.
void ProfileLayer::backCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (BackgroundLayer* hub = BackgroundLayer::s_instance) hub->backButtonClicked();
}
