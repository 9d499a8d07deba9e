/*
 * Writes one mail and sends it. The typed text runs from the hidden text box through
 * txtChangedCallback into m_text, which feeds both the preview and the send command. The receiver
 * comes from setReceiverInfo, and the content is built on the first onEnter, so the caller has
 * time to set the receiver between create and addChild. The server's answer closes the popup, as
 * do the close button and the back key.
 */
#include "vs/UIComposeMail.h"

#include "engine/base/Create.h"
#include "engine/labels/LabelTTF.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/EditBox.h"
#include "frame/LayoutUtil.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ZombieTextBox.h"
#include "net/CmdSender.h"
#include "vs/MailPopupParts.h"

namespace {
const engine::Rect BODY_CAPS(20.f, 0.f, 46.f, 254.f);
}

UIComposeMail* UIComposeMail::create() {
    return engine::createWithInit<UIComposeMail>();
}

bool UIComposeMail::init() {
    return MailPopupParts::initCover(this);
}

void UIComposeMail::setReceiverInfo(const std::string& name, const std::string& id) {
    m_receiverName = name;
    m_receiverID = id;
    // Before the content is built there is no label, and buildContent picks up the stored name.
    // Afterwards the label has to be changed here.
    if (m_receiverLabel) m_receiverLabel->setString(name);
}

void UIComposeMail::onEnter() {
    UILayer::onEnter();
    if (!m_built) buildContent();
}

void UIComposeMail::buildContent() {
    m_built = true;
    MailPopupParts parts;
    if (!parts.build(this, "receiver", m_receiverName, "send",
                     menu_selector(UIComposeMail::sendButtonCallBack),
                     menu_selector(UIComposeMail::closeButtonCallBack)))
        return;
    // The helper is a local that ends with this method, so the nodes needed later are kept in
    // members.
    m_receiverLabel = parts.name;
    m_sendButton = parts.greenButton;

    m_textBox = ZombieTextBox::create();
    engine::Scale9Sprite* field = Utils::createScale9("viewmail_boy_bg.png", BODY_CAPS);
    engine::Scale9Sprite* back = Utils::createScale9("viewmail_boy_bg.png", BODY_CAPS);
    // Without all three pieces the popup still gets its preview and buttons, but no field to type
    // in.
    if (m_textBox && field && back) {
        m_textBox->setTextEditBg(field);
        m_textBox->setBoxBg(back);
        m_textBox->setEditBoxSize(engine::Size(603.f, 254.f));
        m_textBox->setEditBoxBgSize(engine::Size(603.f, 194.f));
        m_textBox->setMaxLength(MAX_LENGTH);
        m_textBox->createTextBox();
        m_textBox->setColor(engine::Color3B(100, 0, 0));
        m_textBox->setOpacity(100);
        if (engine::EditBox* edit = m_textBox->getEditBox()) edit->setFont("Arial", 24.f);
        m_textBox->setEditBoxText("");
        m_textBox->setEditBoxTextChangedFunc(callfunc_selector(UIComposeMail::txtChangedCallback), this);
        // Hidden: the preview shows the text, but a tap on the field still opens the text entry.
        m_textBox->setVisible(false);
        parts.background->addChild(m_textBox);
        LayoutUtil::layoutParentBottom(m_textBox, 9.f, 114.f);
    }
    m_preview = parts.addBodyText("");
}

void UIComposeMail::txtChangedCallback() {
    if (!m_textBox) return;
    m_text = m_textBox->getEditBoxText();
    // The preview is created after the text box, so it may not exist yet when a change is
    // reported.
    if (m_preview) m_preview->setString(m_text);
}

void UIComposeMail::sendButtonCallBack(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    // Sent as typed, empty too: the server judges it.
    SendMailCmd* send = CmdSender::getInstance()->getSendMailCmd(m_receiverID, m_text);
    send->setCallBackParams(this, cmd_selector(UIComposeMail::sendMailCallback));
    CmdSender::getInstance()->sendCommands(1, send);
}

void UIComposeMail::sendMailCallback(Cmd* cmd) {
    // This callback owns the finished command and must delete it. That happens before closeMail,
    // which may free the popup.
    delete cmd;
    closeMail();
}

bool UIComposeMail::onKeyBackClicked() {
    closeButtonCallBack(nullptr);
    return true;
}

void UIComposeMail::closeButtonCallBack(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    closeMail();
}

void UIComposeMail::closeMail() {
    removeFromParentAndCleanup(true);
}
