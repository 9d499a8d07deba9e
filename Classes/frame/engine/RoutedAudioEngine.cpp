/*
 * Stands in front of the audio backend and diverts some effects to a second engine. The device
 * model decides once, in the constructor, whether that engine is used at all; after that, routed()
 * decides by path for preloading, playing and unloading. Stopping has only an id to go by, so it
 * cannot use routed() and asks the engines in turn.
 */
#include "frame/engine/RoutedAudioEngine.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "frame/engine/OpenSLEffectEngine.h"
#include "net/platform/DeviceJni.h"

void RoutedAudioEngine::install() {
    // Without this test a second call would wrap the wrapper. The old backend is released into the
    // new object before that object takes its place.
    if (dynamic_cast<RoutedAudioEngine*>(engine::AudioEngine::getInstance())) return;
    auto routedEngine = std::make_unique<RoutedAudioEngine>(
        engine::AudioEngine::releaseBackend(), getDeviceModelJNI(), &OpenSLEffectEngine::sharedEngine);
    engine::AudioEngine::setBackend(std::move(routedEngine));
}

// Only the first 8 characters are compared: "GT-I9100G" matches, while the shorter "GT-I910" does
// not.
bool RoutedAudioEngine::isOpenSLModel(const std::string& deviceModel) {
    return deviceModel.compare(0, std::char_traits<char>::length(OPENSL_MODEL_PREFIX), OPENSL_MODEL_PREFIX) ==
           0;
}

RoutedAudioEngine::RoutedAudioEngine(std::unique_ptr<engine::AudioEngine> backend,
                                     const std::string& deviceModel, OpenSLSource openSL)
    : m_backend(std::move(backend)), m_openSL(std::move(openSL)) {
    engine::log(TAG, "%s", deviceModel.c_str());
    // The member is tested because the parameter has been moved from. An empty source keeps
    // m_useOpenSL false, so wherever that flag is true m_openSL can be called.
    if (isOpenSLModel(deviceModel) && m_openSL) {
        engine::log(TAG, "i9100 model\nSwitch to OpenSLES");
        m_useOpenSL = true;
    }
}

RoutedAudioEngine::~RoutedAudioEngine() {
    if (m_useOpenSL) m_openSL()->end();
}

// The length test comes first, since for a path shorter than the suffix the subtraction would wrap
// around and compare() would throw. Case counts: "a.wav" is routed, "a.WAV" is not.
bool RoutedAudioEngine::routed(const std::string& path) const {
    const std::size_t suffix = std::char_traits<char>::length(OPENSL_SUFFIX);
    return m_useOpenSL && path.size() >= suffix &&
           path.compare(path.size() - suffix, suffix, OPENSL_SUFFIX) == 0;
}

void RoutedAudioEngine::preloadMusic(const std::string& path) {
    m_backend->preloadMusic(path);
}

void RoutedAudioEngine::playMusic(const std::string& path, bool loop) {
    m_backend->playMusic(path, loop);
}

void RoutedAudioEngine::stopMusic() {
    m_backend->stopMusic();
}

void RoutedAudioEngine::pauseMusic() {
    m_backend->pauseMusic();
}

void RoutedAudioEngine::resumeMusic() {
    m_backend->resumeMusic();
}

bool RoutedAudioEngine::isMusicPlaying() const {
    return m_backend->isMusicPlaying();
}

void RoutedAudioEngine::preloadEffect(const std::string& path) {
    if (routed(path))
        m_openSL()->preloadEffect(path);
    else
        m_backend->preloadEffect(path);
}

unsigned int RoutedAudioEngine::playEffect(const std::string& path, bool loop) {
    // Ids can be negative hashes; the cast to unsigned is undone by the cast back in stopEffect().
    if (routed(path)) return static_cast<unsigned int>(m_openSL()->playEffect(path));
    return m_backend->playEffect(path, loop);
}

void RoutedAudioEngine::stopEffect(unsigned int id) {
    if (m_useOpenSL && m_openSL()->stopEffect(static_cast<int>(id))) return;
    m_backend->stopEffect(id);
}

void RoutedAudioEngine::stopAllEffects() {
    if (m_useOpenSL) m_openSL()->stopAllEffects();
    m_backend->stopAllEffects();
}

void RoutedAudioEngine::unloadEffect(const std::string& path) {
    if (routed(path))
        m_openSL()->unloadEffect(path);
    else
        m_backend->unloadEffect(path);
}

void RoutedAudioEngine::applyMusicVolume(float volume) {
    m_backend->setMusicVolume(volume);
}

void RoutedAudioEngine::applyEffectsVolume(float volume) {
    // The clamp keeps the level within the pool's range: a volume of 2 would otherwise become
    // +4000 millibels. The backend gets the value as it came.
    if (m_useOpenSL) m_openSL()->setEffectsVolume(std::clamp(volume, 0.f, 1.f));
    m_backend->setEffectsVolume(volume);
}
