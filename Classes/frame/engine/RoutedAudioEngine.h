#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"

class OpenSLEffectEngine;

// The engine's audio engine as the game extends it. On the GT-I9100 family (a device model that
// begins with "GT-I9100") effects whose names end in ".wav" go to the OpenSL ES effect engine:
// playing (without looping), preloading and unloading them; stopping one effect asks OpenSL ES
// first and the backend only when OpenSL ES stopped nothing; stopping all effects and the effects
// volume (clamped to 0..1) go to both. Everything else, music included, goes to the backend.
class RoutedAudioEngine : public engine::AudioEngine {
public:
    static constexpr const char* TAG = "Device Model";
    static constexpr const char* OPENSL_MODEL_PREFIX = "GT-I9100";
    static constexpr const char* OPENSL_SUFFIX = ".wav";

    using OpenSLSource = std::function<OpenSLEffectEngine*()>;

    // Wraps the backend in use, unless it is a RoutedAudioEngine already, reading the device model
    // from the Java side. The shared OpenSL ES effect engine serves the routed effects.
    static void install();
    // Whether a model takes the OpenSL ES route.
    static bool isOpenSLModel(const std::string& deviceModel);

    // Logs the model and, when it takes the OpenSL ES route, "i9100 model\nSwitch to OpenSLES".
    RoutedAudioEngine(std::unique_ptr<engine::AudioEngine> backend, const std::string& deviceModel,
                      OpenSLSource openSL);
    // Ends the OpenSL ES engine when it was used.
    ~RoutedAudioEngine() override;

    bool usesOpenSL() const { return m_useOpenSL; }
    engine::AudioEngine* getBackend() const { return m_backend.get(); }

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;

    void preloadEffect(const std::string& path) override;
    unsigned int playEffect(const std::string& path, bool loop = false) override;
    void stopEffect(unsigned int id) override;
    void stopAllEffects() override;
    void unloadEffect(const std::string& path) override;

protected:
    void applyMusicVolume(float volume) override;
    void applyEffectsVolume(float volume) override;

private:
    bool routed(const std::string& path) const;

    std::unique_ptr<engine::AudioEngine> m_backend;
    bool m_useOpenSL = false;
    OpenSLSource m_openSL;
};
