/*
 * Runs the menu hub: it opens and closes the panels, popups and dialogs over the map, fades the
 * dark covers behind them and moves the bars and the name button out of the way. m_panel names
 * what is in front, and the Back key picks the closing method from it. beginSwitching() locks the
 * hub for the length of an animation, and opening and closing methods normally return early while
 * switching() holds. A panel is made when its member pointer is null; the pointer is cleared when
 * the closing animation ends, or at once for dialogs that another may follow.
 */
#include "menu/BackgroundLayer.h"

#include "data/GameData.h"
#include "data/Player.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/LayerColor.h"
#include "flash/Flash.h"
#include "flash/FlashInstance.h"
#include "frame/GameConstants.h"
#include "frame/LayoutUtil.h"
#include "frame/Screen.h"
#include "frame/SoundPlayer.h"
#include "frame/UILayerManager.h"
#include "frame/Utils.h"
#include "frame/widgets/SimpleQuestionDlg.h"
#include "menu/BottomLayer.h"
#include "menu/BuyDialogLayer.h"
#include "menu/ConfirmDialogLayer.h"
#include "menu/DailyTasksLayer.h"
#include "menu/DiscountLayer.h"
#include "menu/EquipLayer.h"
#include "menu/LoginBonusLayer.h"
#include "menu/LotteryLayer.h"
#include "menu/MenuText.h"
#include "menu/MissionLayer.h"
#include "menu/ProfileLayer.h"
#include "menu/RateLayer.h"
#include "menu/SettingsLayer.h"
#include "menu/ShopLayer.h"
#include "menu/SlotLayer.h"
#include "menu/TopLayer.h"
#include "menu/UIBackground.h"
#include "menu/UpdateLayer.h"
#include "menu/WeaponEquipLayer.h"
#include "menu/WeaponLayer.h"
#include "menu/guide/DialogPlayer.h"
#include "menu/guide/Guide11Accept.h"
#include "menu/guide/RestrictLayer.h"
#include "net/IAPManager.h"
#include "net/boxes/UIMessageBox.h"
#include "net/platform/JniUtils.h"
#include "vs/MailBtnsLayer.h"
#include "vs/MatchingFailedLayer.h"
#include "vs/MatchingLayer.h"
#include "vs/MultiLockedLayer.h"
#include "vs/MultiplayerLayer.h"
#include "vs/NameLayer.h"
#include "vs/RankLayer2.h"
#include "vs/ReportTestLayer.h"
#include "vs/WeeklyGlobalRewardLayer.h"
#include "vs/WeeklyRewardLayer.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::FiniteTimeAction;
using engine::Vec2;

namespace {
constexpr const char* TAG = "BackgroundLayer";
// The covers lie between the things they dim and the things they set off. The hub cover at 18 is
// over the bars at 10 and under the popups, which start at 20. The lottery cover at 6 is under the
// wheel at 7 and leaves the bars clear. The weekly cover at 22 is under its popup at 23, and the
// world cover at 24 is over that popup and under its own at 25. A new panel needs a z that keeps
// this order.
constexpr int Z_COVER_HUB = 18;
constexpr int Z_COVER_LOTTERY = 6;
constexpr int Z_COVER_WEEKLY = 22;
constexpr int Z_COVER_WORLD = 24;
constexpr int Z_BARS = 10;
constexpr int Z_LOCKED_BOX = 50;
constexpr float POP_OVERSHOOT = 1.1f;
constexpr float POP_SMALL = 0.01f;
// Longer than the 0.3 s of popOut(), so the store opens after the discount popup has gone.
constexpr float DISCOUNT_CLICK_DELAY = 0.35f;
constexpr float BUY_REFRESH_DELAY = 0.5f;
constexpr int BUY_REFRESH_TAG = 7301;

engine::LayerColor* makeCover() {
    // Black with alpha 0, so a cover is invisible until fadeCover() raises its opacity.
    return engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
}

engine::Sequence* sequenceOf(FiniteTimeAction* first, const std::vector<FiniteTimeAction*>& rest) {
    std::vector<FiniteTimeAction*> all{first};
    all.insert(all.end(), rest.begin(), rest.end());
    return engine::Sequence::create(all);
}
}  // namespace

BackgroundLayer* BackgroundLayer::create(int code) {
    return engine::createWithInit<BackgroundLayer>(code);
}

BackgroundLayer::~BackgroundLayer() {
    releaseMapAnimations();
    // Another hub may already have taken these pointers, so each is cleared only when it still
    // names this one.
    if (GameData::s_backgroundLayer == this) GameData::s_backgroundLayer = nullptr;
    if (s_instance == this) s_instance = nullptr;
}

bool BackgroundLayer::addChildItems() {
    m_hubCover = makeCover();
    m_lotteryCover = makeCover();
    m_weeklyCover = makeCover();
    m_worldCover = makeCover();
    m_topLayer = TopLayer::create();
    m_bottomLayer = BottomLayer::create();
    initNamePanel();
    // Checked before any layout or addChild(), since the lines below use these six without a
    // further test.
    if (!m_hubCover || !m_lotteryCover || !m_weeklyCover || !m_worldCover || !m_topLayer || !m_bottomLayer)
        return false;
    LayoutUtil::fitScreen(m_topLayer);
    LayoutUtil::fitScreen(m_bottomLayer);
    const engine::Size& size = getContentSize();
    // The covers fill the hub; they are the engine's colour layers, which claim no touch.
    for (engine::LayerColor* cover : {m_hubCover, m_lotteryCover, m_weeklyCover, m_worldCover})
        cover->setContentSize(size);
    addChild(m_hubCover, Z_COVER_HUB);
    addChild(m_lotteryCover, Z_COVER_LOTTERY);
    addChild(m_weeklyCover, Z_COVER_WEEKLY);
    addChild(m_worldCover, Z_COVER_WORLD);
    addChild(m_topLayer, Z_BARS);
    addChild(m_bottomLayer, Z_BARS);
    addChild(m_nameButton, Z_BARS);
    return true;
}

void BackgroundLayer::layout() {
    LayoutUtil::layoutParentTop(m_topLayer);
    LayoutUtil::layoutParentBottom(m_bottomLayer);
    // hideBottom() and showBottom() repeat the offsets 37 and -52 to find the name button's home.
    // Change them together, or the button ends a move at a different place from the one it gets
    // here.
    LayoutUtil::layoutParentRightTop(m_nameButton, 37.f, -52.f);
}

void BackgroundLayer::onEnter() {
    BlockLayer::onEnter();
    // Paired with onExit(), so s_instance follows the hub that is on the scene; with two hubs it
    // names the one entered last.
    s_instance = this;
}

void BackgroundLayer::onExit() {
    // When another hub has entered first, s_instance already names that one and must stay. The
    // test below likewise keeps a hub that is no longer the registered one from clearing s_isInUI.
    if (s_instance == this) s_instance = nullptr;
    if (GameData::s_backgroundLayer == this) GameData::s_isInUI = false;
    BlockLayer::onExit();
}

