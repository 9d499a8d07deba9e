#pragma once

#include "net/boxes/UIMessageBox.h"

// The session is no longer valid: OK (and Back) end the game.
class SessionInvalidMsgBox : public UIMessageBox {
public:
    static SessionInvalidMsgBox* create();

    void okCallback(engine::Ref* sender) override;
};
