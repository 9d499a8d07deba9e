/*
 * Shows a message box with one OK button. Its init creates the pictures and texts, gives up if one
 * is missing, and nests the rest in the scaled frame. OK and the Back key both end in okCallback,
 * which takes the box out of its parent.
 */
#include "vs/NameNotAllowed.h"

#include "engine/base/Create.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/MenuText.h"
#include "vs/VsLabels.h"

namespace {
const engine::Rect TEXT_CAPS(16.f, 16.f, 24.f, 34.f);
}

NameNotAllowed* NameNotAllowed::create() {
    return engine::createWithInit<NameNotAllowed>();
}

bool NameNotAllowed::init() {
    if (!UILayer::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* frame = resources->getNewBackFrame(this, true, true, true, true);
    engine::Scale9Sprite* plate = Utils::createScale9("mission_desc_bg.png", TEXT_CAPS);
    engine::LabelBMFont* text = VsLabels::bitmap(MenuText::get("name_not_allowed"), 0.7f);
    engine::Sprite* okNormal = resources->createSprite(this, "btn_accept_bg.png");
    engine::Sprite* okPressed = resources->createSprite(this, "btn_accept_bg.png");
    engine::LabelBMFont* okCaption = VsLabels::bitmap(MenuText::get("text_ok"));
    if (!frame || !plate || !text || !okNormal || !okPressed || !okCaption) return false;
    frame->setScale(1.17f);
    addChild(frame);
    LayoutUtil::layoutParentCenter(frame);
    plate->setContentSize(engine::Size(383.f, 97.f));
    frame->addChild(plate);
    LayoutUtil::layoutParentTop(plate, 0.f, -33.f);
    text->setAlignment(engine::TextHAlignment::CENTER);
    // The wrap width counts in the label's own units, before its scale of 0.7: 360 / 0.7 is about
    // 514, which shows as 360 and fits the plate's width of 383.
    text->setLineWidth(360.f / 0.7f);
    plate->addChild(text);
    LayoutUtil::layoutParentCenter(text);
    m_okButton =
        ScaleMenuItemSprite::create(okNormal, okPressed, this, menu_selector(NameNotAllowed::okCallback));
    if (!m_okButton) return false;
    // The frame's scale applies on top of this one: 0.7 * 1.17 = 0.819 in the layer's units.
    m_okButton->setScale(0.7f);
    frame->addChild(m_okButton);
    LayoutUtil::layoutParentBottom(m_okButton, 0.f, 19.f);
    m_okButton->addChild(okCaption);
    LayoutUtil::layoutParentCenter(okCaption, 0.f, 2.f);
    registerMenuItem(m_okButton);
    return true;
}

bool NameNotAllowed::onKeyBackClicked() {
    // A null sender will do, since okCallback ignores its argument.
    okCallback(nullptr);
    return true;
}

void NameNotAllowed::okCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    // Removal may free the box, so it has to stay the last statement.
    removeFromParentAndCleanup(true);
}
