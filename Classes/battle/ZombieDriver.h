#pragma once

#include "frame/SignalTerminal.h"

// Terminal 1 of the signal bus: the battle's live zombies. For now only what the battle state
// needs to make one per battle.
class ZombieDriver : public SignalTerminal {
public:
    static ZombieDriver* create();
    void onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) override;
};