// ---- Transitions ---------------------------------------------------------------------------------

void BackgroundLayer::beginSwitching(float duration) {
    // A count and not a flag, because transitions overlap: switchToEquip() closing the mission
    // adds one for the pop and one for the slide, and the lock has to last until both have ended.
    ++m_switchingCount;
    // On the hub itself: a panel removed before its own actions end cannot take this along.
    runAction(engine::Sequence::create(
        {DelayTime::create(duration), CallFunc::create([this] { endLayerSwitching(); })}));
}

void BackgroundLayer::endLayerSwitching() {
    // Stops at 0, so an extra call cannot make the count negative and cancel out the next
    // transition's lock.
    if (m_switchingCount > 0) --m_switchingCount;
}

float BackgroundLayer::scaledWidth() const {
    const Screen* screen = Screen::getCurrentScreen();
    // Falls back to the design width when there is no current screen, so the slides still have a
    // distance to cover.
    return screen ? screen->getScaledDesignedWidth() : Screen::DESIGN_WIDTH;
}

void BackgroundLayer::recordMapPosition() {
    if (m_mapNode) m_recordedMapPosition = m_mapNode->getPosition();
}

void BackgroundLayer::slideIn(engine::Node* panel, float d, std::vector<FiniteTimeAction*> after) {
    // The panel is laid out one screen width to the right of its place and then moved back by that
    // same width. The layout resets the start, so the relative move also ends right for a kept
    // panel that opens again. The actions in `after` run once the panel has arrived.
    const float width = scaledWidth();
    LayoutUtil::layoutParentBottom(panel, width, d);
    panel->runAction(sequenceOf(engine::MoveBy::create(SLIDE_TIME, Vec2(-width, 0.f)), after));
}

void BackgroundLayer::slideOut(engine::Node* panel, std::vector<FiniteTimeAction*> after) {
    // The move is relative to where the panel stands. The switching() test made before a close
    // keeps it from starting during a slide-in, when the two moves would add up.
    panel->runAction(sequenceOf(engine::MoveBy::create(SLIDE_TIME, Vec2(scaledWidth(), 0.f)), after));
}

void BackgroundLayer::popIn(engine::Node* popup) {
    // The scale is reset first, so a kept popup grows from small again. It overshoots to 1.1 in
    // 0.2 s and settles at 1 in another 0.1 s, 0.3 s in all.
    popup->setScale(POP_SMALL);
    popup->runAction(
        engine::Sequence::create({engine::EaseOut::create(engine::ScaleTo::create(0.2f, POP_OVERSHOOT), 2.f),
                                  engine::EaseIn::create(engine::ScaleTo::create(0.1f, 1.f), 1.5f)}));
}

void BackgroundLayer::popOut(engine::Node* popup, std::vector<FiniteTimeAction*> after) {
    // Mirrors popIn(): up to 1.1 in 0.1 s, then down to small in 0.2 s. The shrinking goes to the
    // front of `after`, so the caller's removal runs only when the popup has shrunk.
    after.insert(after.begin(), engine::EaseIn::create(engine::ScaleTo::create(0.2f, POP_SMALL), 2.5f));
    popup->runAction(
        sequenceOf(engine::EaseOut::create(engine::ScaleTo::create(0.1f, POP_OVERSHOOT), 1.5f), after));
}

void BackgroundLayer::fadeCover(engine::LayerColor* cover, uint8_t opacity) {
    cover->runAction(engine::FadeTo::create(COVER_TIME, opacity));
}

void BackgroundLayer::showBackgroundCover() {
    // Starts the fade from transparent, whatever opacity an earlier fade left.
    m_hubCover->setOpacity(0);
    fadeCover(m_hubCover, COVER_OPACITY);
}

void BackgroundLayer::hideBackgroundCover() {
    fadeCover(m_hubCover, 0);
}

// The bars move between two fixed places, so a move cut short never shifts them for good.
void BackgroundLayer::hideTop() {
    Vec2 home;
    // The bar is put at its home place before the move, so the target is home plus TOP_BAR_SHIFT
    // and does not build up over repeated calls.
    LayoutUtil::layoutParentTop(m_topLayer);
    home = m_topLayer->getPosition();
    m_topLayer->runAction(engine::MoveTo::create(BAR_TIME, home + Vec2(0.f, TOP_BAR_SHIFT)));
}

void BackgroundLayer::showTop() {
    // The layout call serves only to learn the home place: the bar is sent there, its position is
    // read, and then it is put back so that the move starts from where it was. showBottom() and
    // hideBottom() find their places in the same way.
    const Vec2 from = m_topLayer->getPosition();
    LayoutUtil::layoutParentTop(m_topLayer);
    const Vec2 home = m_topLayer->getPosition();
    m_topLayer->setPosition(from);
    m_topLayer->runAction(engine::MoveTo::create(BAR_TIME, home));
}

void BackgroundLayer::hideBottom() {
    const Vec2 from = m_bottomLayer->getPosition();
    LayoutUtil::layoutParentBottom(m_bottomLayer);
    const Vec2 home = m_bottomLayer->getPosition();
    m_bottomLayer->setPosition(from);
    m_bottomLayer->runAction(engine::MoveTo::create(BAR_TIME, home + Vec2(0.f, -BOTTOM_BAR_SHIFT)));
    // The name button is not part of the bottom bar, so it needs a move of its own; it leaves
    // sideways while the bar leaves vertically.
    const Vec2 nameFrom = m_nameButton->getPosition();
    LayoutUtil::layoutParentRightTop(m_nameButton, 37.f, -52.f);
    const Vec2 nameHome = m_nameButton->getPosition();
    m_nameButton->setPosition(nameFrom);
    m_nameButton->runAction(engine::MoveTo::create(BAR_TIME, nameHome + Vec2(NAME_BUTTON_SHIFT, 0.f)));
}

void BackgroundLayer::showBottom() {
    m_bottomLayer->checkNewVisible();
    const Vec2 from = m_bottomLayer->getPosition();
    LayoutUtil::layoutParentBottom(m_bottomLayer);
    const Vec2 home = m_bottomLayer->getPosition();
    m_bottomLayer->setPosition(from);
    m_bottomLayer->runAction(engine::MoveTo::create(BAR_TIME, home));
    const Vec2 nameFrom = m_nameButton->getPosition();
    LayoutUtil::layoutParentRightTop(m_nameButton, 37.f, -52.f);
    const Vec2 nameHome = m_nameButton->getPosition();
    m_nameButton->setPosition(nameFrom);
    m_nameButton->runAction(engine::MoveTo::create(BAR_TIME, nameHome));
}

void BackgroundLayer::setBanner(bool show) {
    JniUtils::AdMobSetAdViewVisibility(show, 0);
}

bool BackgroundLayer::isBannerShown() const {
    // missionCallback() and showMultiplayer() place their popups by this; switchToSettings() and
    // the two reward popups test only the first two conditions and ignore the Back key's state.
    return !Player::isPaid() && GameData::s_isAdLoaded.load() && !m_backKeyBlocked;
}

