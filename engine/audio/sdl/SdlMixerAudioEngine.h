#pragma once

#include <SDL_mixer.h>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace engine {

// Plays through SDL_mixer. The audio device opens at the first call that needs it (a device that
// cannot be opened is logged once and everything stays silent). Music streams through Mix_Music,
// effects are Mix_Chunk samples kept loaded by resolved path and played on free mixer channels;
// an effect id names the channel it was given until that channel plays something else. A file
// that cannot be loaded is logged once, with its name; playing it returns 0.
class SdlMixerAudioEngine : public AudioEngine {
public:
    static constexpr int CHANNELS = 16;

    SdlMixerAudioEngine() = default;
    ~SdlMixerAudioEngine() override;
    SdlMixerAudioEngine(const SdlMixerAudioEngine&) = delete;
    SdlMixerAudioEngine& operator=(const SdlMixerAudioEngine&) = delete;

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

    // Whether the effect of this id still plays.
    bool isEffectPlaying(unsigned int id) const;
    bool isOpen() const { return m_open; }

protected:
    void applyMusicVolume(float volume) override;
    void applyEffectsVolume(float volume) override;

private:
    bool ensureOpen();
    Mix_Music* loadMusic(const std::string& path);
    Mix_Chunk* loadChunk(const std::string& path);
    int channelOf(unsigned int id) const;

    bool m_open = false;
    bool m_openFailed = false;
    bool m_ownsAudioSubsystem = false;
    std::unordered_map<std::string, Mix_Music*> m_music;   // by resolved path
    std::unordered_map<std::string, Mix_Chunk*> m_chunks;  // by resolved path
    std::unordered_set<std::string> m_unloadable;          // resolved paths that failed to load
    std::vector<unsigned int> m_channelIds;                // the effect id on each channel, 0 for none
    unsigned int m_nextEffectId = 1;
};

}  // namespace engine
