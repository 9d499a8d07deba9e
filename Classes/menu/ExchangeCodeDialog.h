#pragma once

#include "frame/UILayer.h"

namespace engine {
class MenuItem;
}
class Cmd;
class ZombieTextBox;

// The gift-code dialog: a text field for the code, OK and cancel, over a dark cover that takes
// every touch. OK sends the code as typed; the game server alone decides what it grants, and the
// reply credits that much cash and diamonds (never a negative amount). A reply that opens no
// error box closes the dialog (with a message when the code was refused); a transport failure or
// an error box leaves it open with the code still typed.
class ExchangeCodeDialog : public UILayer {
public:
    static constexpr uint8_t COVER_OPACITY = 100;

    static ExchangeCodeDialog* create();
    bool init() override;

    void okCallback(engine::Ref* sender);
    void cancelCallback(engine::Ref* sender);
    bool onKeyBackClicked() override;
    void exchangeNetworkCallback(Cmd* cmd);

    ZombieTextBox* getTextBox() const { return m_textBox; }
    engine::MenuItem* getOkButton() const { return m_okButton; }
    engine::MenuItem* getCancelButton() const { return m_cancelButton; }

private:
    bool addChildItems();
    engine::MenuItem* addButton(engine::Node* box, const char* captionKey, engine::SEL_MenuHandler handler);
    // The message that the code was refused, over whatever shows the dialog.
    void showFailure();

    // Children.
    ZombieTextBox* m_textBox = nullptr;
    engine::MenuItem* m_okButton = nullptr;
    engine::MenuItem* m_cancelButton = nullptr;
};
