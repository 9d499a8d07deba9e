/*
 * Builds the node tree a mail popup stands on and keeps pointers to the parts its owner needs
 * later. The order is initCover, build, then addBodyText: the first gives the popup the size in
 * which build centres the background, and the text hangs on that background. Apart from the two
 * buttons and the green caption, everything is created and checked before the first node is
 * attached, so a missing picture there leaves the popup without children.
 */
#include "vs/MailPopupParts.h"

#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/Layer.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/Screen.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/MenuText.h"
#include "vs/VsLabels.h"

namespace {
const engine::Color3B STRIP_COLOUR(0, 255, 225);
const engine::Rect STRIP_CAPS(20.f, 0.f, 10.f, 67.f);
const engine::Rect BODY_CAPS(20.f, 0.f, 46.f, 254.f);
constexpr float NAME_SIZE = 28.f;
}  // namespace

bool MailPopupParts::initCover(Layer* popup) {
    if (!popup->initWithColor(engine::Color4B(0, 0, 0, 100))) return false;
    // Once centred, the extra 400 units reach 200 past each edge of the design area.
    popup->setContentSize(engine::Size(Screen::DESIGN_WIDTH + 400.f, Screen::DESIGN_HEIGHT + 400.f));
    return true;
}

bool MailPopupParts::build(Layer* popup, const std::string& captionKey, const std::string& shownName,
                           const std::string& buttonKey, engine::SEL_MenuHandler onButton,
                           engine::SEL_MenuHandler onBack) {
    ResourceManager* resources = ResourceManager::getInstance();
    background = resources->createSprite(popup, "Images/ui/profile_bg.png");
    engine::Scale9Sprite* titleStrip = Utils::createScale9("profile_title_bg.png", STRIP_CAPS);
    engine::LabelBMFont* caption = VsLabels::bitmap(MenuText::get(captionKey), 0.875f, STRIP_COLOUR);
    name = VsLabels::trueType(shownName, NAME_SIZE);
    engine::Scale9Sprite* body = Utils::createScale9("viewmail_boy_bg.png", BODY_CAPS);
    // Each state of the back button gets its own sprite, though both show the same picture.
    engine::Sprite* backNormal = resources->createSprite(popup, "btn_back_normal.png");
    engine::Sprite* backPressed = resources->createSprite(popup, "btn_back_normal.png");
    if (!background || !titleStrip || !caption || !name || !body || !backNormal || !backPressed) return false;
    strip = titleStrip;

    popup->addChild(background);
    LayoutUtil::layoutParentCenter(background);
    titleStrip->setContentSize(engine::Size(603.f, 67.f));
    background->addChild(titleStrip);
    LayoutUtil::layoutParentTop(titleStrip, 9.f, -25.f);
    titleStrip->addChild(caption);
    LayoutUtil::layoutParentLeft(caption, 33.f, 0.f);
    name->setColor(STRIP_COLOUR);
    titleStrip->addChild(name);
    // Placed against the caption and not the strip, so the name moves along when a translated
    // caption is longer or shorter.
    LayoutUtil::layoutRight(name, caption, 20.f, 0.f);
    body->setContentSize(engine::Size(603.f, 254.f));
    background->addChild(body);
    LayoutUtil::layoutParentBottom(body, 9.f, 84.f);

    // With an empty key greenButton stays null, so a caller that passes one must test the pointer
    // before using it. A failure from here on returns false with the background already attached
    // to the popup.
    if (!buttonKey.empty()) {
        engine::Sprite* green = resources->createSprite(popup, "green_btn_bg.png");
        engine::LabelBMFont* text = VsLabels::bitmap(MenuText::get(buttonKey), 0.8f);
        if (!green || !text) return false;
        green->setContentSize(engine::Size(200.f, 88.f));
        greenButton = ScaleMenuItemSprite::create(green, green, popup, onButton);
        if (!greenButton) return false;
        greenButton->setScale(0.862f);
        background->addChild(greenButton);
        LayoutUtil::layoutParentRightBottom(greenButton, -6.f, 34.f);
        // As a child of the button the caption shares its 0.862 scale and moves with it.
        greenButton->addChild(text);
        LayoutUtil::layoutParentCenter(text, -13.f, 0.f);
        popup->registerMenuItem(greenButton);
    }
    backButton = ScaleMenuItemSprite::create(backNormal, backPressed, popup, onBack);
    if (!backButton) return false;
    background->addChild(backButton);
    LayoutUtil::layoutParentLeftTop(backButton, -20.f, 25.f);
    popup->registerMenuItem(backButton);
    return true;
}

engine::LabelTTF* MailPopupParts::addBodyText(const std::string& text) {
    engine::LabelTTF* label = VsLabels::trueType(text, NAME_SIZE, engine::Size(560.f, 240.f));
    // Null comes back when build has not yet made the background, since there is nothing to hang
    // the text on.
    if (!label || !background) return nullptr;
    background->addChild(label);
    LayoutUtil::layoutParentCenter(label, 13.f, -10.f);
    return label;
}
