#pragma once

#include "net/boxes/UIMessageBox.h"

// The server is under maintenance: OK (and Back) end the game.
class ServerMaintainMsgBox : public UIMessageBox {
public:
    static ServerMaintainMsgBox* create();

    void okCallback(engine::Ref* sender) override;
};
