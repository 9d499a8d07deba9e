#pragma once

#include "menu/StandInPanel.h"

// The update notice (nothing opens it; the Back key ends the game over it). A stand-in until its screen is
// built: the members the hub calls only note the call.
class UpdateLayer : public StandInPanel {
public:
    static UpdateLayer* create();
    bool init() override;
};