void BackgroundLayer::centre(engine::Node* popup, float dy) {
    LayoutUtil::layoutParentCenter(popup, 0.f, dy);
}

template <class T>
void BackgroundLayer::removePanel(T*& panel) {
    if (!panel) return;
    // The member is cleared before the node goes, so nothing called during the removal can reach
    // the node through it.
    T* node = panel;
    panel = nullptr;
    node->removeAllChildren();
    node->removeFromParent();
}

FiniteTimeAction* BackgroundLayer::removalOf(engine::Node* node) {
    // Meant for a closing popup whose member pointer was already cleared. The node is captured as
    // a plain pointer and has to stay alive until the action runs.
    return CallFunc::create([node] {
        node->removeAllChildren();
        node->removeFromParent();
    });
}

template <class T>
FiniteTimeAction* BackgroundLayer::removal(T*& panel) {
    // The lambda refers to the hub's own member and not to a copy, so pass only members here: a
    // local pointer would be gone by the time the action runs. A dialog that clears its member
    // first uses removalOf() instead.
    T* node = panel;
    // Clears the pointer only while it still names this panel.
    return CallFunc::create([&panel, node] {
        if (panel == node) panel = nullptr;
        node->removeAllChildren();
        node->removeFromParent();
    });
}

template <class T>
void BackgroundLayer::openPopup(T*& popup, T* (*make)(), int z, int panel) {
    if (switching()) return;
    showBackgroundCover();
    hideTop();
    hideBottom();
    // A popup still held is shown again instead of making a second one. `make` is called only when
    // the pointer is null, which lets callers that built the popup themselves pass null for it.
    if (!popup) {
        popup = make();
        if (!popup) return;
        addChild(popup, z);
    }
    centre(popup);
    popIn(popup);
    beginSwitching(POP_TIME);
    m_panel = panel;
}

template <class T>
void BackgroundLayer::closePopup(T*& popup, std::vector<FiniteTimeAction*> afterRemoval) {
    if (switching()) return;
    if (popup) {
        // The removal goes ahead of the caller's actions, so these find the member already null
        // and the popup off the tree.
        afterRemoval.insert(afterRemoval.begin(), removal(popup));
        popOut(popup, afterRemoval);
        beginSwitching(POP_TIME);
    }
    // These run even without a popup, so a close that gets past the lock brings the cover, the
    // bars and m_panel back to the map state.
    hideBackgroundCover();
    showTop();
    showBottom();
    m_panel = PANEL_MAP;
}

template <class T>
void BackgroundLayer::closeFullPanel(T*& panel) {
    // The background is made again before the panel starts to slide, not after, because the panel
    // uncovers it on the way out. The method does not test switching() itself; backButtonClicked()
    // does that before calling it.
    createBackground();
    if (panel) {
        slideOut(panel, {removal(panel)});
        beginSwitching(SLIDE_TIME);
    }
    showBottom();
    m_panel = PANEL_MAP;
}

// ---- Full panels -----------------------------------------------------------------------------

void BackgroundLayer::switchToWeapon(int gunIndex) {
    if (switching()) return;
    recordMapPosition();
    if (!m_weaponLayer) {
        m_weaponLayer = WeaponLayer::create();
        if (!m_weaponLayer) return;
        addChild(m_weaponLayer, 3, WEAPON_TAG);
    }
    // The background is hidden only when the slide has ended, because until then it can still be
    // seen beside the panel.
    slideIn(m_weaponLayer, 15.f, {CallFunc::create([this] { hideBackground(); })});
    beginSwitching(SLIDE_TIME);
    hideBottom();
    // Clears the mode that switchFromEquipToWeapon() sets, since both openings share one
    // WeaponLayer.
    m_weaponLayer->setWaitingForChange(false);
    m_weaponLayer->showGun(gunIndex);
    // Continues the tutorial at its first unfinished step, in the order unlock, upgrade, ammo,
    // equip. With unlock done and upgrade not, GT_UPGRADE is launched, whatever the later flags
    // say. The gun list takes no touch meanwhile; enableGunListTouch() and hideWeaponEquip() turn
    // it on again.
    if (!Player::isGuideEquipFinished()) {
        GuideType next = GT_EQUIP;
        if (!Player::isGuideUnlockFinished())
            next = GT_GUN;
        else if (!Player::isGuideUpgradeFinished())
            next = GT_UPGRADE;
        else if (!Player::isGuideAmmoFinished())
            next = GT_AMMO;
        launchGuide(next);
        m_weaponLayer->disableGunListTouch();
    }
    m_panel = PANEL_WEAPON;
}

void BackgroundLayer::switchFromEquipToWeapon(int gunIndex) {
    if (switching()) return;
    if (!m_weaponLayer) {
        m_weaponLayer = WeaponLayer::create();
        if (!m_weaponLayer) return;
        addChild(m_weaponLayer, 3, WEAPON_TAG);
    }
    UILayerManager::getInstance()->moveLayerToTop(m_weaponLayer);
    // The bars and the background are left alone, because switchToEquip() has already dealt with
    // them.
    slideIn(m_weaponLayer, 0.f, {});
    beginSwitching(SLIDE_TIME);
    m_weaponLayer->setWaitingForChange(true);
    if (gunIndex != -1) m_weaponLayer->showGun(gunIndex);
    m_panel = PANEL_WEAPON_FROM_EQUIP;
}

void BackgroundLayer::switchBacktoEquip(int gunId) {
    if (switching()) return;
    if (m_weaponLayer) {
        m_weaponLayer->setWaitingForChange(false);
        m_weaponLayer->refreshGunList();
        slideOut(m_weaponLayer, {removal(m_weaponLayer)});
        beginSwitching(SLIDE_TIME);
    }
    // The Back key passes -1 here, so changeGun() has to cope with that as well as with a gun id.
    if (m_equipLayer) m_equipLayer->changeGun(gunId);
    m_panel = PANEL_EQUIP;
}

void BackgroundLayer::switchToEquip() {
    if (switching()) return;
    recordMapPosition();
    if (!m_equipLayer) {
        m_equipLayer = EquipLayer::create();
        if (!m_equipLayer) return;
        addChild(m_equipLayer, 2);
    }
    const float width = scaledWidth();
    LayoutUtil::layoutParentBottom(m_equipLayer, width, 0.f);
    // The briefing (or the battle screen) closes first; its own transition counts apart.
    if (GameData::isVSGame()) {
        if (m_multiplayerLayer) popOut(m_multiplayerLayer, {removal(m_multiplayerLayer)});
        hideBackgroundCover();
        showBottom();
        updateNameTextLayout();
    } else {
        // closePopup() drops a call made while switching() holds, so this has to stand before
        // beginSwitching() below. It also sets m_panel to PANEL_MAP, which is why PANEL_EQUIP is
        // written only at the end.
        hideMission();
    }
    // The bars stay where they are, whatever the closing started.
    m_bottomLayer->stopAllActions();
    m_nameButton->stopAllActions();
    m_topLayer->stopAllActions();
    m_equipLayer->runAction(engine::Sequence::create({engine::MoveBy::create(SLIDE_TIME, Vec2(-width, 0.f)),
                                                      CallFunc::create([this] { hideBackground(); })}));
    beginSwitching(SLIDE_TIME);
    if (!Player::isGuideMissionFinished()) launchGuide(GT_PLAY);
    // stopAllActions() has just cancelled any move of the top bar, so its return is started again;
    // the bottom bar and the name button get no new move and stay out.
    showTop();
    m_panel = PANEL_EQUIP;
}

