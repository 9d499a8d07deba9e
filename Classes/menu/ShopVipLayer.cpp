/*
 * Builds one row per VIP tier and keeps the rows in step with the player's level and the store.
 * Each buy button carries its zero-based tier index as tag, and buyCallback turns that tag into
 * the store item to request. refreshButton hides the buttons of tiers already held and replaces
 * the badge in the title bar. update polls the store on every frame, so the buttons' pressed look
 * follows a pending purchase without the store having to call back here.
 */
#include "menu/ShopVipLayer.h"

#include <cstdio>

#include "data/LocalizedText.h"
#include "data/Player.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/MenuWidgets.h"
#include "net/IAPManager.h"

namespace {
const engine::Rect LINE_CAPS(10.f, 3.f, 28.f, 3.f);

// The result is cut to 31 characters, which the short names used here stay well below:
// "vip_text_%02d" with 2 gives "vip_text_02".
std::string numbered(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string badgeFrame(int level) {
    return numbered("vip_%d.png", level);
}
}  // namespace

ShopVipLayer* ShopVipLayer::create() {
    return engine::createWithInit<ShopVipLayer>();
}

bool ShopVipLayer::init() {
    const float panelWidth = screenShape() == Shape::FOUR_THREE ? 630.f : 600.f;
    if (!initTab("text_vip", 0.f, panelWidth)) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    for (int k = 0; k < TIER_COUNT; ++k) {
        const int tier = k + 1;
        engine::Scale9Sprite* line = MenuWidgets::scale9("profile_line.png", LINE_CAPS, 580.f, LINE_HEIGHT);
        engine::Sprite* badge = resources->createSprite(this, badgeFrame(tier));
        engine::LabelBMFont* name = MenuWidgets::label(LocalizedText::get(numbered("vip_%02d", tier)), 0.8f);
        engine::LabelBMFont* text =
            MenuWidgets::label(LocalizedText::get(numbered("vip_text_%02d", tier)), 0.6f, VALUE_COLOUR);
        m_buttons[k] = buyButton(this, menu_selector(ShopVipLayer::buyCallback));
        // All five parts are checked before any of this tier's nodes is attached or used, so the
        // code below needs no null tests.
        if (!line || !badge || !name || !text || !m_buttons[k]) return false;
        m_lines[k] = line;
        getContentPanel()->addChild(line);
        // Rows are 90 units apart, counted from the top: tier 1 lies at -90, tier 2 at -180.
        LayoutUtil::layoutParentTop(line, 0.f, -90.f * static_cast<float>(tier));
        badge->setScale(0.8f);
        line->addChild(badge);
        LayoutUtil::layoutParentLeftBottom(badge, 15.f, 20.f);
        line->addChild(name);
        LayoutUtil::layoutParentLeftBottom(name, 100.f, 48.f);
        line->addChild(text);
        LayoutUtil::layoutParentLeftBottom(text, 100.f, tier == 1 ? 20.f : 7.f);
        // The tag is the index into m_buttons and VIP_ITEM_IDS, so it starts at 0 while tier
        // numbers and frame names start at 1.
        m_buttons[k]->setTag(k);
        line->addChild(m_buttons[k]);
        LayoutUtil::layoutParentRightBottom(m_buttons[k], -30.f, 20.f);
        registerMenuItem(m_buttons[k]);
        // The last row's line is made transparent rather than left out, because the badge, texts
        // and button are its children.
        if (tier == TIER_COUNT) line->setOpacity(0);
    }
    // This must follow the loop, since it uses every entry of m_buttons. It also makes the first
    // badge, whose absence makes init fail below.
    refreshButton();
    scheduleUpdate();
    return m_levelBadge != nullptr;
}

void ShopVipLayer::update(float) {
    const bool waiting = IAPManager::getInstance()->isWaitingForStore();
    // Scales are touched only when the waiting state changes, not on every frame.
    if (waiting == m_buttonsPressed) return;
    m_buttonsPressed = waiting;
    for (engine::MenuItem* button : m_buttons)
        button->setScale(waiting ? ScaleMenuItemSprite::PRESSED_SCALE : 1.f);
}

engine::MenuItem* ShopVipLayer::getBuyButton(int tier) const {
    // Tiers count from 1, so 0 and TIER_COUNT + 1 both give null.
    return tier >= 1 && tier <= TIER_COUNT ? m_buttons[tier - 1] : nullptr;
}

engine::Node* ShopVipLayer::getTierLine(int tier) const {
    return tier >= 1 && tier <= TIER_COUNT ? m_lines[tier - 1] : nullptr;
}

void ShopVipLayer::buyCallback(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The range test keeps a foreign tag from indexing past VIP_ITEM_IDS.
    if (!button || button->getTag() < 0 || button->getTag() >= TIER_COUNT) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    IAPManager* store = IAPManager::getInstance();
    // One store dialog at a time: the answer to the first one frees the buttons.
    if (!store->isWaitingForStore()) store->purchaseItem(IAPData::VIP_ITEM_IDS[button->getTag()]);
    refreshButton();
}

void ShopVipLayer::refreshButton() {
    const int level = Player::getVipLevel();
    for (int k = 0; k < TIER_COUNT; ++k) {
        // With level 2, indexes 0 and 1 (tiers 1 and 2) are held and index 2 stays on sale.
        const bool held = k + 1 <= level;
        m_buttons[k]->setEnabled(!held);
        m_buttons[k]->setVisible(!held);
    }
    if (m_levelBadge) m_levelBadge->removeFromParent();
    // A frame of the menu's sheets, which the scene holds: made again on every refresh uncounted.
    m_levelBadge = ResourceManager::getInstance()->createSprite(badgeFrame(level));
    // The old badge is already gone here, so a missing frame leaves the title bar without one and
    // the pointer null.
    if (!m_levelBadge) return;
    m_levelBadge->setScale(0.8f);
    getTitleBar()->addChild(m_levelBadge);
    LayoutUtil::layoutParentRight(m_levelBadge, -50.f, 0.f);
}
