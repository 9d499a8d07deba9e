/*
 * Runs the store page: it builds the tab strip, swaps tab layers and keeps the sale badge current.
 * The tab callbacks, showItem and showBank all end in selectTab, which makes the new layer, drops
 * the old one through hideLayer and slides the new one in through showLayer. init opens no tab, so
 * the caller has to choose one. Between calls, m_tabs has a non-null slot only for the tab in
 * view. checkDiscountVisible records the offer and payment state that update compares on later
 * frames, so layout runs it before updates are scheduled.
 */
#include "menu/ShopLayer.h"

#include <cstdio>
#include <vector>

#include "data/DiscountManager.h"
#include "data/LocalizedText.h"
#include "data/Player.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/Screen.h"
#include "frame/SoundPlayer.h"
#include "frame/UILayerManager.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuWidgets.h"
#include "menu/ShopBankLayer.h"
#include "menu/ShopExtraLayer.h"
#include "menu/ShopItemLayer.h"
#include "menu/ShopVipLayer.h"

// Written only while an offer runs, so after an offer ends it still holds that offer's rate for
// comparison with the next one.
int ShopLayer::s_preDiscountValue = 0;

namespace {
constexpr const char* PAGE_PICTURE = "Images/ui/layer_bg.jpg";

struct TabLook {
    const char* text;
    const char* icon;
    engine::SEL_MenuHandler handler;
};
// Indexed by SHOP_ITEM to SHOP_VIP, as are TAB_TAGS, m_tabs and m_tabButtons; a change of order
// has to be made in all of them and in the enum.
const TabLook TABS[ShopLayer::TAB_COUNT] = {
    {"text_item", "icon_item.png", menu_selector(ShopLayer::itemCallback)},
    {"bonus_item", "icon_extra.png", menu_selector(ShopLayer::extraCallback)},
    {"text_bank", "icon_bank.png", menu_selector(ShopLayer::bankCallback)},
    {"text_vip", "icon_vip.png", menu_selector(ShopLayer::vipCallback)},
};
// The VIP layer gets no usable tag, so it is reached through getVipLayer and not by a tag search.
constexpr int TAB_TAGS[ShopLayer::TAB_COUNT] = {ShopLayer::ITEM_TAG, ShopLayer::EXTRA_TAG,
                                                ShopLayer::BANK_TAG, engine::Node::INVALID_TAG};
const engine::Vec2 TAB_FRAME_PLACE(65.f, 40.f);
const engine::Vec2 TAB_FRAME_PLACE_4_3(65.f, 110.f);
}  // namespace

ShopLayer* ShopLayer::create() {
    return engine::createWithInit<ShopLayer>();
}

bool ShopLayer::init() {
    if (!UILayer::init()) return false;
    setContentSize(engine::Size(Screen::DESIGN_WIDTH, ShopTabLayer::pageHeight()));
    LayoutUtil::fitScreen(this);
    if (!addChildItems()) return false;
    layout();
    scheduleUpdate();
    return true;
}

// Returns false as soon as a picture or label is missing. layout uses the background and the
// buttons without null tests, so it may run only after this has succeeded.
bool ShopLayer::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    m_background = resources->createSprite(this, PAGE_PICTURE);
    m_tabFrame = resources->createSprite(this, "profile_btn_frame.png");
    engine::Sprite* back = resources->createSprite(this, "btn_back_normal.png");
    if (!m_background || !m_tabFrame || !back) return false;
    addChild(m_background);
    addChild(m_tabFrame, TAB_FRAME_Z);
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        engine::Sprite* normal = resources->createSprite(this, "profile_btn_normal.png");
        engine::Sprite* selected = resources->createSprite(this, "profile_btn_selected.png");
        engine::Sprite* icon = resources->createSprite(this, TABS[tab].icon);
        engine::LabelBMFont* text = MenuWidgets::label(LocalizedText::get(TABS[tab].text), 0.8f);
        if (!normal || !selected || !icon || !text) return false;
        // The third picture is the disabled look. selectTab disables the current tab's button,
        // which is how that button comes to show as selected.
        m_tabButtons[tab] = ScaleMenuItemSprite::create(normal, normal, selected, this, TABS[tab].handler);
        m_tabFrame->addChild(m_tabButtons[tab]);
        m_tabButtons[tab]->addChild(text);
        LayoutUtil::layoutParentCenter(text, 10.f, 4.f);
        m_tabButtons[tab]->addChild(icon);
        LayoutUtil::layoutParentLeft(icon, 10.f, 10.f);
    }
    m_backButton = MenuWidgets::button(back, this, menu_selector(ShopLayer::backCallback));
    m_tabFrame->addChild(m_backButton);
    for (engine::MenuItem* button : m_tabButtons)
        registerMenuItem(button);
    registerMenuItem(m_backButton);
    return true;
}

