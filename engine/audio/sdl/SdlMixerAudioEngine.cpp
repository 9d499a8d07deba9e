/*
 * Plays music and effects through SDL_mixer, opening the device on the first preload or play.
 * Those calls go through ensureOpen, then through a loader that caches by resolved path, and only
 * then reach the mixer. The other calls do nothing while the device is closed. Effects are tracked
 * in m_channelIds, whose index is the mixer channel, so stopping by id is a search of that table.
 */
#include "engine/audio/sdl/SdlMixerAudioEngine.h"

#include <SDL.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

namespace {
constexpr const char* TAG = "AudioEngine";
constexpr int FREQUENCY = 44100;
constexpr int CHUNK_SIZE = 1024;

// Rounds to the nearest mixer step: with a MIX_MAX_VOLUME of 128, 0.5 gives 64 and 0.3 gives 38.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}
std::string resolve(const std::string& path) {
    return FileUtils::getInstance()->fullPathForFilename(path);
}
}  // namespace

SdlMixerAudioEngine::~SdlMixerAudioEngine() {
    // Playback is halted before the data it reads is freed, and the data is freed before the
    // device closes. Nothing can be loaded unless the device opened, so a closed engine has
    // nothing to free here.
    if (m_open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [path, chunk] : m_chunks)
            Mix_FreeChunk(chunk);
        for (auto& [path, music] : m_music)
            Mix_FreeMusic(music);
        Mix_CloseAudio();
        Mix_Quit();
    }
    // Outside the block above because the subsystem may have been started even though opening the
    // device then failed.
    if (m_ownsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Both outcomes are remembered, so a failed device is neither retried nor logged again.
bool SdlMixerAudioEngine::ensureOpen() {
    if (m_open) return true;
    if (m_openFailed) return false;
    // Audio that was already running is left to its owner; only a subsystem started here is shut
    // down by the destructor.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log(TAG, "cannot start SDL audio, playing no sound: %s", SDL_GetError());
            m_openFailed = true;
            return false;
        }
        m_ownsAudioSubsystem = true;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(FREQUENCY, MIX_DEFAULT_FORMAT, 2, CHUNK_SIZE) != 0) {
        log(TAG, "cannot open the audio device, playing no sound: %s", Mix_GetError());
        // Undoes Mix_Init here, since the destructor skips Mix_Quit when m_open is false.
        Mix_Quit();
        m_openFailed = true;
        return false;
    }
    // Sized by the number of channels the mixer really allocated, which may differ from the number
    // asked for.
    m_channelIds.assign(static_cast<size_t>(Mix_AllocateChannels(CHANNELS)), 0);
    // Must be set before the two calls below, which do nothing while it is false. They bring in
    // volumes that were set before the device opened.
    m_open = true;
    applyMusicVolume(getMusicVolume());
    applyEffectsVolume(getEffectsVolume());
    return true;
}

// --- music -----------------------------------------------------------------------------------------

Mix_Music* SdlMixerAudioEngine::loadMusic(const std::string& path) {
    // The resolved path is the key, so two names for the same file share one loaded copy.
    const std::string full = resolve(path);
    if (auto it = m_music.find(full); it != m_music.end()) return it->second;
    if (m_unloadable.count(full)) return nullptr;
    Mix_Music* music = Mix_LoadMUS(full.c_str());
    if (!music) {
        log(TAG, "cannot load music %s: %s", path.c_str(), Mix_GetError());
        m_unloadable.insert(full);
        return nullptr;
    }
    m_music[full] = music;
    return music;
}

void SdlMixerAudioEngine::preloadMusic(const std::string& path) {
    if (ensureOpen()) loadMusic(path);
}

void SdlMixerAudioEngine::playMusic(const std::string& path, bool loop) {
    if (!ensureOpen()) return;
    Mix_Music* music = loadMusic(path);
    if (!music) return;
    // Mixer loops: -1 for ever, 1 plays once.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0)
        log(TAG, "cannot play music %s: %s", path.c_str(), Mix_GetError());
}

void SdlMixerAudioEngine::stopMusic() {
    if (m_open) Mix_HaltMusic();
}

