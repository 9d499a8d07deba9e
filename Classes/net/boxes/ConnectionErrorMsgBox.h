#pragma once

#include "net/boxes/UIMessageBox.h"

// The batch found no usable answer (no network, a connection failure, bad parameters): retry (and Back) send
// the same commands again; cancel drops them without their callbacks and disarms the final callback.
class ConnectionErrorMsgBox : public UIMessageBox {
public:
    static ConnectionErrorMsgBox* create();

    void initOKButton() override;
    void okCallback(engine::Ref* sender) override;
    void cancelCallback(engine::Ref* sender);
};
