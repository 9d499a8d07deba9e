#pragma once

#include "frame/SignalTerminal.h"

// Terminal 2 of the signal bus: the player's hit points. For now only what the battle state needs
// to make one per battle.
class Shooter : public SignalTerminal {
public:
    static Shooter* create();
    void onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) override;
};
