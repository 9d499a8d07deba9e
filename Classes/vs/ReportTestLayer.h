#pragma once

#include "menu/StandInPanel.h"

// The debug battle settings (only with the debug screens on). A stand-in until its screen is built: the
// members the hub calls only note the call.
class ReportTestLayer : public StandInPanel {
public:
    static ReportTestLayer* create();
    bool init() override;
};