void BackgroundLayer::switchToMailList() {
    if (switching()) return;
    recordMapPosition();
    // The lock is tested before the layer is made, so a locked battle mode shows only the message
    // and leaves m_panel as it was.
    if (!Player::isBattleModeUnlocked()) {
        showLockedMessage();
        return;
    }
    if (!m_mailLayer) {
        m_mailLayer = MailBtnsLayer::create();
        if (!m_mailLayer) return;
        addChild(m_mailLayer, 2);
    }
    slideIn(m_mailLayer, 20.f, {CallFunc::create([this] { hideBackground(); })});
    beginSwitching(SLIDE_TIME);
    hideBottom();
    UILayerManager::getInstance()->moveLayerToTop(m_topLayer);
    m_panel = PANEL_MAIL;
}

void BackgroundLayer::showLockedMessage() {
    UIMessageBox* box = UIMessageBox::create();
    if (!box) return;
    box->setContentText(MenuText::get("text_locked"));
    addChild(box, Z_LOCKED_BOX);
    centre(box);
}

void BackgroundLayer::switchToShop(bool bank, bool diamonds) {
    // m_slotRunning blocks the shop here and the Back key in backButtonClicked(), so a running
    // slot machine is neither covered nor closed midway.
    if (switching() || m_slotRunning) return;
    recordMapPosition();
    // An open shop is not slid in again and m_panel stays as it is; the call then only changes the
    // page.
    if (!m_shopLayer) {
        m_shopLayer = ShopLayer::create();
        if (!m_shopLayer) return;
        addChild(m_shopLayer, 9, SHOP_TAG);
        // Opened over another panel, the shop leaves the background and the bars alone and
        // remembers m_panel for shopBack(). Opened from the map, it hides the background and the
        // bottom bar and marks this with setIsNeedShowOptions(true), which shopBack() reads to
        // decide what to restore.
        if (m_panel != PANEL_MAP) {
            slideIn(m_shopLayer, 15.f, {});
            beginSwitching(SLIDE_TIME);
            m_shopLayer->setIsNeedShowOptions(false);
            // Has to be stored before m_panel becomes PANEL_SHOP below, or shopBack() would return
            // to the shop itself.
            m_shopLayer->setBottomLayer(m_panel);
        } else {
            slideIn(m_shopLayer, 15.f, {CallFunc::create([this] { hideBackground(); })});
            beginSwitching(SLIDE_TIME);
            hideBottom();
            m_shopLayer->setIsNeedShowOptions(true);
        }
        m_panel = PANEL_SHOP;
        UILayerManager::getInstance()->moveLayerToTop(m_shopLayer);
    }
    if (bank)
        m_shopLayer->showBank(diamonds);
    else
        m_shopLayer->showItem();
}

void BackgroundLayer::switchToShopBank(bool diamonds) {
    switchToShop(true, diamonds);
}

void BackgroundLayer::showDiscount() {
    switchToShopBank(true);
}

void BackgroundLayer::switchToProfile(bool achievements) {
    if (switching()) return;
    recordMapPosition();
    if (!m_profileLayer) {
        m_profileLayer = ProfileLayer::create();
        if (!m_profileLayer) return;
        addChild(m_profileLayer, 4);
    }
    slideIn(m_profileLayer, 10.f, {CallFunc::create([this] { hideBackground(); })});
    beginSwitching(SLIDE_TIME);
    hideBottom();
    if (achievements) m_profileLayer->showAchievement();
    m_panel = PANEL_PROFILE;
}

void BackgroundLayer::switchToSlot() {
    if (switching()) return;
    if (!m_slotLayer) {
        m_slotLayer = SlotLayer::create();
        if (!m_slotLayer) return;
        addChild(m_slotLayer, 5);
    }
    slideIn(m_slotLayer, 0.f, {CallFunc::create([this] { hideBackground(); })});
    beginSwitching(SLIDE_TIME);
    hideBottom();
    m_panel = PANEL_SLOTS;
}

// ---- The rank panel ------------------------------------------------------------------------------

void BackgroundLayer::showRank2() {
    if (switching()) return;
    recordMapPosition();
    // Without a rank panel the call only asks for the lists and opens nothing itself.
    if (!m_rankLayer) {
        refreshRankLists();
        return;
    }
    centre(m_rankLayer);
    m_rankLayer->setScale(POP_SMALL);
    // Grows straight to 1 without popIn()'s overshoot. The second step changes nothing to be seen
    // but keeps the length at 0.3 s, the same as popIn().
    m_rankLayer->runAction(
        engine::Sequence::create({engine::EaseOut::create(engine::ScaleTo::create(0.2f, 1.f), 2.f),
                                  engine::EaseIn::create(engine::ScaleTo::create(0.1f, 1.f), 1.5f)}));
    beginSwitching(POP_TIME);
    m_panel = PANEL_RANK;
    setBanner(true);
}

void BackgroundLayer::hideRank2() {
    if (switching()) return;
    if (m_rankLayer) {
        m_rankLayer->runAction(engine::Sequence::create(
            {engine::EaseOut::create(engine::ScaleTo::create(0.1f, 1.f), 1.5f),
             engine::EaseIn::create(engine::ScaleTo::create(0.2f, POP_SMALL), 2.5f), removal(m_rankLayer)}));
        beginSwitching(POP_TIME);
    }
    hideBackgroundCover();
    m_panel = PANEL_MAP;
    setBanner(false);
}

// ---- Dialogs ---------------------------------------------------------------------------------------

bool BackgroundLayer::showDialog(const char* text, int costType, int price, engine::Ref* target,
                                 engine::SEL_CallFunc onOK, bool coverOn, engine::SEL_CallFunc onCancel) {
    // Only one confirm dialog is held at a time; false tells the caller that its dialog was not
    // opened and that neither callback was registered.
    if (switching() || m_confirmDialog) return false;
    m_confirmDialog = ConfirmDialogLayer::create();
    if (!m_confirmDialog) return false;
    addChild(m_confirmDialog, 24);
    m_confirmDialog->setDialogContent(text ? text : "", costType, price, target, onOK, onCancel);
    centre(m_confirmDialog);
    // Either the dialog's own cover or the hub's is used, not both, and hideDialogOnOK() asks
    // isCoverOn() so that it undoes the same one.
    if (coverOn)
        m_confirmDialog->setCoverOn(true);
    else
        showBackgroundCover();
    popIn(m_confirmDialog);
    beginSwitching(POP_TIME);
    // Stored before m_panel changes; hideDialogOnOK() reads it back, so the Back key works again
    // on the panel the dialog was opened over.
    m_confirmDialog->setParentLayer(m_panel);
    m_panel = PANEL_CONFIRM_DIALOG;
    UILayerManager::getInstance()->moveLayerToTop(m_confirmDialog);
    return true;
}

