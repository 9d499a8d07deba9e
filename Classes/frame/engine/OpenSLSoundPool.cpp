/*
 * Holds loaded effects in a map keyed by path hash and lends their bytes to a fixed set of
 * reusable players. createEngine() has to succeed before anything can sound, since it makes the
 * players; preloadEffect() then yields the id that playing and stopping need. Whether a player is
 * busy, and with which effect, is kept in the player itself, while the volume is kept here and set
 * again at each play.
 */
#include "frame/engine/OpenSLSoundPool.h"

#include <cctype>

#include "engine/base/Log.h"

namespace {
constexpr const char* TAG = "OPENSL_ENGINE";
constexpr int MILLIBEL_RANGE = 4000;
}  // namespace

// Unsigned arithmetic lets the product wrap around, and a hash with its top bit set comes back as
// a negative id. For example, "ab" and "AB" both start with 0x41, which becomes 0x41006653 after
// the multiplication and 0x41006611 after the XOR with 0x42. Paths that share a hash share one map
// entry.
int OpenSLSoundPool::effectIdOf(const std::string& path) {
    uint32_t hash = 0;
    for (unsigned char byte : path) {
        hash *= 16777619u;
        hash ^= static_cast<uint32_t>(std::toupper(byte));
    }
    return static_cast<int>(hash);
}

// The product is cut to a whole number before the shift: 1 gives 0, 0.5 gives 2000 - 4000 = -2000,
// and 0 gives -4000. Nothing is clamped here, so the caller keeps the volume in range.
int16_t OpenSLSoundPool::millibelsOf(float volume) {
    return static_cast<int16_t>(static_cast<int>(volume * MILLIBEL_RANGE) - MILLIBEL_RANGE);
}

OpenSLSoundPool::OpenSLSoundPool(OpenSLPlatform& platform) : m_platform(platform) {}

OpenSLSoundPool::~OpenSLSoundPool() {
    // After closeEngine() all four tests are false, so an explicit close is not repeated here.
    if (m_engine || !m_players.empty() || !m_effects.empty() || m_androidLibrary) closeEngine();
}

void OpenSLSoundPool::createEngine(OpenSLPlatform::LibraryHandle library) {
    m_library = library;
    // When only the engine step failed earlier, the asset library is still held and a new call
    // retries just the engine.
    if (!m_androidLibrary) {
        std::string error;
        m_androidLibrary = m_platform.openLibrary(ANDROID_LIBRARY, error);
        if (!m_androidLibrary) {
            engine::log(TAG, "%s", error.c_str());
            return;
        }
    }
    if (m_engine) return;
    if (!m_platform.createEngine(library)) return;
    m_engine = true;
    createBufferQueueAudioPlayer();
}

void OpenSLSoundPool::createBufferQueueAudioPlayer() {
    OpenSLPlatform::PcmFormat format;
    format.bufferCount = 2;
    format.channels = CHANNELS;
    format.sampleRateMilliHz = SAMPLE_RATE_MILLIHZ;
    format.bitsPerSample = BITS_PER_SAMPLE;
    for (int i = 0; i < PLAYER_COUNT; ++i) {
        auto player = std::make_unique<BufferQueue>(m_platform);
        if (!player->createPlayer(format)) {
            engine::log(TAG, "cannot make player %d", i);
            // A player that cannot be made is left out, so the pool may run with fewer than eight
            // and the loops need no test for unusable ones.
            continue;
        }
        m_players.push_back(std::move(player));
    }
}

void OpenSLSoundPool::closeEngine() {
    // Players go first: they may still be reading effect bytes, and they belong to the engine
    // destroyed below.
    m_players.clear();  // each destroys its player
    m_effects.clear();
    if (m_engine) m_platform.destroyEngine();
    m_engine = false;
    if (m_androidLibrary) m_platform.closeLibrary(m_androidLibrary);
    m_androidLibrary = nullptr;
    engine::log(TAG, "engine destory");
}

int OpenSLSoundPool::preloadEffect(const std::string& path) {
    const int id = effectIdOf(path);
    auto it = m_effects.find(id);
    if (it != m_effects.end()) {
        engine::log(TAG, "already loaded, sample size: %d", static_cast<int>(it->second->size()));
        return id;
    }
    std::vector<uint8_t> bytes;
    if (!m_platform.readAsset(path, bytes)) {
        engine::log(TAG, "file not found! Stop preload file: %s", path.c_str());
        return NO_EFFECT;
    }
    if (bytes.empty()) {
        engine::log(TAG, "buf == NULL");
        return NO_EFFECT;
    }
    m_effects[id] = std::make_unique<ResourceBuffer>(std::move(bytes));
    return id;
}

void OpenSLSoundPool::playEffect(int effectId) {
    auto it = m_effects.find(effectId);
    if (it == m_effects.end()) {
        engine::log(TAG, "not loaded: %d", effectId);
        return;
    }
    for (auto& player : m_players) {
        if (player->isBusy()) continue;
        player->take(effectId);
        // A volume set before the players existed was only stored, so it reaches them here.
        m_platform.setVolumeLevel(player->getPlayer(), m_volume);
        // A player halted by stopPlayer() has to be set playing again, or the queued buffer would
        // stay silent.
        if (player->isStopped()) {
            m_platform.setPlayState(player->getPlayer(), OpenSLPlatform::PlayState::PLAYING);
            player->setStopped(false);
        }
        if (!m_platform.enqueue(player->getPlayer(), it->second->data(), it->second->size())) {
            engine::log(TAG, "cannot queue effect %d", effectId);
            // A refused buffer never finishes, so no callback would come to release the player.
            player->free();
        }
        return;
    }
    engine::log(TAG, "no available buffer");
}

void OpenSLSoundPool::stopPlayer(BufferQueue& player) {
    m_platform.setPlayState(player.getPlayer(), OpenSLPlatform::PlayState::STOPPED);
    player.setStopped(true);
    player.free();
}

bool OpenSLSoundPool::stopEffect(int effectId) {
    if (!isLoaded(effectId)) return false;
    for (auto& player : m_players)
        if (player->isBusy() && player->getEffectId() == effectId) stopPlayer(*player);
    return true;
}

void OpenSLSoundPool::stopAllEffects() {
    for (auto& player : m_players)
        if (player->isBusy()) stopPlayer(*player);
}

void OpenSLSoundPool::unloadEffect(const std::string& path) {
    const int id = effectIdOf(path);
    if (!isLoaded(id)) return;
    // The stop has to come before the erase, because stopEffect() returns early for an effect that
    // is not in the map.
    stopEffect(id);
    m_effects.erase(id);
}

void OpenSLSoundPool::setEffectsVolume(float volume) {
    m_volume = millibelsOf(volume);
    for (auto& player : m_players)
        m_platform.setVolumeLevel(player->getPlayer(), m_volume);
}

float OpenSLSoundPool::getEffectsVolume() const {
    // Reverses millibelsOf(): a level of -1000 gives 3000 / 4000 = 0.75.
    return static_cast<float>(m_volume + MILLIBEL_RANGE) / MILLIBEL_RANGE;
}
