/*
 * Keeps the one backend in use and does the volume handling that all backends share. An empty slot
 * is filled with a new recording backend, so getInstance does not return null. The volume setters
 * clamp and store a value, then hand it to the backend's apply hook.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/recording/RecordingAudioEngine.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
std::unique_ptr<AudioEngine>& backend() {
    static std::unique_ptr<AudioEngine> s_backend;
    return s_backend;
}

void refuse(const char* name) {
    log("Device Model", "%s is not allowed to call!", name);
}

// NaN is tested first because std::clamp would pass it through; it becomes 0, while 1.5 becomes 1
// and -2 becomes 0.
float clampVolume(float volume) {
    return std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f);
}
}  // namespace

AudioEngine* AudioEngine::getInstance() {
    if (!backend()) backend() = std::make_unique<RecordingAudioEngine>();
    return backend().get();
}

void AudioEngine::setBackend(std::unique_ptr<AudioEngine> engine) {
    backend() = engine ? std::move(engine) : std::make_unique<RecordingAudioEngine>();
}

std::unique_ptr<AudioEngine> AudioEngine::releaseBackend() {
    // Fills an empty slot first, so the caller never receives null.
    getInstance();
    std::unique_ptr<AudioEngine> current = std::move(backend());
    backend() = std::make_unique<RecordingAudioEngine>();
    return current;
}

void AudioEngine::setMusicVolume(float volume) {
    m_musicVolume = clampVolume(volume);
    applyMusicVolume(m_musicVolume);
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
    applyEffectsVolume(m_effectsVolume);
}

void AudioEngine::pauseEffect(unsigned int) {
    refuse("pauseEffect");
}
void AudioEngine::pauseAllEffects() {
    refuse("pauseAllEffects");
}
void AudioEngine::resumeEffect(unsigned int) {
    refuse("resumeEffect");
}
void AudioEngine::resumeAllEffects() {
    refuse("resumeAllEffects");
}

}  // namespace engine
