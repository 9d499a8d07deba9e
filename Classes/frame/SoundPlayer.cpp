#include "frame/SoundPlayer.h"

void SoundPlayer::update(float) {}

void SoundPlayer::onSignal(TERMINAL, SIGNAL, engine::Ref*) {}

bool SoundPlayer::play(SoundID, int, int64_t) {
    return false;
}
