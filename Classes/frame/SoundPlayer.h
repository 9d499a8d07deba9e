#pragma once

#include <cstdint>

#include "frame/SignalTerminal.h"
#include "frame/SoundID.h"

// Terminal 3 of the signal bus, made and owned by the bus, which schedules its per-frame update
// (priority 0) when the bus is made.
//
// This is the part the bus needs: the playing of sounds by id with replay gaps, the delayed and
// repeated plays that `update` drives, and the battle sounds it starts on its own signals are
// added with the rest of the sound module.
class SoundPlayer : public SignalTerminal {
public:
    SoundPlayer() = default;

    // Starts a sound by id; true when the play was accepted.
    static bool play(SoundID id, int count = 1, int64_t delayMs = 0);

    void update(float dt) override;
    void onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) override;
};
