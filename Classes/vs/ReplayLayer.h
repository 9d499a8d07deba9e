#pragma once

#include "frame/Layer.h"

// The opponent's small window in a VS battle. For now empty and without size, so it takes no
// touch; the opponent's bars and gun come with the replay.
class ReplayLayer : public Layer {
public:
    static ReplayLayer* create();

    bool init() override;
    // The window's own bars and gun.
    void createBattleUI() {}
    // The end of the opponent's replay.
    void gameOver() {}
};
