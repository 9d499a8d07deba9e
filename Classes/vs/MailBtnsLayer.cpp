/*
 * Builds the mail panel and moves the player between its three lists. A press on a tab or on back
 * goes through MailListLayer::sendCachedCmds first, and the real step, switchTo or
 * switchToCallback, runs as the callback of that flush. If the flush is refused, the step does not
 * run and the panel stays as it was. The panel keeps one list screen at a time: switchTo slides
 * the new one in, then drops the old one.
 */
#include "vs/MailBtnsLayer.h"

#include <cmath>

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
#include "vs/MailListLayer.h"
#include "vs/VsLabels.h"
#include "vs/VsScreen.h"

namespace {
// True for ratios within 0.1 of 1.333: 1.3 passes, 1.5 does not. Without a current screen the
// answer is false, so the normal layout is used.
bool nearFourThirds() {
    const Screen* screen = Screen::getCurrentScreen();
    return screen && std::fabs(screen->getRatio() - 4.f / 3.f) < 0.1f;
}
}  // namespace

MailBtnsLayer* MailBtnsLayer::create() {
    return engine::createWithInit<MailBtnsLayer>();
}

// The first tab opens here without a flush, because m_current is still null. If its list could not
// be created, m_current stays null and init fails.
bool MailBtnsLayer::init() {
    if (!VerticalButtonTableView::init()) return false;
    setContentSize(engine::Size(Screen::DESIGN_WIDTH, VsScreen::panelHeight()));
    LayoutUtil::fitScreen(this);
    if (!addChildItems()) return false;
    showMyMails(nullptr);
    return m_current != nullptr;
}

// The base runs first, so nothing it sets can overwrite the two sizes.
void MailBtnsLayer::initParams() {
    VerticalButtonTableView::initParams();
    m_viewSize = engine::Size(1.f, 1.f);
    m_cellSize = engine::Size(1.f, 1.f);
}

bool MailBtnsLayer::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* background = resources->createSprite(this, "Images/ui/layer_bg.jpg");
    m_frame = resources->createSprite(this, "profile_btn_frame.png");
    engine::Sprite* backLook = resources->createSprite(this, "btn_back_normal.png");
    if (!background || !m_frame || !backLook) return false;
    const Screen* screen = Screen::getCurrentScreen();
    if (screen && screen->isNeedScaleHeight()) background->setScale(screen->getHeightScale());
    LayoutUtil::fitScreen(background, true);
    addChild(background);
    LayoutUtil::layoutParentBottom(background, 0.f, -20.f);
    // The frame sits at z 10 and the list screens at z 5, so a list slides in beneath the tabs.
    addChild(m_frame, 10);
    LayoutUtil::layoutParentLeftBottom(m_frame, 65.f, 40.f);

    // The order of this table must match the TAB_ constants 0, 1 and 2, because switchTo uses the
    // tab number as an index into m_tabs.
    struct Tab {
        const char* textKey;
        float dy;
        engine::SEL_MenuHandler handler;
    } const tabs[] = {
        {"my_emails", -70.f, menu_selector(MailBtnsLayer::showMyMails)},
        {"admin_emails", -170.f, menu_selector(MailBtnsLayer::showAdminMails)},
        {"friend_requests", -270.f, menu_selector(MailBtnsLayer::showFriendRequests)},
    };
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* normal = resources->createSprite(this, "profile_btn_normal.png");
        engine::Sprite* pressed = resources->createSprite(this, "profile_btn_normal.png");
        // The tab being shown is the disabled one, so its disabled look is the selected picture.
        engine::Sprite* disabled = resources->createSprite(this, "profile_btn_selected.png");
        engine::LabelBMFont* text = VsLabels::bitmap(MenuText::get(tabs[i].textKey), 0.7f);
        if (!normal || !pressed || !disabled || !text) return false;
        m_tabs[i] = ScaleMenuItemSprite::create(normal, pressed, disabled, this, tabs[i].handler);
        if (!m_tabs[i]) return false;
        m_frame->addChild(m_tabs[i]);
        LayoutUtil::layoutParentTop(m_tabs[i], -2.f, tabs[i].dy);
        m_tabs[i]->addChild(text);
        LayoutUtil::layoutParentCenter(text, 10.f, 4.f);
        registerMenuItem(m_tabs[i]);
    }
    m_backButton =
        ScaleMenuItemSprite::create(backLook, backLook, this, menu_selector(MailBtnsLayer::backCallback));
    if (!m_backButton) return false;
    m_frame->addChild(m_backButton);
    LayoutUtil::layoutParentLeftTop(m_backButton, -20.f, 25.f);
    registerMenuItem(m_backButton);
    return true;
}

