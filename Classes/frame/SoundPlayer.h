#pragma once

#include <cstdint>

#include "frame/SignalTerminal.h"
#include "frame/SoundID.h"

// Terminal 3 of the signal bus, made and owned by the bus, which schedules its per-frame update
// (priority 0) when the bus is made.
//
// This is the part the bus and the profile need: the id table with its replay gaps and the calls
// by id. Playing itself (the gaps, delayed and repeated plays driven by `update`, the audio
// engine) and the battle sounds it starts on its own signals are added with the rest of the
// sound module.
class SoundPlayer : public SignalTerminal {
public:
    static constexpr int SOUND_COUNT = 63;
    // Minimum replay gap per id in milliseconds.
    static const int64_t SOUND_LEN[SOUND_COUNT];

    SoundPlayer() = default;

    // Starts `count` plays of the sound, the first after `delayMs`; true when accepted.
    static bool play(SoundID id, int count = 1, int64_t delayMs = 0);
    // Drops the pending plays of an effect; a music id stops the music when it is the one playing.
    static void cancel(SoundID id);
    // Starts the music played last again.
    static void repalyBGMusic();
    static void stopBGMusic();

    void update(float dt) override;
    void onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) override;
};
