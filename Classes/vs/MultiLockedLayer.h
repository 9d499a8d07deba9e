#pragma once

#include <string>

#include "net/boxes/UIMessageBox.h"

// The box that says VS battles are locked or that the server cannot be reached; OK and the Back
// key close it through the hub.
class MultiLockedLayer : public UIMessageBox {
public:
    static MultiLockedLayer* create();
    // The hub gives the text when it makes the box.
    static MultiLockedLayer* create(const std::string& text);

    void okCallback(engine::Ref* sender) override;
    const std::string& getText() const { return m_text; }

private:
    std::string m_text;
};