// switchMember runs at once on the first call or with an empty queue, otherwise after the batch is
// answered.
void MailBtnsLayer::showTab(engine::Ref*, engine::SEL_CallFunc switchMember) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    // The changes made on the tab that is left reach the server before the switch.
    if (m_current)
        MailListLayer::sendCachedCmds(this, switchMember);
    else
        (this->*switchMember)();
}

void MailBtnsLayer::showMyMails(engine::Ref* sender) {
    showTab(sender, callfunc_selector(MailBtnsLayer::showMyMailsCallBack));
}

void MailBtnsLayer::showAdminMails(engine::Ref* sender) {
    showTab(sender, callfunc_selector(MailBtnsLayer::showAdminMailsCallBack));
}

void MailBtnsLayer::showFriendRequests(engine::Ref* sender) {
    showTab(sender, callfunc_selector(MailBtnsLayer::showFriendRequestsCallBack));
}

void MailBtnsLayer::showMyMailsCallBack() {
    switchTo(MailListLayer::TAB_MY_MAILS);
}

void MailBtnsLayer::showAdminMailsCallBack() {
    switchTo(MailListLayer::TAB_ADMIN_MAILS);
}

void MailBtnsLayer::showFriendRequestsCallBack() {
    switchTo(MailListLayer::TAB_REQUESTS);
}

void MailBtnsLayer::switchTo(int tab) {
    MailListLayer*& screen = m_screens[tab];
    if (!screen) {
        screen = MailListLayer::create();
        // Leaving here keeps the old tab on show, since nothing has been removed yet.
        if (!screen) return;
        // The tab is set before addChild, because entering the scene may build the list at once
        // and createListViews picks its cache by the tab.
        screen->setParam(tab);
        addChild(screen, 5);
    }
    const float width = VsScreen::slideWidth();
    float dy = 10.f;
    if (nearFourThirds()) {
        LayoutUtil::layoutParentLeftBottom(m_frame, 65.f, 110.f);
        dy = 0.f;
    }
    // The screen starts one slide width right of its resting place: with a width of 800 it starts
    // at offset 765 and ends at -35.
    LayoutUtil::layoutParentRightBottom(screen, width - 35.f, dy);
    screen->runAction(engine::MoveBy::create(SLIDE_TIME, engine::Vec2(-width, 0.f)));
    for (int i = 0; i < 3; ++i)
        m_tabs[i]->setEnabled(i != tab);
    // The old screen goes only if it is a different one, or a repeated switch would remove the
    // screen just placed. Its slot is cleared below, so no pointer to a removed screen is left and
    // the next visit creates a new one.
    if (m_current && m_current != screen) m_current->removeFromParentAndCleanup(true);
    m_current = screen;
    for (int i = 0; i < 3; ++i)
        if (i != tab) m_screens[i] = nullptr;
}

void MailBtnsLayer::backCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (m_current)
        MailListLayer::sendCachedCmds(this, callfunc_selector(MailBtnsLayer::switchToCallback));
    else
        switchToCallback();
}

// Closing is left to the parent; under a parent that is not a BackgroundLayer this does nothing.
void MailBtnsLayer::switchToCallback() {
    if (auto* hub = dynamic_cast<BackgroundLayer*>(getParent())) hub->backButtonClicked();
}

// The back key takes the same path as the back button, so queued changes are sent before the panel
// closes.
bool MailBtnsLayer::onKeyBackClicked() {
    SoundPlayer::play(SND_CLICK, 1, 0);
    backCallback(nullptr);
    return true;
}
