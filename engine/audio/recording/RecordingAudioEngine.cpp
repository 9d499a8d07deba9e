/*
 * Appends an AudioCall to one list for each engine call and plays nothing. Beside the list it
 * keeps just enough state to answer isMusicPlaying and hand out effect ids. A call is recorded
 * even when it changes no state.
 */
#include "engine/audio/recording/RecordingAudioEngine.h"

namespace engine {

std::ostream& operator<<(std::ostream& out, const AudioCall& call) {
    out << call.method << "(";
    // Only the path is left out when empty: stopEffect(3) prints as stopEffect(loop=0, id=3,
    // volume=0).
    if (!call.path.empty()) out << "\"" << call.path << "\", ";
    return out << "loop=" << call.loop << ", id=" << call.id << ", volume=" << call.volume << ")";
}

void RecordingAudioEngine::preloadMusic(const std::string& path) {
    record({"preloadMusic", path});
}

void RecordingAudioEngine::playMusic(const std::string& path, bool loop) {
    m_music = path;
    m_musicPlaying = true;
    m_musicPaused = false;
    record({"playMusic", path, loop});
}

void RecordingAudioEngine::stopMusic() {
    // m_music is kept, so getCurrentMusic still names the last track played.
    m_musicPlaying = false;
    m_musicPaused = false;
    record({"stopMusic"});
}

void RecordingAudioEngine::pauseMusic() {
    // Pausing with no music playing leaves the flag clear.
    if (m_musicPlaying) m_musicPaused = true;
    record({"pauseMusic"});
}

void RecordingAudioEngine::resumeMusic() {
    m_musicPaused = false;
    record({"resumeMusic"});
}

void RecordingAudioEngine::preloadEffect(const std::string& path) {
    record({"preloadEffect", path});
}

unsigned int RecordingAudioEngine::playEffect(const std::string& path, bool loop) {
    const unsigned int id = m_nextEffectId++;
    record({"playEffect", path, loop, id});
    return id;
}

void RecordingAudioEngine::stopEffect(unsigned int id) {
    record({"stopEffect", "", false, id});
}

void RecordingAudioEngine::stopAllEffects() {
    record({"stopAllEffects"});
}

void RecordingAudioEngine::unloadEffect(const std::string& path) {
    record({"unloadEffect", path});
}

void RecordingAudioEngine::applyMusicVolume(float volume) {
    // Recorded under the public setter's name with the clamped value, so setMusicVolume(2) is
    // listed with volume 1.
    record({"setMusicVolume", "", false, 0, volume});
}

void RecordingAudioEngine::applyEffectsVolume(float volume) {
    record({"setEffectsVolume", "", false, 0, volume});
}

std::vector<AudioCall> RecordingAudioEngine::callsOf(const std::string& method) const {
    std::vector<AudioCall> result;
    for (const auto& call : m_calls)
        if (call.method == method) result.push_back(call);
    return result;
}

}  // namespace engine
