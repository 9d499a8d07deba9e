#pragma once

#include <memory>
#include <string>

namespace engine {

// Music and sound effects.
//
// One music plays at a time; stopping it keeps its data loaded. Effects play on their own,
// each play returning an id for `stopEffect` (0 when nothing plays). Volumes run from 0 to 1;
// values outside are clamped. Paths are resource names, resolved through FileUtils by the
// backends that read files.
//
// Effects are never paused or resumed: those four calls are refused with a log line and do
// nothing, on every backend.
//
// `getInstance()` is the backend in use: a RecordingAudioEngine until `setBackend` installs
// another (the desktop runner installs the SDL_mixer one).
class AudioEngine {
public:
    static AudioEngine* getInstance();
    // Replaces the backend; null goes back to a new recording backend.
    static void setBackend(std::unique_ptr<AudioEngine> backend);
    // Hands the backend in use to the caller, which may wrap it and install the wrapper; a new
    // recording backend is in use until then.
    static std::unique_ptr<AudioEngine> releaseBackend();

    virtual ~AudioEngine() = default;

    // --- music ----------------------------------------------------------------------------------
    virtual void preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // Playing and not paused.
    virtual bool isMusicPlaying() const = 0;
    void setMusicVolume(float volume);
    float getMusicVolume() const { return m_musicVolume; }

    // --- effects --------------------------------------------------------------------------------
    virtual void preloadEffect(const std::string& path) = 0;
    virtual unsigned int playEffect(const std::string& path, bool loop = false) = 0;
    virtual void stopEffect(unsigned int id) = 0;
    virtual void stopAllEffects() = 0;
    // Stops the effect wherever it plays and frees its data.
    virtual void unloadEffect(const std::string& path) = 0;
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }

    // Refused: log "<name> is not allowed to call!" and do nothing.
    void pauseEffect(unsigned int id);
    void pauseAllEffects();
    void resumeEffect(unsigned int id);
    void resumeAllEffects();

protected:
    // Called with the clamped volume after it was stored.
    virtual void applyMusicVolume(float volume) = 0;
    virtual void applyEffectsVolume(float volume) = 0;

private:
    float m_musicVolume = 1.f;
    float m_effectsVolume = 1.f;
};

}  // namespace engine