void ShopLayer::layout() {
    const Screen* screen = Screen::getCurrentScreen();
    if (screen && screen->isNeedScaleHeight()) m_background->setScale(screen->getHeightScale());
    LayoutUtil::fitScreen(m_background, true);
    LayoutUtil::layoutParentBottom(m_background, 0.f, -20.f);
    LayoutUtil::layoutParentLeftBottom(m_tabFrame, TAB_FRAME_PLACE.x, TAB_FRAME_PLACE.y);
    // Tops are 90 apart: tab 0 sits at -60, tab 1 at -150, tab 2 at -240 and tab 3 at -330.
    for (int tab = 0; tab < TAB_COUNT; ++tab)
        LayoutUtil::layoutParentTop(m_tabButtons[tab], -2.f, -60.f - 90.f * static_cast<float>(tab));
    LayoutUtil::layoutParentLeftTop(m_backButton, -20.f, 25.f);
    checkDiscountVisible();
}

// The real parent comes first; the global hub serves when the page has no parent or hangs under
// another kind of node. Callers test the result for null.
BackgroundLayer* ShopLayer::hub() const {
    if (auto* parent = dynamic_cast<BackgroundLayer*>(getParent())) return parent;
    return BackgroundLayer::s_instance;
}

engine::MenuItem* ShopLayer::getTabButton(int tab) const {
    return tab >= 0 && tab < TAB_COUNT ? m_tabButtons[tab] : nullptr;
}

// The cast holds because makeTab fills each slot with its own type. The result is null unless that
// tab is the one in view, and the same goes for the three getters below.
ShopItemLayer* ShopLayer::getItemLayer() const {
    return static_cast<ShopItemLayer*>(m_tabs[SHOP_ITEM]);
}

ShopExtraLayer* ShopLayer::getExtraLayer() const {
    return static_cast<ShopExtraLayer*>(m_tabs[SHOP_EXTRA]);
}

ShopBankLayer* ShopLayer::getBankLayer() const {
    return static_cast<ShopBankLayer*>(m_tabs[SHOP_BANK]);
}

ShopVipLayer* ShopLayer::getVipLayer() const {
    return static_cast<ShopVipLayer*>(m_tabs[SHOP_VIP]);
}

void ShopLayer::showItem() {
    if (m_current != SHOP_ITEM) itemCallback(nullptr);
}

void ShopLayer::showBank(bool diamonds) {
    // With the Bank already up nothing happens, not even the scroll to the cash packs.
    if (m_current == SHOP_BANK) return;
    bankCallback(nullptr);
    // The Bank layer exists only once bankCallback has run, and it is still null if its creation
    // failed.
    if (!diamonds && getBankLayer()) getBankLayer()->displayCoins();
}

void ShopLayer::refreshBuff(int buff) {
    if (ShopExtraLayer* extra = getExtraLayer()) extra->refreshBuff(buff);
}

void ShopLayer::refreshVipButton() {
    if (ShopVipLayer* vip = getVipLayer()) vip->refreshButton();
}

void ShopLayer::itemCallback(engine::Ref* sender) {
    selectTab(SHOP_ITEM, sender);
}

void ShopLayer::extraCallback(engine::Ref* sender) {
    selectTab(SHOP_EXTRA, sender);
}

void ShopLayer::bankCallback(engine::Ref* sender) {
    selectTab(SHOP_BANK, sender);
}

void ShopLayer::vipCallback(engine::Ref* sender) {
    selectTab(SHOP_VIP, sender);
}

void ShopLayer::backCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (BackgroundLayer* owner = hub()) owner->backButtonClicked();
}

ShopTabLayer* ShopLayer::makeTab(int tab) {
    switch (tab) {
        case SHOP_ITEM:
            return ShopItemLayer::create();
        case SHOP_EXTRA:
            return ShopExtraLayer::create();
        case SHOP_BANK:
            return ShopBankLayer::create();
        case SHOP_VIP:
            return ShopVipLayer::create();
        default:
            return nullptr;
    }
}

void ShopLayer::selectTab(int tab, engine::Ref* sender) {
    // Choosing the current tab again is ignored, so its layer is neither rebuilt nor slid in a
    // second time.
    if (tab < 0 || tab >= TAB_COUNT || tab == m_current) return;
    if (sender) SoundPlayer::play(SND_CLICK, 1, 0);
    if (!m_tabs[tab]) {
        ShopTabLayer* layer = makeTab(tab);
        // The old tab is still untouched here, so a layer that can't be made leaves the page as it
        // was, with m_current and the buttons unchanged.
        if (!layer) return;
        m_tabs[tab] = layer;
        addChild(layer, 0, TAB_TAGS[tab]);
    }
    // On the first choice m_current is SHOP_NONE (4), which hideLayer rejects as out of range.
    hideLayer(m_current);
    showLayer(m_tabs[tab]);
    m_current = tab;
    for (int k = 0; k < TAB_COUNT; ++k)
        m_tabButtons[k]->setEnabled(k != tab);
}