void SdlMixerAudioEngine::pauseMusic() {
    if (m_open) Mix_PauseMusic();
}

void SdlMixerAudioEngine::resumeMusic() {
    if (m_open) Mix_ResumeMusic();
}

bool SdlMixerAudioEngine::isMusicPlaying() const {
    return m_open && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlMixerAudioEngine::applyMusicVolume(float volume) {
    if (m_open) Mix_VolumeMusic(mixerVolume(volume));
}

// --- effects ---------------------------------------------------------------------------------------

Mix_Chunk* SdlMixerAudioEngine::loadChunk(const std::string& path) {
    const std::string full = resolve(path);
    if (auto it = m_chunks.find(full); it != m_chunks.end()) return it->second;
    if (m_unloadable.count(full)) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(full.c_str());
    if (!chunk) {
        log(TAG, "cannot load sound effect %s: %s", path.c_str(), Mix_GetError());
        m_unloadable.insert(full);
        return nullptr;
    }
    m_chunks[full] = chunk;
    return chunk;
}

void SdlMixerAudioEngine::preloadEffect(const std::string& path) {
    if (ensureOpen()) loadChunk(path);
}

unsigned int SdlMixerAudioEngine::playEffect(const std::string& path, bool loop) {
    if (!ensureOpen()) return 0;
    Mix_Chunk* chunk = loadChunk(path);
    if (!chunk) return 0;
    // Channel -1 asks for any free channel. The loop count here is the number of repeats after the
    // first play, so 0 plays once and -1 repeats for ever.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || static_cast<size_t>(channel) >= m_channelIds.size()) {
        // A channel without a slot in the table could not be stopped by id, so it is halted and
        // reported as not played.
        if (channel >= 0) Mix_HaltChannel(channel);
        return 0;  // every channel busy
    }
    const unsigned int id = m_nextEffectId++;
    // After wrapping round, the counter skips 0, which means that nothing was played.
    if (m_nextEffectId == 0) m_nextEffectId = 1;
    // Overwriting the slot retires the id of the effect that used this channel before.
    m_channelIds[static_cast<size_t>(channel)] = id;
    return id;
}

int SdlMixerAudioEngine::channelOf(unsigned int id) const {
    // Empty slots hold 0, so searching for it would match an idle channel.
    if (id == 0) return -1;
    for (size_t channel = 0; channel < m_channelIds.size(); ++channel)
        if (m_channelIds[channel] == id) return static_cast<int>(channel);
    return -1;
}

bool SdlMixerAudioEngine::isEffectPlaying(unsigned int id) const {
    const int channel = channelOf(id);
    // An effect that ends by itself leaves its id in the table, so the mixer is asked as well.
    return channel >= 0 && Mix_Playing(channel);
}

void SdlMixerAudioEngine::stopEffect(unsigned int id) {
    const int channel = channelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    m_channelIds[static_cast<size_t>(channel)] = 0;
}

void SdlMixerAudioEngine::stopAllEffects() {
    if (!m_open) return;
    Mix_HaltChannel(-1);
    m_channelIds.assign(m_channelIds.size(), 0);
}

void SdlMixerAudioEngine::unloadEffect(const std::string& path) {
    const std::string full = resolve(path);
    // Forgets an earlier failure, so the next play or preload tries the file again.
    m_unloadable.erase(full);
    auto it = m_chunks.find(full);
    if (it == m_chunks.end()) return;
    for (size_t channel = 0; channel < m_channelIds.size(); ++channel) {
        // Every channel holding this chunk must be halted and its id cleared before the chunk is
        // freed below.
        if (Mix_GetChunk(static_cast<int>(channel)) == it->second) {
            Mix_HaltChannel(static_cast<int>(channel));
            m_channelIds[channel] = 0;
        }
    }
    Mix_FreeChunk(it->second);
    m_chunks.erase(it);
}

void SdlMixerAudioEngine::applyEffectsVolume(float volume) {
    if (m_open) Mix_Volume(-1, mixerVolume(volume));
}

}  // namespace engine
