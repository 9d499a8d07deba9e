/*
 * Builds a framed text box with an OK and a close button and shrinks it away when it is dismissed.
 * OK, close and the Back key end in closeCallback, which acts on its first call only; OK has the
 * hub switch to the store's bank before that. The kind passed with the text decides which list
 * gets its touch back: the Extra tab's when closing starts, the weapon panel's once the animation
 * has ended.
 */
#include "menu/JumpToShopBox.h"

#include "data/LocalizedText.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "menu/BackgroundLayer.h"
#include "menu/GiftSuperLayer.h"
#include "menu/MenuWidgets.h"
#include "menu/ShopExtraLayer.h"
#include "menu/WeaponLayer.h"

namespace {
const engine::Rect PANEL_CAPS(16.f, 16.f, 24.f, 34.f);
}

JumpToShopBox* JumpToShopBox::create() {
    return engine::createWithInit<JumpToShopBox>();
}

bool JumpToShopBox::init() {
    if (!UILayer::init()) return false;
    setColor(engine::Color3B(0, 0, 0));
    setOpacity(0);
    m_frame = ResourceManager::getInstance()->getNewBackFrame(this, true, true, true, true);
    engine::Node* panel = MenuWidgets::scale9("mission_desc_bg.png", PANEL_CAPS, 419.f, 125.f);
    m_text = MenuWidgets::label("", 1.f);
    if (!m_frame || !panel || !m_text) return false;
    m_frame->setScale(1.17f);
    addChild(m_frame);
    LayoutUtil::layoutParentCenter(m_frame);
    m_frame->addChild(panel);
    LayoutUtil::layoutParentTop(panel, 0.f, -23.f);
    m_text->setAlignment(engine::TextHAlignment::CENTER);
    panel->addChild(m_text);
    LayoutUtil::layoutParentCenter(m_text);
    initOKButton();
    initCloseButton();
    // The two helpers return early when a picture or label is missing and leave their pointer
    // null. Failing here matters because closeCallback uses both buttons without testing them.
    return m_okButton && m_closeButton;
}

void JumpToShopBox::initOKButton() {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* image = resources->createSprite(this, "btn_accept_bg.png");
    engine::LabelBMFont* label = MenuWidgets::label(LocalizedText::get("text_ok"), 1.f);
    if (!image || !label) return;
    m_okButton = engine::MenuItemSprite::create(image, image, this, menu_selector(JumpToShopBox::okCallback));
    m_okButton->setScale(0.7f);
    m_frame->addChild(m_okButton);
    LayoutUtil::layoutParentBottom(m_okButton, 0.f, 19.f);
    m_okButton->addChild(label);
    LayoutUtil::layoutParentCenter(label, 0.f, 2.f);
    registerMenuItem(m_okButton);
}

void JumpToShopBox::initCloseButton() {
    engine::Sprite* image = ResourceManager::getInstance()->createSprite(this, "icon_close.png");
    if (!image) return;
    m_closeButton = MenuWidgets::button(image, this, menu_selector(JumpToShopBox::closeCallback));
    m_closeButton->setScale(0.7f);
    m_frame->addChild(m_closeButton);
    LayoutUtil::layoutParentRightTop(m_closeButton);
    registerMenuItem(m_closeButton);
}

// A null text is shown as an empty one. The label is centred again here because init placed it
// while it was still empty.
void JumpToShopBox::setContentText(const char* text) {
    m_text->setString(text ? text : "");
    m_text->setScale(TEXT_SCALE);
    LayoutUtil::layoutParentCenter(m_text);
}

// Without this overload the kind stays KIND_SHOP_EXTRA. The argument is held by a counted
// reference until it is replaced or the box is destroyed.
void JumpToShopBox::setContentText(const char* text, engine::Ref*, int kind, engine::Ref* argument) {
    setContentText(text);
    m_kind = kind;
    m_argument = argument;
}

bool JumpToShopBox::onKeyBackClicked() {
    closeCallback(nullptr);
    return true;
}

void JumpToShopBox::okCallback(engine::Ref*) {
    if (m_closing) return;
    // Keeps the box alive to the end of the function, even if the switch drops it from its parent:
    // closeCallback still works on its members.
    engine::RefPtr<JumpToShopBox> self(this);
    if (BackgroundLayer* hub = BackgroundLayer::s_instance) hub->switchToShopBank(true);
    closeCallback(nullptr);
}

void JumpToShopBox::closeCallback(engine::Ref*) {
    // A second tap or Back during the 0.3 second animation would otherwise start another closing
    // sequence.
    if (m_closing) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    m_closing = true;
    m_okButton->setEnabled(false);
    m_closeButton->setEnabled(false);
    BackgroundLayer* hub = BackgroundLayer::s_instance;
    if (m_kind == KIND_SHOP_EXTRA && hub) {
        engine::Node* shop = hub->getChildByTag(GiftSuperLayer::SHOP_TAG);
        auto* extra = shop
                          ? dynamic_cast<ShopExtraLayer*>(shop->getChildByTag(GiftSuperLayer::SHOP_EXTRA_TAG))
                          : nullptr;
        // A missing store page, a missing tab or a node of another class under that tag all leave
        // `extra` null, and a hidden tab is left alone.
        if (extra && extra->isVisible()) extra->enableListTouch();
    }
    setOpacity(0);
    // Swells to 1.1 in 0.1 seconds, then shrinks to 0.01 in 0.2. The removal is the last step of
    // the sequence, so the node stays in the tree until the shrinking is over.
    runAction(engine::Sequence::create({
        engine::EaseOut::create(engine::ScaleTo::create(0.1f, 1.1f), 1.5f),
        engine::EaseIn::create(engine::ScaleTo::create(0.2f, 0.01f), 2.f),
        engine::CallFunc::create([this] { endAnimationCallback(); }),
    }));
}

void JumpToShopBox::endAnimationCallback() {
    // removeFromParent may release the last other reference while this function is still running,
    // so one is held here.
    engine::RefPtr<JumpToShopBox> self(this);
    BackgroundLayer* hub = BackgroundLayer::s_instance;
    if (m_kind == KIND_WEAPON && hub) {
        if (auto* weapon = dynamic_cast<WeaponLayer*>(hub->getChildByTag(GiftSuperLayer::WEAPON_TAG)))
            weapon->enableGunListTouch();
    }
    removeAllChildren();
    removeFromParent();
}
