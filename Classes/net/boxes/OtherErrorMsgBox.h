#pragma once

#include "net/boxes/UIMessageBox.h"

// Any other error: retry (and Back) send the same commands again; exit ends the game.
class OtherErrorMsgBox : public UIMessageBox {
public:
    static OtherErrorMsgBox* create();

    void initOKButton() override;
    void okCallback(engine::Ref* sender) override;
    virtual void exitCallback(engine::Ref* sender);
};
