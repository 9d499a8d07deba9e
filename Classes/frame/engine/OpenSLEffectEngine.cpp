/*
 * Opens the sound library when a call first needs it and passes effect calls on to a pool built
 * over it. The calls share getPool(), so the first one after end(), even a volume query, opens the
 * library again and starts a new pool at full volume.
 */
#include "frame/engine/OpenSLEffectEngine.h"

#include "engine/base/Log.h"
#include "frame/engine/DlOpenSLPlatform.h"

namespace {
constexpr const char* TAG = "OPENSL_ENGINE";
}  // namespace

OpenSLEffectEngine* OpenSLEffectEngine::sharedEngine() {
    static OpenSLEffectEngine s_engine(std::make_unique<DlOpenSLPlatform>());
    return &s_engine;
}

OpenSLEffectEngine::OpenSLEffectEngine(std::unique_ptr<OpenSLPlatform> platform)
    : m_platform(std::move(platform)) {}

OpenSLEffectEngine::~OpenSLEffectEngine() {
    end();
}

bool OpenSLEffectEngine::ensurePool() {
    if (m_pool) return true;
    // A failed opening leaves m_library null, so the next effect call tries again.
    if (!m_library) {
        std::string error;
        m_library = m_platform->openLibrary(LIBRARY, error);
        if (!m_library) {
            engine::log(TAG, "%s", error.c_str());
            return false;
        }
    }
    m_pool = std::make_unique<OpenSLSoundPool>(*m_platform);
    m_pool->createEngine(m_library);
    return true;
}

OpenSLSoundPool* OpenSLEffectEngine::getPool() {
    return ensurePool() ? m_pool.get() : nullptr;
}

void OpenSLEffectEngine::end() {
    if (m_pool) {
        // The pool goes before the library, because its engine and players were made from that
        // library.
        m_pool->closeEngine();
        m_pool.reset();
    }
    if (m_library) m_platform->closeLibrary(m_library);
    m_library = nullptr;
}

float OpenSLEffectEngine::getEffectsVolume() {
    OpenSLSoundPool* pool = getPool();
    return pool ? pool->getEffectsVolume() : 0.f;
}

void OpenSLEffectEngine::setEffectsVolume(float volume) {
    if (OpenSLSoundPool* pool = getPool()) pool->setEffectsVolume(volume);
}

// The id says that the effect is loaded, not that it sounds: with every player busy, the id is
// returned all the same. Calling preloadEffect() each time costs little once the effect is in the
// pool, as the file is not read again.
int OpenSLEffectEngine::playEffect(const std::string& path, bool) {
    OpenSLSoundPool* pool = getPool();
    if (!pool) return OpenSLSoundPool::NO_EFFECT;
    const int id = pool->preloadEffect(path);
    if (id != OpenSLSoundPool::NO_EFFECT) pool->playEffect(id);
    return id;
}

bool OpenSLEffectEngine::stopEffect(int effectId) {
    OpenSLSoundPool* pool = getPool();
    return pool && pool->stopEffect(effectId);
}

void OpenSLEffectEngine::stopAllEffects() {
    if (OpenSLSoundPool* pool = getPool()) pool->stopAllEffects();
}

int OpenSLEffectEngine::preloadEffect(const std::string& path) {
    OpenSLSoundPool* pool = getPool();
    return pool ? pool->preloadEffect(path) : OpenSLSoundPool::NO_EFFECT;
}

void OpenSLEffectEngine::unloadEffect(const std::string& path) {
    if (OpenSLSoundPool* pool = getPool()) pool->unloadEffect(path);
}
