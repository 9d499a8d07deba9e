#pragma once

#include <memory>
#include <string>

#include "frame/engine/OpenSLPlatform.h"
#include "frame/engine/OpenSLSoundPool.h"

// The owner of the OpenSL ES effect pool and of the opened OpenSL ES library. Every effect call
// first makes sure the pool exists: the library is opened on demand, and when that fails the
// loader's error is logged and the call goes on without a pool (it plays and stops nothing).
class OpenSLEffectEngine {
public:
    static constexpr const char* LIBRARY = "libOpenSLES.so";

    // The process's engine over the platform's own library, made on first use.
    static OpenSLEffectEngine* sharedEngine();

    explicit OpenSLEffectEngine(std::unique_ptr<OpenSLPlatform> platform);
    ~OpenSLEffectEngine();
    OpenSLEffectEngine(const OpenSLEffectEngine&) = delete;
    OpenSLEffectEngine& operator=(const OpenSLEffectEngine&) = delete;

    // Closes the pool's engine, deletes the pool and closes the library.
    void end();

    float getEffectsVolume();
    void setEffectsVolume(float volume);
    // Preloads, then plays; the effect id, or NO_EFFECT. The pool never loops.
    int playEffect(const std::string& path, bool loop = false);
    // False when nothing was stopped because the effect is not loaded (or there is no pool).
    bool stopEffect(int effectId);
    void stopAllEffects();
    int preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);

    // Null while the library cannot be opened.
    OpenSLSoundPool* getPool();

private:
    bool ensurePool();

    std::unique_ptr<OpenSLPlatform> m_platform;
    OpenSLPlatform::LibraryHandle m_library = nullptr;
    std::unique_ptr<OpenSLSoundPool> m_pool;
};
