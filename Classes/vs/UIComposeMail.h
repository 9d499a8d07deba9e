#pragma once

#include <string>

#include "frame/UILayer.h"

namespace engine {
class LabelTTF;
class MenuItem;
}  // namespace engine
class Cmd;
class ZombieTextBox;

// The popup that writes one mail of at most MAX_LENGTH characters to one player and sends it
// with "sendMail". The text box is hidden but takes the taps on its field, which open the text
// entry; the preview shows whatever was typed.
class UIComposeMail : public UILayer {
public:
    static constexpr int MAX_LENGTH = 115;

    static UIComposeMail* create();
    bool init() override;
    void onEnter() override;
    bool onKeyBackClicked() override;

    void setReceiverInfo(const std::string& name, const std::string& id);
    const std::string& getReceiverName() const { return m_receiverName; }
    const std::string& getReceiverID() const { return m_receiverID; }
    const std::string& getTypedText() const { return m_text; }

    void txtChangedCallback();
    void sendButtonCallBack(engine::Ref* sender);
    void sendMailCallback(Cmd* cmd);
    void closeButtonCallBack(engine::Ref* sender);

    ZombieTextBox* getTextBox() const { return m_textBox; }
    engine::LabelTTF* getPreview() const { return m_preview; }
    engine::LabelTTF* getReceiverLabel() const { return m_receiverLabel; }
    engine::MenuItem* getSendButton() const { return m_sendButton; }

private:
    void buildContent();
    void closeMail();

    std::string m_receiverName;
    std::string m_receiverID;
    std::string m_text;
    bool m_built = false;
    // Children of this popup's tree.
    ZombieTextBox* m_textBox = nullptr;
    engine::LabelTTF* m_preview = nullptr;
    engine::LabelTTF* m_receiverLabel = nullptr;
    engine::MenuItem* m_sendButton = nullptr;
};
