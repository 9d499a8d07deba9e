#pragma once

#include "frame/Layer.h"

// Covers the screen while a game-server batch is in flight. While it is in the scene it is the
// network dispatcher's waiting pane.
class WaitingPane : public Layer {
public:
    static WaitingPane* create();

    void onEnter() override;
    void onExit() override;
    bool onKeyBackClicked() override { return true; }
};
