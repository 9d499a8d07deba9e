#pragma once

#include "frame/UILayer.h"
#include "net/rows/AdminMailInfo.h"
#include "net/rows/MailInfo.h"

namespace engine {
class LabelTTF;
class MenuItem;
}  // namespace engine

// The popup that shows one mail: its sender and its text, with a reply button that opens the
// composer addressed to the sender. It keeps a copy of the mail, so later changes to the mail
// caches do not reach it. An administrator's mail names the sender "admin" and has no reply.
class UIShowMail : public UILayer {
public:
    static UIShowMail* create();
    bool init() override;
    void onEnter() override;
    bool onKeyBackClicked() override;

    void setMail(const MailInfo& mail);
    void setAdminMail(const AdminMailInfo& mail);
    const MailInfo& getMail() const { return m_mail; }
    bool isAdminMail() const { return m_admin; }

    void closeButtonCallBack(engine::Ref* sender);
    void replyButtonCallBack(engine::Ref* sender);

    engine::MenuItem* getReplyButton() const { return m_replyButton; }
    engine::MenuItem* getCloseButton() const { return m_closeButton; }
    engine::LabelTTF* getSenderLabel() const { return m_senderLabel; }
    engine::LabelTTF* getTextLabel() const { return m_textLabel; }

private:
    void buildContent();
    void closeMail();

    MailInfo m_mail;
    bool m_admin = false;
    bool m_built = false;
    // Children of this popup's tree.
    engine::MenuItem* m_replyButton = nullptr;
    engine::MenuItem* m_closeButton = nullptr;
    engine::LabelTTF* m_senderLabel = nullptr;
    engine::LabelTTF* m_textLabel = nullptr;
};
