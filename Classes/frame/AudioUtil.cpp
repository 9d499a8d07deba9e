#include "frame/AudioUtil.h"

#include "data/Player.h"
#include "engine/audio/AudioEngine.h"

namespace {
engine::AudioEngine* audio() {
    return engine::AudioEngine::getInstance();
}
}  // namespace

void AudioUtil::playMusic(const std::string& path, bool loop) {
    if (!Player::isMusicEnabled()) return;
    audio()->setMusicVolume(MUSIC_VOLUME);
    audio()->playMusic(path, loop);
}

unsigned int AudioUtil::playSound(const std::string& path) {
    if (!Player::isSoundEnabled()) return 0;
    audio()->setEffectsVolume(EFFECTS_VOLUME);
    return audio()->playEffect(path, false);
}

void AudioUtil::stopBgm() {
    audio()->stopMusic();
}

void AudioUtil::stopAll() {
    audio()->stopMusic();
    audio()->stopAllEffects();
}

void AudioUtil::stopAllEffects() {
    audio()->stopAllEffects();
}

void AudioUtil::pauseBgm() {
    audio()->pauseMusic();
}

void AudioUtil::resumeBgm() {
    if (Player::isMusicEnabled()) audio()->resumeMusic();
}

void AudioUtil::preLoadSound(const std::string& path) {
    audio()->preloadEffect(path);
}

void AudioUtil::unloadSound(const std::string& path) {
    audio()->unloadEffect(path);
}

void AudioUtil::preLoadMusic(const std::string& path) {
    audio()->preloadMusic(path);
}
