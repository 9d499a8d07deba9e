/*
 * Switches the rank panel between its weekly and its world screen. init builds the frame with the
 * three buttons and then calls weeklyRankCallback with a null sender, which opens the first screen
 * without a click sound. Each tab callback creates its screen if needed, slides it in, swaps the
 * enabled states of the two tab buttons and removes the other screen. The screens read the static
 * lists directly, so a list that changes while its screen is open needs reloadData.
 */
#include "vs/RankLayer2.h"

#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/Screen.h"
#include "frame/SoundPlayer.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuText.h"
#include "vs/RankHistoryLayer.h"
#include "vs/RankWeeklyLayer.h"
#include "vs/UIAddFriend.h"
#include "vs/VsLabels.h"
#include "vs/VsScreen.h"

RankLayer2* RankLayer2::create() {
    return engine::createWithInit<RankLayer2>();
}

bool RankLayer2::init() {
    if (!UILayer::init()) return false;
    if (const Screen* screen = Screen::getCurrentScreen())
        setContentSize(engine::Size(screen->getScreenWidth(), screen->getScreenHeight()));
    if (!addChildItems()) return false;
    weeklyRankCallback(nullptr);
    // The callback returns nothing; a weekly screen that could not be created shows only as a null
    // pointer here and makes init fail.
    return m_weekly != nullptr;
}

bool RankLayer2::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    m_frame = resources->createSprite(this, "profile_btn_frame.png");
    if (!m_frame) return false;
    m_frame->setScale(SCREEN_SCALE);
    // The frame lies at order 10 and the screens at 0, so a screen slides in underneath the tab
    // buttons.
    addChild(m_frame, 10);
    LayoutUtil::layoutParentCenter(m_frame, -280.f, 0.f);

    // Each entry holds the address of a member pointer, so the loop can store the button it
    // creates straight into the panel.
    struct Tab {
        engine::MenuItem** button;
        const char* textKey;
        float dy;
        engine::SEL_MenuHandler handler;
        bool selectable;
    } const tabs[] = {
        {&m_weeklyButton, "weekly_rank", -70.f, menu_selector(RankLayer2::weeklyRankCallback), true},
        {&m_worldButton, "text_rank_world", -170.f, menu_selector(RankLayer2::historyRankCallback), true},
        {&m_addFriendButton, "add_friend", -270.f, menu_selector(RankLayer2::addFriendCallback), false},
    };
    for (const Tab& tab : tabs) {
        engine::Sprite* normal = resources->createSprite(this, "profile_btn_normal.png");
        engine::Sprite* pressed = resources->createSprite(this, "profile_btn_normal.png");
        // The open tab is marked by disabling its button, so the disabled picture of a tab is the
        // selected look. The add-friend button opens a popup and is no tab, so it keeps the normal
        // picture.
        engine::Sprite* disabled = resources->createSprite(
            this, tab.selectable ? "profile_btn_selected.png" : "profile_btn_normal.png");
        engine::LabelBMFont* text = VsLabels::bitmap(MenuText::get(tab.textKey), 0.8f);
        if (!normal || !pressed || !disabled || !text) return false;
        *tab.button = ScaleMenuItemSprite::create(normal, pressed, disabled, this, tab.handler);
        if (!*tab.button) return false;
        m_frame->addChild(*tab.button);
        LayoutUtil::layoutParentTop(*tab.button, -2.f, tab.dy);
        (*tab.button)->addChild(text);
        LayoutUtil::layoutParentCenter(text, 0.f, 3.f);
        registerMenuItem(*tab.button);
    }
    return true;
}

// Places the screen to the right of the frame and moves it left by the slide width. With a width
// of 800 it starts 750 from the frame's edge and ends at -50, tucked 50 under the frame.
void RankLayer2::slideIn(engine::Node* screen) {
    screen->setScale(SCREEN_SCALE);
    const float width = VsScreen::slideWidth();
    LayoutUtil::layoutRight(screen, m_frame, width - 50.f, 0.f);
    screen->runAction(engine::MoveBy::create(SLIDE_TIME, engine::Vec2(-width, 0.f)));
}

void RankLayer2::weeklyRankCallback(engine::Ref* sender) {
    if (sender) SoundPlayer::play(SND_CLICK, 1, 0);
    if (!m_weekly) {
        m_weekly = RankWeeklyLayer::create();
        // Returning here leaves the old screen, the button states and m_weeklyShown as they were.
        if (!m_weekly) return;
        addChild(m_weekly, 0, WEEKLY_TAG);
    }
    slideIn(m_weekly);
    // With its own button disabled, the open tab cannot be tapped again and slide in twice.
    m_weeklyButton->setEnabled(false);
    m_worldButton->setEnabled(true);
    if (m_world) {
        m_world->removeFromParentAndCleanup(true);
        // Clearing the pointer makes the next tap on that tab create a new screen, and keeps
        // reloadData away from the removed one.
        m_world = nullptr;
    }
    m_weeklyShown = true;
}

// Mirrors weeklyRankCallback. As the screen left behind is removed, each switch builds the new one
// from the list as it is then, with a countdown read at that moment.
void RankLayer2::historyRankCallback(engine::Ref* sender) {
    if (sender) SoundPlayer::play(SND_CLICK, 1, 0);
    if (!m_world) {
        m_world = RankHistoryLayer::create();
        if (!m_world) return;
        addChild(m_world, 0, WORLD_TAG);
    }
    slideIn(m_world);
    m_worldButton->setEnabled(false);
    m_weeklyButton->setEnabled(true);
    if (m_weekly) {
        m_weekly->removeFromParentAndCleanup(true);
        m_weekly = nullptr;
    }
    m_weeklyShown = false;
}

void RankLayer2::addFriendCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    engine::Node* hub = getParent();
    if (!hub) return;
    UIAddFriend* popup = UIAddFriend::create();
    if (!popup) return;
    // The popup hangs on the hub, not on this panel, so it is centred in the hub and is not
    // removed along with the panel.
    hub->addChild(popup, 50);
    LayoutUtil::layoutParentCenter(popup);
}

void RankLayer2::backCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (auto* hub = dynamic_cast<BackgroundLayer*>(getParent())) hub->hideRank2();
}

bool RankLayer2::onKeyBackClicked() {
    backCallback(nullptr);
    return true;
}

// Only the open screen needs a reload; the other reads its list when its tab creates it.
void RankLayer2::reloadData() {
    if (m_weeklyShown && m_weekly)
        m_weekly->refreshData();
    else if (m_world)
        m_world->refreshData();
}
