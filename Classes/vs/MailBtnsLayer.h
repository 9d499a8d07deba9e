#pragma once

#include "menu/StandInPanel.h"

// The mail panel. A stand-in until its screen is built: the members the hub calls only note the call.
class MailBtnsLayer : public StandInPanel {
public:
    static MailBtnsLayer* create();
    bool init() override;
};
