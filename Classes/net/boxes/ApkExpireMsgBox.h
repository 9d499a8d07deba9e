#pragma once

#include "net/boxes/UIMessageBox.h"

// The package is out of date: its one button (and Back) start the download of the new package from
// GameConstants::s_newApkUrl and end the game.
class ApkExpireMsgBox : public UIMessageBox {
public:
    static ApkExpireMsgBox* create();

    void initOKButton() override;
    void okCallback(engine::Ref* sender) override;
};
