#pragma once

#include "menu/StandInPanel.h"

// The daily tasks popup. A stand-in until its screen is built: the members the hub calls only note the call.
class DailyTasksLayer : public StandInPanel {
public:
    static DailyTasksLayer* create();
    bool init() override;
};
