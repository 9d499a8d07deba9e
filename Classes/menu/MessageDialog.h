#pragma once

#include <string>

#include "frame/UILayer.h"

class MenuButton;

// A one-text dialog with an OK button over a dark cover. It claims every touch, so nothing below
// can be pressed while it is up; OK and the Back key close it.
class MessageDialog : public UILayer {
public:
    static constexpr float TEXT_SIZE = 22.f;
    static constexpr float TEXT_WIDTH = 440.f;
    static constexpr const char* PANEL = "attribute_bg.png";

    static MessageDialog* create(const std::string& text);

    bool onKeyBackClicked() override;
    void close();

    MenuButton* getOkButton() const { return m_okButton; }

private:
    bool initWithText(const std::string& text);

    MenuButton* m_okButton = nullptr;  // a child
};