void ShopLayer::hideLayer(int tab) {
    if (tab < 0 || tab >= TAB_COUNT || !m_tabs[tab]) return;
    ShopTabLayer* layer = m_tabs[tab];
    // The slot is cleared before the layer leaves its parent, since the removal may free the layer
    // and the pointer must not outlive it.
    m_tabs[tab] = nullptr;
    layer->removeAllChildren();
    layer->removeFromParent();
}

void ShopLayer::showLayer(UILayer* layer) {
    if (!layer) return;
    layer->stopAllActions();
    const Screen* screen = Screen::getCurrentScreen();
    const int width = static_cast<int>(screen ? screen->getScaledDesignedWidth() : Screen::DESIGN_WIDTH);
    float y = 10.f;
    if (ShopTabLayer::screenShape() == ShopTabLayer::Shape::FOUR_THREE) {
        y = 0.f;
        // layout places the frame at height 40 on every screen; on 4:3 it moves up to 110 here,
        // when a tab is shown.
        LayoutUtil::layoutParentLeftBottom(m_tabFrame, TAB_FRAME_PLACE_4_3.x, TAB_FRAME_PLACE_4_3.y);
    }
    // The layer starts a full width to the right of its resting place: offset width - 35, then a
    // move of -width, ends at -35 from the right edge. Both steps must use the same width.
    LayoutUtil::layoutParentRightBottom(layer, static_cast<float>(width) - TAB_RIGHT_MARGIN, y);
    layer->runAction(engine::MoveBy::create(TAB_SLIDE_TIME, engine::Vec2(-static_cast<float>(width), 0.f)));
    UILayerManager::getInstance()->moveLayerToTop(layer);
    checkDiscountVisible();
}

engine::Action* ShopLayer::badgeAnimation() {
    // Built once per page and kept by m_badgeAnimation, so it outlives the badge it ran on and can
    // be given to the next one.
    if (!m_badgeAnimation) {
        std::vector<engine::SpriteFrame*> frames;
        char name[96];
        for (int i = 0; i < BADGE_FRAME_COUNT; ++i) {
            // Gives the names discount_italic_100_0.png to discount_italic_100_6.png; at 0.2 s a
            // frame, one loop lasts 1.4 s.
            std::snprintf(name, sizeof name, BADGE_FRAME, SALE_RATE, i);
            frames.push_back(ResourceManager::getInstance()->createFrame(this, name));
        }
        engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, BADGE_FRAME_TIME);
        animation->setRestoreOriginalFrame(true);
        m_badgeAnimation = engine::RepeatForever::create(engine::Animate::create(animation));
    }
    return m_badgeAnimation.get();
}

void ShopLayer::checkDiscountVisible() {
    DiscountManager* discounts = DiscountManager::getInstance();
    const int rate = discounts->getDiscountRate(DISCOUNT_PACKS);
    engine::MenuItem* bank = m_tabButtons[SHOP_BANK];
    if (discounts->isSpecialOfferOn()) {
        // A changed rate needs another picture. Going from 100 to 20, for example, the animated
        // badge is removed here and the still one is made below.
        if (rate != s_preDiscountValue) {
            s_preDiscountValue = rate;
            if (m_saleBadge) m_saleBadge->removeFromParent();
            m_saleBadge = nullptr;
        }
        if (!m_saleBadge) {
            // A badge made anew plays its animation from the start, whenever it is made.
            if (rate == SALE_RATE) {
                // Made without a picture, since the running animation supplies its frames.
                m_saleBadge = engine::Sprite::create();
                bank->addChild(m_saleBadge);
                LayoutUtil::layoutParentLeft(m_saleBadge, 30.f, 20.f);
                m_saleBadge->runAction(badgeAnimation());
            } else if ((m_saleBadge = ResourceManager::getInstance()->createSprite(this, OTHER_RATE_BADGE))) {
                bank->addChild(m_saleBadge);
                LayoutUtil::layoutParentLeft(m_saleBadge, 0.f, 20.f);
            }
        }
        if (m_saleBadge) m_saleBadge->setVisible(true);
    } else if (m_saleBadge) {
        // Hidden, not removed: a later offer at the same rate shows this badge again.
        m_saleBadge->setVisible(false);
    }
    // Both flags are taken afresh on every check, so each change seen by update triggers one
    // refresh and not one per frame.
    m_offerWasOn = discounts->isSpecialOfferOn();
    m_notPaid = !Player::isPaid();
}

void ShopLayer::update(float) {
    // Only the end of an offer counts. One that starts while the page is open gets its badge at
    // the next check, such as a change of tab.
    const bool offerEnded = m_offerWasOn && !DiscountManager::getInstance()->isSpecialOfferOn();
    const bool firstPayment = m_notPaid && Player::isPaid();
    if (!offerEnded && !firstPayment) return;
    checkDiscountVisible();
    // The other tabs are not refreshed, and a Bank tab opened later is built anew anyway.
    if (m_current == SHOP_BANK && getBankLayer()) getBankLayer()->refreshItems();
    if (BackgroundLayer* owner = hub()) owner->refreshValue();
}
