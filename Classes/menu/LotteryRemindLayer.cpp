/*
 * Builds the popup in two steps. create() runs init(), which makes the fixed parts: frame, panel,
 * title and OK button. setContent() then adds the icon and amount of one prize to m_panel, so it
 * needs a layer that create() has returned. A press on OK does not remove the popup here; the
 * parent LotteryLayer is asked to hide it.
 */
#include "menu/LotteryRemindLayer.h"

#include "data/LotteryManager.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/LotteryLayer.h"
#include "menu/MenuLabel.h"
#include "menu/MenuText.h"

namespace {
const engine::Color3B TEXT_COLOUR(234, 230, 202);
const engine::Color3B PRIZE_COLOUR(0, 255, 225);
const engine::Rect PANEL_CAPS(20.f, 20.f, 17.f, 27.f);

// KIND_DIAMOND has no case of its own: it and unknown kinds take the default, so the result is
// never null.
const char* iconOf(int kind) {
    switch (kind) {
        case LotteryRemindLayer::KIND_AID:
            return "icon_aid.png";
        case LotteryRemindLayer::KIND_GRENADE:
            return "icon_grenade.png";
        case LotteryRemindLayer::KIND_CASH:
            return "cash_01.png";
        default:
            return "gold_01.png";
    }
}
}  // namespace

LotteryRemindLayer* LotteryRemindLayer::create() {
    return engine::createWithInit<LotteryRemindLayer>();
}

bool LotteryRemindLayer::init() {
    return UILayer::init() && addChildItems();
}

bool LotteryRemindLayer::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* frame = resources->getNewBackFrame(this, true, true, true, true);
    engine::Scale9Sprite* panel = Utils::createScale9("mission_desc_bg.png", PANEL_CAPS);
    engine::LabelBMFont* title = MenuLabel::create(MenuText::get("lottery_reward"), 0.855f, TEXT_COLOUR);
    engine::Sprite* okImage = resources->createSprite(this, "btn_accept_bg.png");
    engine::LabelBMFont* okText = MenuLabel::create(MenuText::get("text_ok"), 0.77f, TEXT_COLOUR);
    // The parts are created first and checked together, so a missing one stops init() before
    // anything is attached.
    if (!frame || !panel || !title || !okImage || !okText) return false;
    addChild(frame);
    LayoutUtil::layoutParentCenter(frame);
    panel->setContentSize(engine::Size(423.f, 110.f));
    frame->addChild(panel);
    LayoutUtil::layoutParentLeftTop(panel, 40.f, -32.f);
    m_panel = panel;
    panel->addChild(title);
    LayoutUtil::layoutParentLeft(title, 30.f, 5.f);

    // Both states share one image; the pressed look comes from the widget's scaling.
    m_okButton =
        ScaleMenuItemSprite::create(okImage, okImage, this, menu_selector(LotteryRemindLayer::closeCallback));
    if (!m_okButton) return false;
    m_okButton->setScale(0.77f);
    m_okButton->addChild(okText);
    LayoutUtil::layoutParentCenter(okText, -20.f, -5.f);
    frame->addChild(m_okButton);
    LayoutUtil::layoutParentBottom(m_okButton, 15.f, 20.f);
    registerMenuItem(m_okButton);
    return true;
}

// The icon follows kind while the amount is looked up by sector, so the two arguments must
// describe the same prize. Nodes are added and none removed, so a popup takes one call.
void LotteryRemindLayer::setContent(int kind, int sector) {
    engine::Sprite* icon = ResourceManager::getInstance()->createSprite(this, iconOf(kind));
    engine::LabelBMFont* times = MenuLabel::create(MenuText::get("lottery_x"), 0.68f, PRIZE_COLOUR);
    engine::LabelBMFont* amount =
        MenuLabel::create(Utils::itoa(LotteryManager::getLotteryReward(sector)), 0.68f, PRIZE_COLOUR);
    // Unlike in init(), a part that cannot be made is skipped and the rest still appears.
    if (icon) {
        icon->setScale(0.855f);
        m_panel->addChild(icon);
        // Left offsets set the order of the row: title at 30, icon at 200, the lottery_x text at
        // 257, amount at 280, each with the vertical offset 5.
        LayoutUtil::layoutParentLeft(icon, 200.f, 5.f);
    }
    if (times) {
        m_panel->addChild(times);
        LayoutUtil::layoutParentLeft(times, 257.f, 5.f);
    }
    if (amount) {
        m_panel->addChild(amount);
        LayoutUtil::layoutParentLeft(amount, 280.f, 5.f);
    }
}

void LotteryRemindLayer::closeCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    // With a parent of another class, or none, the cast gives null and the press only clicks.
    if (auto* wheel = dynamic_cast<LotteryLayer*>(getParent())) wheel->hideRemind();
}