void BackgroundLayer::hideDialog() {
    if (switching() || !m_confirmDialog) return;
    // Sets the lock for a plain close. hideDialogOnOK() alone sets none, so what follows an OK,
    // such as opening another dialog, is not dropped.
    beginSwitching(POP_TIME);
    hideDialogOnOK();
}

void BackgroundLayer::hideDialogOnOK() {
    if (!m_confirmDialog) return;
    ConfirmDialogLayer* dialog = m_confirmDialog;
    if (dialog->isCoverOn())
        dialog->setCoverOn(false);
    else
        hideBackgroundCover();
    m_panel = dialog->getParentLayer();
    // A closing dialog is no longer up: the next one may open while this one pops out.
    m_confirmDialog = nullptr;
    // The local `dialog` cannot be given to removal(), which keeps a reference to the pointer it
    // gets.
    popOut(dialog, {removalOf(dialog)});
}

bool BackgroundLayer::showBuyDialog(int item) {
    if (switching()) return false;
    if (!m_buyDialog) {
        m_buyDialog = BuyDialogLayer::create();
        if (!m_buyDialog) return false;
        addChild(m_buyDialog, 25);
    }
    centre(m_buyDialog);
    showBackgroundCover();
    popIn(m_buyDialog);
    beginSwitching(POP_TIME);
    m_buyDialog->setItembyIndex(item);
    m_buyDialog->setParentLayer(m_panel);
    m_panel = PANEL_BUY_DIALOG;
    return true;
}

void BackgroundLayer::hideBuyDialog() {
    if (switching() || !m_buyDialog) return;
    beginSwitching(POP_TIME);
    // Read first, because hideBuyDialogOnOK() clears m_buyDialog.
    const int parent = m_buyDialog->getParentLayer();
    hideBuyDialogOnOK();
    if (parent == PANEL_SHOP && m_shopLayer) m_shopLayer->refreshBuff(0);
}

void BackgroundLayer::hideBuyDialogOnOK() {
    if (!m_buyDialog) return;
    BuyDialogLayer* dialog = m_buyDialog;
    m_panel = dialog->getParentLayer();
    // A closing dialog is not reused: the next pack dialog is a new one.
    m_buyDialog = nullptr;
    popOut(dialog, {removalOf(dialog)});
    hideBackgroundCover();
}

void BackgroundLayer::showWeaponEquip(int gunId) {
    if (switching()) return;
    if (!m_weaponEquipLayer) {
        m_weaponEquipLayer = WeaponEquipLayer::create();
        if (!m_weaponEquipLayer) return;
        addChild(m_weaponEquipLayer, 22);
    }
    m_weaponEquipLayer->setTargetGunIndex(gunId);
    centre(m_weaponEquipLayer);
    showBackgroundCover();
    popIn(m_weaponEquipLayer);
    beginSwitching(POP_TIME);
    m_panel = PANEL_WEAPON_EQUIP;
}

void BackgroundLayer::hideWeaponEquip() {
    if (switching() || !m_weaponEquipLayer) return;
    beginSwitching(POP_TIME);
    hideWeaponEquipOnUnlock();
    // switchToWeapon() may have turned the list off for the tutorial; closing the popup turns it
    // on again.
    if (m_weaponLayer) m_weaponLayer->enableGunListTouch();
}

void BackgroundLayer::hideWeaponEquipOnUnlock() {
    if (!m_weaponEquipLayer) return;
    WeaponEquipLayer* dialog = m_weaponEquipLayer;
    // A closing dialog is not reused: the next one is a new one.
    m_weaponEquipLayer = nullptr;
    popOut(dialog, {removalOf(dialog)});
    hideBackgroundCover();
    // The popup stores no parent panel, unlike the confirm and buy dialogs, so closing it leads to
    // the weapon panel.
    m_panel = PANEL_WEAPON;
}

// ---- Popups over the map ---------------------------------------------------------------------------

void BackgroundLayer::showDailyTasks() {
    openPopup(m_dailyTasksLayer, &DailyTasksLayer::create, 21, PANEL_DAILY_TASKS);
}

void BackgroundLayer::showLoginBonus() {
    // openPopup() makes the same test but cannot tell the caller; without this one showBonus()
    // would still run on a layer that is in mid-transition.
    if (switching()) return;
    openPopup(m_loginBonusLayer, &LoginBonusLayer::create, 23, PANEL_LOGIN_BONUS);
    // The bonus index is one below the count: a third day in a row gives 2.
    if (m_loginBonusLayer) m_loginBonusLayer->showBonus(Player::getConsecutiveCount() - 1);
}

void BackgroundLayer::showRateLayer() {
    SoundPlayer::play(SND_CLICK, 1, 0);
    openPopup(m_rateLayer, &RateLayer::create, 26, PANEL_RATE);
}

void BackgroundLayer::showUpdateLayer() {
    openPopup(m_updateLayer, &UpdateLayer::create, 27, PANEL_UPDATE);
}

void BackgroundLayer::showNameLayer() {
    SoundPlayer::play(SND_CLICK, 1, 0);
    openPopup(m_nameLayer, &NameLayer::create, 29, PANEL_NAME);
}

void BackgroundLayer::showMultiLockedLayer(const char* text) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    // Tested before the box is made; openPopup() would otherwise return at its own test with the
    // box already added but not popped in.
    if (switching()) return;
    // The box takes its text only when it is made.
    if (!m_multiLockedLayer) {
        m_multiLockedLayer = MultiLockedLayer::create(text ? text : "");
        if (!m_multiLockedLayer) return;
        addChild(m_multiLockedLayer, 30);
    }
    // The box exists by now, so openPopup() does not call the null factory; the cast only gives
    // the template its type.
    openPopup(m_multiLockedLayer, static_cast<MultiLockedLayer* (*)()>(nullptr), 30, PANEL_MULTI_LOCKED);
}

void BackgroundLayer::showDiscountLayer(bool special, bool fromEntry) {
    if (switching()) return;
    // Both flags count only when the layer is made; a layer still held keeps those it was created
    // with.
    if (!m_discountLayer) {
        m_discountLayer = DiscountLayer::create(special, fromEntry);
        if (!m_discountLayer) return;
        addChild(m_discountLayer, 28);
    }
    openPopup(m_discountLayer, static_cast<DiscountLayer* (*)()>(nullptr), 28, PANEL_DISCOUNT);
}

void BackgroundLayer::hideDailyTasks() {
    closePopup(m_dailyTasksLayer);
}

void BackgroundLayer::hideLoginBonus() {
    closePopup(m_loginBonusLayer);
}

