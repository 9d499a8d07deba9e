/*
 * Builds a centred panel with a title, a text, an OK button and a close mark, and answers the two
 * taps. The images and labels are made before the first is attached, so a missing one fails init
 * with the layer still empty. Neither tap removes the layer.
 */
#include "menu/UpdateLayer.h"

#include "data/GameData.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/MenuLabel.h"
#include "menu/MenuText.h"
#include "net/platform/JniUtils.h"

namespace {
// Leaves a border of 20 on each side of the panel size below: 20 + 459 + 20 = 499 and 20 + 185 +
// 20 = 225.
const engine::Rect PANEL_CAPS(20.f, 20.f, 459.f, 185.f);
const engine::Size PANEL_SIZE(499.f, 225.f);
constexpr float TEXT_WIDTH = 400.f;
}  // namespace

UpdateLayer* UpdateLayer::create() {
    return engine::createWithInit<UpdateLayer>();
}

bool UpdateLayer::init() {
    return UILayer::init() && addChildItems();
}

bool UpdateLayer::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Scale9Sprite* panel = Utils::createScale9("attribute_bg.png", PANEL_CAPS);
    engine::LabelBMFont* title = MenuLabel::create(MenuText::get("update_confirm"), 0.88f);
    engine::LabelBMFont* text = MenuLabel::create(MenuText::get("apk_expired"), 0.82f);
    engine::Sprite* closeIcon = resources->createSprite(this, "icon_close.png");
    engine::Sprite* okImage = resources->createSprite(this, "btn_accept_bg.png");
    engine::LabelBMFont* okText = MenuLabel::create(MenuText::get("text_ok"));
    if (!panel || !title || !text || !closeIcon || !okImage || !okText) return false;
    panel->setContentSize(PANEL_SIZE);
    addChild(panel);
    LayoutUtil::layoutParentCenter(panel);
    panel->addChild(title);
    LayoutUtil::layoutParentTop(title, 0.f, -20.f);
    // The wrap width counts before the label's scale, so it is divided by it: 400 / 0.82 is about
    // 488, which shows as 400 on the panel. The divisor has to follow the 0.82 given when the
    // label was made.
    text->setLineWidth(TEXT_WIDTH / 0.82f);
    text->setAlignment(engine::TextHAlignment::CENTER);
    panel->addChild(text);
    LayoutUtil::layoutParentCenter(text, 0.f, 10.f);

    m_okButton = ScaleMenuItemSprite::create(okImage, okImage, this, menu_selector(UpdateLayer::okCallback));
    m_closeButton =
        ScaleMenuItemSprite::create(closeIcon, closeIcon, this, menu_selector(UpdateLayer::closeCallback));
    if (!m_okButton || !m_closeButton) return false;
    m_okButton->addChild(okText);
    LayoutUtil::layoutParentCenter(okText, 0.f, 2.f);
    panel->addChild(m_okButton);
    LayoutUtil::layoutParentBottom(m_okButton, 0.f, 15.f);
    panel->addChild(m_closeButton);
    LayoutUtil::layoutParentRightTop(m_closeButton);
    registerMenuItem(m_okButton);
    registerMenuItem(m_closeButton);
    return true;
}

// The renamed package comes first: with both conditions true only checkNewApk runs. With neither,
// the tap just clicks.
void UpdateLayer::okCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (GameData::isPkgNameChanged())
        JniUtils::checkNewApk(GameData::getNewPkgName());
    else if (GameData::isApkExpired())
        JniUtils::rateGame();
}

void UpdateLayer::closeCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    engine::Director::getInstance()->end();
}
