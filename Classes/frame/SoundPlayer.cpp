#include "frame/SoundPlayer.h"

const int64_t SoundPlayer::SOUND_LEN[SOUND_COUNT] = {
    200, 100,  1,    0,    0,    0,    0,   1,   1,   800,  // 0-9
    550, 1,    1,    1,    1,    1,    1,   1,   1,   1,    // 10-19
    1,   300,  300,  300,  300,  300,  300, 600, 600, 600,  // 20-29
    600, 4000, 4000, 4000, 4000, 4000, 1,   1,   50,  1,    // 30-39
    1,   1,    300,  300,  300,  3500, 900, 300, 300, 300,  // 40-49
    300, 300,  300,  300,  300,  300,  300,                 // 50-56: the count voices end here
    1,   1,    1,    1,    1,    1,                         // 57-62: music
};

bool SoundPlayer::play(SoundID id, int, int64_t) {
    return id >= 0 && id < SOUND_COUNT;
}

void SoundPlayer::cancel(SoundID) {}

void SoundPlayer::repalyBGMusic() {}

void SoundPlayer::stopBGMusic() {}

void SoundPlayer::update(float) {}

void SoundPlayer::onSignal(TERMINAL, SIGNAL, engine::Ref*) {}
