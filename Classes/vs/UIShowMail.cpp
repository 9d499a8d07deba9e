/*
 * Shows one mail and leads to the composer for a reply. setMail or setAdminMail must come before
 * the first onEnter, because the content is built once from the stored copy and is not refreshed
 * later. Replying closes this popup and opens a UIComposeMail on the hub in its place.
 */
#include "vs/UIShowMail.h"

#include "engine/base/Create.h"
#include "engine/labels/LabelTTF.h"
#include "frame/LayoutUtil.h"
#include "frame/SoundPlayer.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuText.h"
#include "vs/MailPopupParts.h"
#include "vs/UIComposeMail.h"

UIShowMail* UIShowMail::create() {
    return engine::createWithInit<UIShowMail>();
}

bool UIShowMail::init() {
    return MailPopupParts::initCover(this);
}

void UIShowMail::setMail(const MailInfo& mail) {
    m_mail = mail;
    m_admin = false;
}

void UIShowMail::setAdminMail(const AdminMailInfo& mail) {
    // Starting from an empty record clears the sender fields a previous setMail may have left,
    // since only four fields are filled below.
    m_mail = MailInfo();
    m_mail.mid = mail.mid;
    m_mail.content = mail.content;
    m_mail.when = mail.when;
    m_mail.read = mail.read;
    m_admin = true;
}

void UIShowMail::onEnter() {
    UILayer::onEnter();
    if (!m_built) buildContent();
}

void UIShowMail::buildContent() {
    m_built = true;
    MailPopupParts parts;
    // An administrator's mail has no sender to answer: it says who wrote it and offers no reply.
    const std::string sender = m_admin ? MenuText::get("admin") : m_mail.senderName;
    if (!parts.build(this, "sender", sender, m_admin ? "" : "reply",
                     menu_selector(UIShowMail::replyButtonCallBack),
                     menu_selector(UIShowMail::closeButtonCallBack)))
        return;
    m_replyButton = parts.greenButton;
    m_closeButton = parts.backButton;
    m_senderLabel = parts.name;
    m_textLabel = parts.addBodyText(m_mail.content);
}

bool UIShowMail::onKeyBackClicked() {
    closeButtonCallBack(nullptr);
    return true;
}

void UIShowMail::closeButtonCallBack(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    closeMail();
}

void UIShowMail::closeMail() {
    removeFromParentAndCleanup(true);
}

void UIShowMail::replyButtonCallBack(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    BackgroundLayer* hub = BackgroundLayer::s_instance;
    // closeMail may free this popup and m_mail with it, so the mail is copied first and only
    // locals are used from there on. With no hub the popup still closes, but no composer opens.
    const MailInfo mail = m_mail;
    closeMail();
    if (!hub) return;
    UIComposeMail* composer = UIComposeMail::create();
    if (!composer) return;
    composer->setReceiverInfo(mail.senderName, mail.sender);
    hub->addChild(composer, 30);
    LayoutUtil::layoutParentCenter(composer);
}
