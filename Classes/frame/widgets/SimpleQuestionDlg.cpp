/*
 * Builds a question box with two buttons and reports the answer through member pointers of the
 * layer given in setParameters. The first onEnter builds the content, and each onEnter restarts
 * the pop-in. The buttons and the Back key end in the two callbacks, which call the stored member
 * first and remove the dialog last.
 */
#include "frame/widgets/SimpleQuestionDlg.h"

#include "data/LocalizedText.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/FontConstant.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"

namespace {
const engine::Color3B QUESTION_COLOR(234, 230, 202);
const engine::Rect CONTENT_CAPS(18.f, 16.f, 23.f, 38.f);
const engine::Size CONTENT_SIZE(387.f, 100.f);
const engine::Rect BUTTON_CAPS(0.f, 0.f, 153.f, 83.f);
const engine::Size BUTTON_SIZE(120.f, 61.f);
constexpr float BUTTON_LABEL_SCALE = 0.77f;

}  // namespace

SimpleQuestionDlg* SimpleQuestionDlg::create() {
    return engine::createWithInit<SimpleQuestionDlg>();
}

void SimpleQuestionDlg::setParameters(Layer* target, engine::SEL_CallFunc okMember,
                                      engine::SEL_CallFunc cancelMember, const std::string& text) {
    // May come before or after the content is built: the text is kept for buildContent, and a
    // label that already exists is updated directly. The target is a plain pointer, so that layer
    // must still exist when a button is pressed.
    m_target = target;
    m_okMember = okMember;
    m_cancelMember = cancelMember;
    m_questionText = text;
    if (m_questionLabel) m_questionLabel->setString(text);
}

void SimpleQuestionDlg::onEnter() {
    Layer::onEnter();
    // The flag stops a second entry from adding the content again. It is set before building, so a
    // build that failed is not tried again.
    if (!m_built) {
        m_built = true;
        buildContent();
    }
    if (m_backFrame) {
        // A pop still running from an earlier entry would go on changing the scale alongside the
        // new one.
        m_backFrame->stopAllActions();
        m_backFrame->setScale(POP_START_SCALE);
        m_backFrame->runAction(engine::ScaleTo::create(POP_DURATION, 1.f));
    }
}

void SimpleQuestionDlg::buildContent() {
    m_backFrame = ResourceManager::getInstance()->getNewBackFrame(this, true, true, true, true);
    // Without the frame there is no text and no button, and onEnter skips the pop.
    if (!m_backFrame) return;
    addChild(m_backFrame);
    LayoutUtil::layoutParentCenter(m_backFrame);

    // If this picture is missing only the question text is lost; the buttons are still made.
    if (engine::Scale9Sprite* content = Utils::createScale9("mission_desc_bg.png", CONTENT_CAPS)) {
        content->setContentSize(CONTENT_SIZE);
        m_backFrame->addChild(content);
        LayoutUtil::layoutParentLeftTop(content, 55.f, -40.f);
        m_questionLabel = engine::LabelBMFont::create(m_questionText, FontConstant::BMFONT_VURUVA_2014, 0.f,
                                                      engine::TextHAlignment::CENTER);
        if (m_questionLabel) {
            m_questionLabel->setColor(QUESTION_COLOR);
            content->addChild(m_questionLabel);
            LayoutUtil::layoutParentCenter(m_questionLabel, 2.f, 0.f);
        }
    }
    initOKButton();
    initCancelButton();
}

ScaleMenuItemSprite* SimpleQuestionDlg::makeButton(engine::SEL_MenuHandler handler, const char* textKey) {
    engine::Scale9Sprite* image = Utils::createScale9("btn_accept_bg.png", BUTTON_CAPS);
    if (!image) return nullptr;
    image->setContentSize(BUTTON_SIZE);
    // One node serves as both images, since this kind of button does not switch images when
    // pressed.
    ScaleMenuItemSprite* button = ScaleMenuItemSprite::create(image, image, this, handler);
    if (!button) return nullptr;
    if (engine::LabelBMFont* label =
            engine::LabelBMFont::create(LocalizedText::get(textKey), FontConstant::BMFONT_VURUVA_2014)) {
        label->setScale(BUTTON_LABEL_SCALE);
        // As a child of the button the label shrinks with it.
        button->addChild(label);
        LayoutUtil::layoutParentCenter(label, 0.f, 2.f);
    }
    return button;
}

void SimpleQuestionDlg::initOKButton() {
    if (!m_backFrame) return;
    // okButtonCallBack is virtual, so a subclass's override is called through this pointer as
    // well.
    m_okButton = makeButton(menu_selector(SimpleQuestionDlg::okButtonCallBack), "text_ok");
    if (!m_okButton) return;
    m_backFrame->addChild(m_okButton);
    LayoutUtil::layoutParentLeftBottom(m_okButton, 90.f, 18.f);
    // Adding the button only displays it; registering is what lets the layer's dispatcher press
    // it.
    registerMenuItem(m_okButton);
}

void SimpleQuestionDlg::initCancelButton() {
    if (!m_backFrame) return;
    m_cancelButton = makeButton(menu_selector(SimpleQuestionDlg::cancelButtonCallBack), "cancel");
    if (!m_cancelButton) return;
    m_backFrame->addChild(m_cancelButton);
    LayoutUtil::layoutParentRightBottom(m_cancelButton, -90.f, 18.f);
    registerMenuItem(m_cancelButton);
}

void SimpleQuestionDlg::okButtonCallBack(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (m_target && m_okMember) (m_target->*m_okMember)();
    // Comes last because it may destroy the dialog.
    removeFromParentAndCleanup(true);
}

// The quit question is recognised by its text alone, so its opener has to pass exactly the
// localized "quit_game" string.
void SimpleQuestionDlg::cancelButtonCallBack(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (m_target && m_cancelMember) (m_target->*m_cancelMember)();
    // The quit question stays up: the hub closes it with its own animation.
    if (m_questionText == LocalizedText::get("quit_game")) return;
    removeFromParentAndCleanup(true);
}

bool SimpleQuestionDlg::onKeyBackClicked() {
    // The callback ignores its sender, so null will do.
    cancelButtonCallBack(nullptr);
    return true;
}