void BackgroundLayer::hideRateLayer() {
    SoundPlayer::play(SND_CLICK, 1, 0);
    closePopup(m_rateLayer);
}

void BackgroundLayer::hideNameLayer() {
    SoundPlayer::play(SND_CLICK, 1, 0);
    // After the removal the battle tutorial goes on with the battle selection.
    closePopup(m_nameLayer, {CallFunc::create([this] {
                   if (!Player::isBattleGuideFinished()) showGuide(nullptr, GT_BATTLE_SELECT);
               })});
    updateNameTextLayout();
}

void BackgroundLayer::hideMultiLockedLayer() {
    SoundPlayer::play(SND_CLICK, 1, 0);
    closePopup(m_multiLockedLayer);
}

void BackgroundLayer::hideDiscountLayer() {
    SoundPlayer::play(SND_CLICK, 1, 0);
    closePopup(m_discountLayer);
}

void BackgroundLayer::hideMission() {
    // The banner goes only after the popup has shrunk and been removed, since this action stands
    // behind the removal in the sequence.
    closePopup(m_missionLayer, {CallFunc::create([this] { setBanner(false); })});
}

void BackgroundLayer::hideSettingLayer() {
    closePopup(m_settingsLayer, {CallFunc::create([this] { setBanner(false); })});
}

void BackgroundLayer::hideDiscountLayerOnClick(bool bank) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    // No lock is set for this pop-out, so that it cannot make switchToShop() refuse the delayed
    // call below.
    if (m_discountLayer) popOut(m_discountLayer, {removal(m_discountLayer)});
    // Runs on the hub and not on the popup, which is removed after 0.3 s, before the 0.35 s are
    // over.
    runAction(
        engine::Sequence::create({DelayTime::create(DISCOUNT_CLICK_DELAY), CallFunc::create([this, bank] {
                                      if (bank)
                                          showDiscount();
                                      else
                                          IAPManager::getInstance()->showOffers();
                                  })}));
    hideBackgroundCover();
    showTop();
    showBottom();
    m_panel = PANEL_MAP;
}

void BackgroundLayer::missionCallback(engine::Ref* marker) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (switching()) return;
    showBackgroundCover();
    hideTop();
    hideBottom();
    if (!m_missionLayer) {
        m_missionLayer = MissionLayer::create();
        if (!m_missionLayer) return;
        addChild(m_missionLayer, 20);
    }
    // With the banner the popup is centred, and without it the popup is moved by -NO_BANNER_SHIFT.
    // showMultiplayer() uses +NO_BANNER_SHIFT and 0 instead, so the two popups rest at different
    // heights, but the step between the banner and no-banner places is the same.
    centre(m_missionLayer, isBannerShown() ? 0.f : -NO_BANNER_SHIFT);
    popIn(m_missionLayer);
    beginSwitching(POP_TIME);
    // The marker's tag tells which mission to display; null or an object that is not a node gives
    // 0.
    auto* node = dynamic_cast<engine::Node*>(marker);
    m_missionLayer->displayMission(node ? node->getTag() : 0);
    if (!Player::isGuideMissionFinished()) launchGuide(GT_ACCEPT);
    m_panel = PANEL_MISSION;
    if (!m_backKeyBlocked) setBanner(true);
}

void BackgroundLayer::showMultiplayer() {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (switching()) return;
    showBackgroundCover();
    hideTop();
    hideBottom();
    if (!m_multiplayerLayer) {
        m_multiplayerLayer = MultiplayerLayer::create();
        if (!m_multiplayerLayer) return;
        addChild(m_multiplayerLayer, 20);
    }
    centre(m_multiplayerLayer, isBannerShown() ? NO_BANNER_SHIFT : 0.f);
    popIn(m_multiplayerLayer);
    beginSwitching(POP_TIME);
    m_panel = PANEL_MULTIPLAYER;
    if (!Player::isBattleGuideFinished()) {
        // GT_ACCEPT is shared with the mission briefing; this static flag is set before
        // showGuide(), so the guide finds it in place when it starts.
        Guide11Accept::s_isBattle = true;
        showGuide(nullptr, GT_ACCEPT);
    }
    if (!m_backKeyBlocked) setBanner(true);
}

void BackgroundLayer::hideMultiplayer() {
    // closePopup() makes the same test, but returning here also keeps the name text and the banner
    // from changing when the close is refused.
    if (switching()) return;
    closePopup(m_multiplayerLayer);
    updateNameTextLayout();
    setBanner(false);
}

void BackgroundLayer::hideMultiPlayerOnOK() {
    if (switching()) return;
    if (m_multiplayerLayer) {
        popOut(m_multiplayerLayer, {removal(m_multiplayerLayer)});
        // The store opens once the pop-out's end has cleared the switching flag, which would
        // otherwise drop it.
        ++m_switchingCount;
        runAction(engine::Sequence::create({DelayTime::create(POP_TIME), CallFunc::create([this] {
                                                endLayerSwitching();
                                                switchToShopBank(true);
                                            })}));
    }
    hideBackgroundCover();
    showTop();
    showBottom();
    updateNameTextLayout();
    m_panel = PANEL_MAP;
}

void BackgroundLayer::settingsCallback(engine::Ref*) {
    switchToSettings();
}

void BackgroundLayer::switchToSettings() {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (switching()) return;
    showBackgroundCover();
    hideTop();
    hideBottom();
    if (!m_settingsLayer) {
        m_settingsLayer = SettingsLayer::create();
        if (!m_settingsLayer) return;
        addChild(m_settingsLayer, 21);
    }
    const bool banner = !Player::isPaid() && GameData::s_isAdLoaded.load();
    centre(m_settingsLayer, banner ? NO_BANNER_SHIFT : 0.f);
    popIn(m_settingsLayer);
    beginSwitching(POP_TIME);
    m_panel = PANEL_SETTINGS;
    setBanner(true);
}

void BackgroundLayer::showLotteryLayer() {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (switching()) return;
    // Only the bottom bar is hidden here, so the wheel has its own cover below the bars, and
    // hideLotteryLayer() brings back only that bar.
    m_lotteryCover->setOpacity(0);
    fadeCover(m_lotteryCover, WHEEL_COVER_OPACITY);
    hideBottom();
    if (!m_lotteryLayer) {
        m_lotteryLayer = LotteryLayer::create();
        if (!m_lotteryLayer) return;
        addChild(m_lotteryLayer, 7);
    }
    LayoutUtil::layoutParentBottom(m_lotteryLayer);
    popIn(m_lotteryLayer);
    beginSwitching(POP_TIME);
    m_panel = PANEL_LOTTERY;
    setBanner(true);
}

void BackgroundLayer::hideLotteryLayer() {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (switching()) return;
    if (m_lotteryLayer) {
        popOut(m_lotteryLayer, {removal(m_lotteryLayer)});
        beginSwitching(POP_TIME);
    }
    fadeCover(m_lotteryCover, 0);
    showBottom();
    m_panel = PANEL_MAP;
    setBanner(false);
}

