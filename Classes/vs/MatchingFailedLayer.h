#pragma once

#include "menu/StandInPanel.h"

// The matching-failed box. A stand-in until its screen is built: the members the hub calls only note the
// call.
class MatchingFailedLayer : public StandInPanel {
public:
    static MatchingFailedLayer* create();
    bool init() override;

    void setNoOpponent();
};
