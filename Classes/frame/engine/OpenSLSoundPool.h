#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/engine/BufferQueue.h"
#include "frame/engine/OpenSLPlatform.h"
#include "frame/engine/ResourceBuffer.h"

// Plays preloaded effects on eight OpenSL ES buffer-queue players (stereo 16-bit PCM at 44.1 kHz):
// a play takes the first free player and queues the effect's whole file; with all eight busy it
// plays nothing. Effects are known by a case-insensitive hash of their path.
//
// Volumes are kept in millibels: 0 at full volume down to -4000 at none.
class OpenSLSoundPool {
public:
    static constexpr int PLAYER_COUNT = 8;
    static constexpr int CHANNELS = 2;
    static constexpr uint32_t SAMPLE_RATE_MILLIHZ = 44100000;
    static constexpr int BITS_PER_SAMPLE = 16;
    static constexpr int NO_EFFECT = BufferQueue::NO_EFFECT;
    static constexpr const char* ANDROID_LIBRARY = "libandroid.so";

    // hash = hash x 16777619, then XOR the upper-case byte, for each byte from 0.
    static int effectIdOf(const std::string& path);
    // From a volume of 0..1.
    static int16_t millibelsOf(float volume);

    explicit OpenSLSoundPool(OpenSLPlatform& platform);
    virtual ~OpenSLSoundPool();
    OpenSLSoundPool(const OpenSLSoundPool&) = delete;
    OpenSLSoundPool& operator=(const OpenSLSoundPool&) = delete;

    // Keeps the library, opens the asset library, makes the engine and the output mix, then the
    // players. Stops at the first failure (logged); a second call does nothing.
    void createEngine(OpenSLPlatform::LibraryHandle library);
    // The players, appended to those there are.
    virtual void createBufferQueueAudioPlayer();
    // Players, effects, output mix and engine go; logs "engine destory".
    void closeEngine();
    bool hasEngine() const { return m_engine; }

    // The effect's id, reading the file on first use; NO_EFFECT when it has no content or none.
    int preloadEffect(const std::string& path);
    void playEffect(int effectId);
    // False when the effect is not loaded; else every player busy with it stops and is freed.
    bool stopEffect(int effectId);
    void stopAllEffects();
    // Stops the effect and frees its bytes.
    void unloadEffect(const std::string& path);
    void setEffectsVolume(float volume);
    float getEffectsVolume() const;

    bool isLoaded(int effectId) const { return m_effects.count(effectId) != 0; }
    std::size_t getPlayerCount() const { return m_players.size(); }
    const BufferQueue* getPlayerAt(std::size_t i) const {
        return i < m_players.size() ? m_players[i].get() : nullptr;
    }
    int16_t getVolumeLevel() const { return m_volume; }

protected:
    OpenSLPlatform& platform() { return m_platform; }
    std::vector<std::unique_ptr<BufferQueue>>& players() { return m_players; }

private:
    void stopPlayer(BufferQueue& player);

    OpenSLPlatform& m_platform;
    OpenSLPlatform::LibraryHandle m_library = nullptr;
    OpenSLPlatform::LibraryHandle m_androidLibrary = nullptr;
    bool m_engine = false;
    int16_t m_volume = 0;
    std::vector<std::unique_ptr<BufferQueue>> m_players;
    std::map<int, std::unique_ptr<ResourceBuffer>> m_effects;
};
