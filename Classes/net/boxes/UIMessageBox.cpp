/*
 * Builds the box as a chain of nodes, frame, panel and label, and then lets the virtual
 * initOKButton() add the buttons. The label starts empty, so a caller creates the box first and
 * sets its text afterwards. A tap on OK and the Back key meet in the virtual okCallback(), and a
 * box that leaves the scene reports itself to NetworkUpdater from onExit().
 */
#include "net/boxes/UIMessageBox.h"

#include "data/LocalizedText.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/FontConstant.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "net/NetworkUpdater.h"

namespace {
const engine::Rect PANEL_CAPS(16.f, 16.f, 24.f, 34.f);
const engine::Size PANEL_SIZE(383.f, 97.f);
constexpr float CAPTION_DY = 2.f;

}  // namespace

UIMessageBox* UIMessageBox::create() {
    return engine::createWithInit<UIMessageBox>();
}

bool UIMessageBox::init() {
    if (!Layer::init()) return false;
    setColor(engine::Color3B(0, 0, 0));
    setOpacity(0);

    m_backFrame = ResourceManager::getInstance()->getNewBackFrame(this, true, true, true, true);
    // Each missing picture moves its contents one level up: without the frame the panel hangs on
    // the box itself, and without the panel the text hangs on the frame or the box.
    engine::Node* panelParent = this;
    if (m_backFrame) {
        m_backFrame->setScale(BACK_FRAME_SCALE);
        addChild(m_backFrame);
        LayoutUtil::layoutParentCenter(m_backFrame);
        panelParent = m_backFrame;
    }
    engine::Node* labelParent = panelParent;
    if (engine::Scale9Sprite* panel = Utils::createScale9("mission_desc_bg.png", PANEL_CAPS)) {
        panel->setContentSize(PANEL_SIZE);
        panelParent->addChild(panel);
        LayoutUtil::layoutParentTop(panel, 0.f, -33.f);
        labelParent = panel;
    }
    m_textLabel = engine::LabelBMFont::create("", FontConstant::BMFONT_VURUVA_2014, 0.f,
                                              engine::TextHAlignment::CENTER);
    if (m_textLabel) {
        labelParent->addChild(m_textLabel);
        LayoutUtil::layoutParentCenter(m_textLabel);
    }
    // Comes after the frame is set, because buttonParent() reads m_backFrame; called earlier, it
    // would put the buttons on the box itself.
    initOKButton();
    return true;
}

void UIMessageBox::setContentText(const std::string& text) {
    if (!m_textLabel) return;
    m_textLabel->setString(text);
    // The label sits inside the frame, which is scaled by 1.17, so the text ends up at 0.855 x
    // 1.17, or about 1.0, relative to the box.
    m_textLabel->setScale(TEXT_SCALE);
    LayoutUtil::layoutParentCenter(m_textLabel);
}

engine::Node* UIMessageBox::buttonParent() {
    return m_backFrame ? m_backFrame : static_cast<engine::Node*>(this);
}

engine::MenuItem* UIMessageBox::addCaptionButton(const char* captionKey, float scale, float dx, float dy,
                                                 engine::SEL_MenuHandler handler) {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* normal = resources->createSprite(this, "btn_accept_bg.png");
    engine::Sprite* selected = resources->createSprite(this, "btn_accept_bg.png");
    engine::MenuItem* button = ScaleMenuItemSprite::create(normal, selected, this, handler);
    if (!button) return nullptr;
    button->setScale(scale);
    buttonParent()->addChild(button);
    LayoutUtil::layoutParentBottom(button, dx, dy);
    registerMenuItem(button);
    // A plain pointer that does not keep the button alive: it is usable only while the button
    // stays in the node tree.
    m_buttons.push_back(button);
    // A caption that cannot be made leaves a working button without text, and the button is still
    // returned.
    if (engine::LabelBMFont* caption =
            engine::LabelBMFont::create(LocalizedText::get(captionKey), FontConstant::BMFONT_VURUVA_2014)) {
        button->addChild(caption);
        LayoutUtil::layoutParentCenter(caption, 0.f, CAPTION_DY);
    }
    return button;
}

engine::MenuItem* UIMessageBox::addIconButton(const char* icon, float dx, float dy,
                                              engine::SEL_MenuHandler handler) {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* normal = resources->createSprite(this, "GreenButtonBg.png");
    engine::Sprite* selected = resources->createSprite(this, "GreenButtonBgSelected.png");
    engine::MenuItem* button = engine::MenuItemSprite::create(normal, selected, this, handler);
    if (!button) return nullptr;
    buttonParent()->addChild(button);
    LayoutUtil::layoutParentBottom(button, dx, dy);
    registerMenuItem(button);
    m_buttons.push_back(button);
    if (engine::Sprite* picture = resources->createSprite(this, icon)) {
        button->addChild(picture);
        LayoutUtil::layoutParentCenter(picture);
    }
    return button;
}

void UIMessageBox::initOKButton() {
    // The selector names a virtual method, so a box that overrides only okCallback() keeps this
    // button and changes what it does.
    addCaptionButton("text_ok", 0.7f, 0.f, 19.f, menu_selector(UIMessageBox::okCallback));
}

void UIMessageBox::okCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK);
    close();
}

void UIMessageBox::onExit() {
    UILayer::onExit();
    // A network error box that goes without its retry takes its batch with it.
    NetworkUpdater::getInstance()->errorBoxLeft(this);
}

bool UIMessageBox::onKeyBackClicked() {
    // A virtual call, so a derived box's own OK or retry action runs. The sender is null here, so
    // an override must not read it.
    okCallback(nullptr);
    return true;
}

void UIMessageBox::close() {
    // Removal from a running scene leads to onExit(), so the updater hears of the box's departure
    // during this call.
    removeFromParentAndCleanup(true);
}
