#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace engine {

// One call made to a RecordingAudioEngine, with the arguments that call has.
struct AudioCall {
    AudioCall(std::string method_, std::string path_ = {}, bool loop_ = false, unsigned int id_ = 0,
              float volume_ = 0.f)
        : method(std::move(method_)), path(std::move(path_)), loop(loop_), id(id_), volume(volume_) {}

    std::string method;
    std::string path;
    bool loop = false;
    unsigned int id = 0;  // the effect id given, or returned by playEffect
    float volume = 0.f;   // the clamped volume of a volume setter

    bool operator==(const AudioCall& o) const {
        return method == o.method && path == o.path && loop == o.loop && id == o.id && volume == o.volume;
    }
    bool operator!=(const AudioCall& o) const { return !(*this == o); }
};

std::ostream& operator<<(std::ostream& out, const AudioCall& call);

// Plays nothing and records every call in order, for tests and headless runs. Effect ids count
// up from 1; music counts as playing from `playMusic` until it is stopped or paused.
class RecordingAudioEngine : public AudioEngine {
public:
    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return m_musicPlaying && !m_musicPaused; }

    void preloadEffect(const std::string& path) override;
    unsigned int playEffect(const std::string& path, bool loop = false) override;
    void stopEffect(unsigned int id) override;
    void stopAllEffects() override;
    void unloadEffect(const std::string& path) override;

    const std::vector<AudioCall>& getCalls() const { return m_calls; }
    // The calls of one method, in order.
    std::vector<AudioCall> callsOf(const std::string& method) const;
    void clearCalls() { m_calls.clear(); }
    const std::string& getCurrentMusic() const { return m_music; }

protected:
    void applyMusicVolume(float volume) override;
    void applyEffectsVolume(float volume) override;

private:
    void record(AudioCall call) { m_calls.push_back(std::move(call)); }

    std::vector<AudioCall> m_calls;
    std::string m_music;
    bool m_musicPlaying = false;
    bool m_musicPaused = false;
    unsigned int m_nextEffectId = 1;
};

}  // namespace engine