void BackgroundLayer::showMatchingLayer() {
    if (switching()) return;
    showBackgroundCover();
    if (!m_matchingLayer) {
        m_matchingLayer = MatchingLayer::create();
        if (!m_matchingLayer) return;
        addChild(m_matchingLayer, 31);
    }
    centre(m_matchingLayer);
    popIn(m_matchingLayer);
    beginSwitching(POP_TIME);
    m_panel = PANEL_MATCHING;
}

void BackgroundLayer::hideMatchingLayer() {
    if (switching()) return;
    if (m_matchingLayer) {
        popOut(m_matchingLayer, {removal(m_matchingLayer)});
        beginSwitching(POP_TIME);
    }
    hideBackgroundCover();
    m_panel = PANEL_MAP;
}

void BackgroundLayer::showMatchingFailedLayer(bool noOpponent) {
    // The matching screen's end: shown whatever runs.
    showBackgroundCover();
    if (!m_matchingFailedLayer) {
        m_matchingFailedLayer = MatchingFailedLayer::create();
        if (!m_matchingFailedLayer) return;
        addChild(m_matchingFailedLayer, 32);
    }
    if (noOpponent) m_matchingFailedLayer->setNoOpponent();
    centre(m_matchingFailedLayer);
    popIn(m_matchingFailedLayer);
    beginSwitching(POP_TIME);
    m_panel = PANEL_MATCHING_FAILED;
}

void BackgroundLayer::hideMatchingFailedLayer() {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (switching()) return;
    if (m_matchingFailedLayer) {
        popOut(m_matchingFailedLayer, {removal(m_matchingFailedLayer)});
        beginSwitching(POP_TIME);
    }
    hideBackgroundCover();
    m_panel = PANEL_EQUIP;
}

void BackgroundLayer::showReportTestLayer() {
    if (!GameConstants::DEBUG_ON) return;
    openPopup(m_reportTestLayer, &ReportTestLayer::create, 33, PANEL_REPORT_TEST);
}

void BackgroundLayer::hideReportTestLayer() {
    closePopup(m_reportTestLayer);
}

void BackgroundLayer::hideReportTestLayerOnOK() {
    if (switching()) return;
    closePopup(m_reportTestLayer);
    showMultiplayer();
}

void BackgroundLayer::showWeeklyRewardLayer(int rank, int reward) {
    if (switching()) return;
    m_weeklyCover->setOpacity(0);
    fadeCover(m_weeklyCover, WHEEL_COVER_OPACITY);
    if (!m_weeklyRewardLayer) {
        m_weeklyRewardLayer = WeeklyRewardLayer::create();
        if (!m_weeklyRewardLayer) return;
        // The values are set once, when the popup is made; closing removes it, so a later reward
        // gets a new one.
        m_weeklyRewardLayer->setValue(rank, reward);
        addChild(m_weeklyRewardLayer, 23);
    }
    const bool banner = !Player::isPaid() && GameData::s_isAdLoaded.load();
    centre(m_weeklyRewardLayer, banner ? NO_BANNER_SHIFT : 0.f);
    popIn(m_weeklyRewardLayer);
    // The world popup may follow on top once this one is in.
    beginSwitchingThen(POP_TIME, [this] { rankLayerWeeklyWorldRewardCallback(); });
    m_panel = PANEL_WEEKLY_REWARD;
}

void BackgroundLayer::hideWeeklyRewardLayer() {
    if (switching()) return;
    if (m_weeklyRewardLayer) {
        popOut(m_weeklyRewardLayer, {removal(m_weeklyRewardLayer)});
        beginSwitching(POP_TIME);
    }
    fadeCover(m_weeklyCover, 0);
    m_panel = PANEL_RANK;
}

void BackgroundLayer::showWeeklyWorldRewardLayer(int rank, int reward) {
    if (switching()) return;
    m_worldCover->setOpacity(0);
    fadeCover(m_worldCover, WHEEL_COVER_OPACITY);
    if (!m_weeklyWorldRewardLayer) {
        m_weeklyWorldRewardLayer = WeeklyGlobalRewardLayer::create();
        if (!m_weeklyWorldRewardLayer) return;
        m_weeklyWorldRewardLayer->setValue(rank, reward);
        addChild(m_weeklyWorldRewardLayer, 25);
    }
    const bool banner = !Player::isPaid() && GameData::s_isAdLoaded.load();
    centre(m_weeklyWorldRewardLayer, banner ? NO_BANNER_SHIFT : 0.f);
    popIn(m_weeklyWorldRewardLayer);
    beginSwitching(POP_TIME);
    m_panel = PANEL_WEEKLY_WORLD_REWARD;
}

void BackgroundLayer::hideWeeklyWorldRewardLayer() {
    if (switching()) return;
    if (m_weeklyWorldRewardLayer) {
        popOut(m_weeklyWorldRewardLayer, {removal(m_weeklyWorldRewardLayer)});
        beginSwitching(POP_TIME);
    }
    fadeCover(m_worldCover, 0);
    // The world popup may lie on top of the weekly one, so the pointer tells which of the two
    // panels to return to.
    m_panel = m_weeklyRewardLayer ? PANEL_WEEKLY_REWARD : PANEL_RANK;
}

void BackgroundLayer::showExitConfirm() {
    if (switching()) return;
    showBackgroundCover();
    hideTop();
    hideBottom();
    if (!m_exitConfirm) {
        m_exitConfirm = SimpleQuestionDlg::create();
        if (!m_exitConfirm) return;
        // Both callbacks are fixed when the dialog is made: the first ends the game and the second
        // closes the dialog.
        m_exitConfirm->setParameters(this, callfunc_selector(BackgroundLayer::endGame),
                                     callfunc_selector(BackgroundLayer::hideExitConfirm),
                                     MenuText::get("quit_game"));
        addChild(m_exitConfirm, 34);
    }
    centre(m_exitConfirm);
    popIn(m_exitConfirm);
    beginSwitching(POP_TIME);
    m_panel = PANEL_EXIT_CONFIRM;
}

void BackgroundLayer::hideExitConfirm() {
    closePopup(m_exitConfirm);
}

// ---- Refreshes -------------------------------------------------------------------------------------

void BackgroundLayer::refreshValue() {
    // The top bar is there once addChildItems() has succeeded, so it needs no test; the shop
    // exists only while it is open.
    m_topLayer->refreshValue();
    if (m_shopLayer) m_shopLayer->refreshVipButton();
}

void BackgroundLayer::onBuySuccess() {
    // The refresh waits 0.5 s on the hub, so it still runs if the panel that made the purchase
    // closes meanwhile. Two quick purchases queue two refreshes.
    engine::Action* refresh = engine::Sequence::create(
        {DelayTime::create(BUY_REFRESH_DELAY), CallFunc::create([this] { refreshValue(); })});
    refresh->setTag(BUY_REFRESH_TAG);
    runAction(refresh);
}

