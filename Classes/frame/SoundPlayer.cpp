#include "frame/SoundPlayer.h"

void SoundPlayer::update(float) {}

void SoundPlayer::onSignal(TERMINAL, SIGNAL, engine::Ref*) {}
