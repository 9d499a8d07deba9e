/*
 * Builds the rating prompt, a question over an accept and a cancel button, and passes the answer
 * on. Each handler first records the choice in Player and then asks the hub to hide the layer; the
 * layer never removes itself, so without a hub it stays up.
 */
#include "menu/RateLayer.h"

#include "data/Player.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuLabel.h"
#include "menu/MenuText.h"
#include "net/platform/JniUtils.h"

namespace {
const engine::Color3B QUESTION_COLOUR(0, 255, 225);
constexpr float QUESTION_WIDTH = 400.f;
}  // namespace

RateLayer* RateLayer::create() {
    return engine::createWithInit<RateLayer>();
}

bool RateLayer::init() {
    return UILayer::init() && addChildItems();
}

bool RateLayer::addChildItems() {
    engine::Sprite* background = ResourceManager::getInstance()->createSprite(this, "attribute_bg.png");
    engine::LabelBMFont* question = MenuLabel::create(MenuText::get("rate_title"), 1.f, QUESTION_COLOUR);
    if (!background || !question) return false;
    addChild(background);
    LayoutUtil::layoutParentCenter(background);
    // Set before the question is placed, because wrapping changes the height of the label.
    question->setLineWidth(QUESTION_WIDTH);
    question->setAlignment(engine::TextHAlignment::CENTER);
    background->addChild(question);
    LayoutUtil::layoutParentTop(question, 0.f, -21.f);

    m_okButton = addButton(background, "text_ok", menu_selector(RateLayer::okCallback));
    m_cancelButton = addButton(background, "cancel", menu_selector(RateLayer::cancelCallback));
    if (!m_okButton || !m_cancelButton) return false;
    // The buttons are already attached to the background by addButton, which leaves their position
    // to this method.
    LayoutUtil::layoutParentLeftBottom(m_okButton, 60.f, 30.f);
    LayoutUtil::layoutParentRightBottom(m_cancelButton, -60.f, 30.f);
    return true;
}

// Returns the button attached and registered but not placed, or null if a part is missing, which
// makes init fail.
engine::MenuItem* RateLayer::addButton(engine::Node* background, const char* captionKey,
                                       engine::SEL_MenuHandler handler) {
    engine::Sprite* image = ResourceManager::getInstance()->createSprite(this, "btn_accept_bg.png");
    engine::LabelBMFont* caption = MenuLabel::create(MenuText::get(captionKey));
    if (!image || !caption) return nullptr;
    ScaleMenuItemSprite* button = ScaleMenuItemSprite::create(image, image, this, handler);
    if (!button) return nullptr;
    button->addChild(caption);
    LayoutUtil::layoutParentCenter(caption, 0.f, 2.f);
    background->addChild(button);
    registerMenuItem(button);
    return button;
}

// Neither button clicks: the hub's hide does.
void RateLayer::okCallback(engine::Ref*) {
    JniUtils::rateGame();
    Player::rateClicked();
    // Comes last, since hiding may end this layer's life; nothing after it touches a member.
    if (BackgroundLayer* hub = BackgroundLayer::s_instance) hub->hideRateLayer();
}

void RateLayer::cancelCallback(engine::Ref*) {
    // Recorded separately from an accepted rating, and the platform's rating call is left out.
    Player::rateCanceled();
    if (BackgroundLayer* hub = BackgroundLayer::s_instance) hub->hideRateLayer();
}