// Only panels that are up are refreshed.
void BackgroundLayer::refreshItembyIndex(int item) {
    // Item 8 is aid, 9 is grenades and 0 to 7 are the buffs. For a buff the shop comes first,
    // since it may lie over the equip panel; shopBack() refreshes the equip panel later.
    if (item == 8) {
        if (m_equipLayer) m_equipLayer->refreshAid();
    } else if (item == 9) {
        if (m_equipLayer) m_equipLayer->refreshGrenade();
    } else if (item >= 0 && item <= 7) {
        if (m_shopLayer)
            m_shopLayer->refreshBuff(item);
        else if (m_equipLayer)
            m_equipLayer->refreshBuff(item);
    }
    refreshValue();
}

void BackgroundLayer::refreshWeapon() {
    if (!m_weaponLayer) return;
    m_weaponLayer->refreshGunList();
    m_weaponLayer->refreshGunDisplay();
}

void BackgroundLayer::enableGunListTouch() {
    if (m_weaponLayer) m_weaponLayer->enableGunListTouch();
}

// ---- The Back key -----------------------------------------------------------------------------------

bool BackgroundLayer::onKeyBackClicked() {
    // The click is heard even when the key is blocked, and the result is true either way, so the
    // key counts as handled here.
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (!m_backKeyBlocked) backButtonClicked();
    return true;
}

void BackgroundLayer::endGame() {
    engine::Director::getInstance()->end();
}

void BackgroundLayer::backButtonClicked() {
    // Back is ignored while a transition is locked, so that a close does not start on a panel that
    // is still moving.
    if (switching() || m_slotRunning) return;
    switch (m_panel) {
        case PANEL_MAP:
            // On the bare map the key leaves the game, except that with a chance of
            // FEATURED_CHANCE the featured dialog is shown instead. The draw is made only when the
            // featured data is ready.
            if (JniUtils::isFeaturedDataReady() && Utils::randomFraction() < FEATURED_CHANCE)
                JniUtils::showFeaturedDlg();
            else
                endGame();
            break;
        case PANEL_MISSION:
            hideMission();
            break;
        case PANEL_WEAPON:
            weaponBack();
            break;
        case PANEL_EQUIP:
            closeFullPanel(m_equipLayer);
            break;
        case PANEL_MAIL:
            closeFullPanel(m_mailLayer);
            break;
        case PANEL_PROFILE:
            closeFullPanel(m_profileLayer);
            break;
        case PANEL_SLOTS:
            closeFullPanel(m_slotLayer);
            break;
        case PANEL_WEAPON_FROM_EQUIP:
            switchBacktoEquip(-1);
            break;
        case PANEL_SHOP:
            shopBack();
            break;
        case PANEL_RANK:
            hideRank2();
            break;
        case PANEL_DAILY_TASKS:
            hideDailyTasks();
            break;
        case PANEL_CONFIRM_DIALOG:
            // As Cancel does, its continuation included (it turns the opener's list back on).
            if (m_confirmDialog)
                m_confirmDialog->cancel();
            else
                hideDialog();
            break;
        case PANEL_WEAPON_EQUIP:
            hideWeaponEquip();
            break;
        case PANEL_BUY_DIALOG:
            hideBuyDialog();
            break;
        case PANEL_MULTIPLAYER:
            hideMultiplayer();
            break;
        case PANEL_RATE:
            hideRateLayer();
            break;
        case PANEL_UPDATE:
            // Back does not dismiss the update popup; it ends the game.
            endGame();
            break;
        case PANEL_DISCOUNT:
            hideDiscountLayer();
            break;
        case PANEL_NAME:
            hideNameLayer();
            break;
        case PANEL_MULTI_LOCKED:
            hideMultiLockedLayer();
            break;
        case PANEL_MATCHING:
            hideMatchingLayer();
            break;
        case PANEL_MATCHING_FAILED:
            hideMatchingFailedLayer();
            break;
        case PANEL_LOTTERY:
            hideLotteryLayer();
            break;
        case PANEL_EXIT_CONFIRM:
            hideExitConfirm();
            break;
        default:  // the login bonus, the debug settings, the settings and the reward popups
            break;
    }
}

void BackgroundLayer::shopBack() {
    if (!m_shopLayer) return;
    // True when the shop was opened from the map, so the background and the bottom bar come back.
    // Otherwise the panel under it takes over again, and an equip panel refreshes its items
    // because the shop may have changed what is owned.
    if (m_shopLayer->isNeedShowOptions()) {
        createBackground();
        showBottom();
        m_panel = PANEL_MAP;
    } else {
        m_panel = m_shopLayer->getBottomLayer();
        if ((m_panel == PANEL_EQUIP || m_panel == PANEL_WEAPON_FROM_EQUIP) && m_equipLayer)
            m_equipLayer->refreshAllItems();
    }
    m_shopLayer->setIsNeedShowOptions(false);
    slideOut(m_shopLayer, {removal(m_shopLayer)});
    beginSwitching(SLIDE_TIME);
}

void BackgroundLayer::weaponBack() {
    if (!m_weaponLayer) return;
    createBackground();
    // The cases are tested in order. A due battle intro comes first and blocks the Back key. Next,
    // with the mission guide unfinished or the daily reward taken, the panel slides out, and the
    // rate popup follows if that guide is done and the time is right. In the remaining case the
    // panel slides out under the longer lock.
    if (!Player::isGuideBattleIntroFinished() && Player::isNeedShowBattleIntro() &&
        Player::isGuideMissionFinished()) {
        slideOut(m_weaponLayer, {removal(m_weaponLayer)});
        beginSwitching(BACK_FROM_WEAPON_DELAY);
        runAction(engine::Sequence::create({DelayTime::create(BACK_FROM_WEAPON_DELAY),
                                            CallFunc::create([this] { showGuideBattleIntro(); })}));
        setBanner(false);
        // Blocked at once and not when the intro appears, so Back cannot open or close anything
        // during the delay.
        m_backKeyBlocked = true;
    } else if (!Player::isGuideMissionFinished() || Player::isDailyRewardAchieved()) {
        if (Player::isGuideMissionFinished() && Player::isOkayToShowRate()) {
            slideOut(m_weaponLayer, {removal(m_weaponLayer)});
            // The lock and the popup wait for the same time. The lock has to end first, since
            // openPopup() returns while switching() holds, so beginSwitching() stands before the
            // runAction() below.
            beginSwitching(BACK_FROM_WEAPON_DELAY);
            runAction(engine::Sequence::create(
                {DelayTime::create(BACK_FROM_WEAPON_DELAY), CallFunc::create([this] { showRateLayer(); })}));
        } else {
            slideOut(m_weaponLayer, {removal(m_weaponLayer)});
            beginSwitching(SLIDE_TIME);
        }
    } else {
        slideOut(m_weaponLayer, {removal(m_weaponLayer)});
        beginSwitching(BACK_FROM_WEAPON_DELAY);
    }
    showBottom();
    m_panel = PANEL_MAP;
    if (!Player::isGuideMissionFinished()) launchGuide(GT_MISSION_NPC);
}
