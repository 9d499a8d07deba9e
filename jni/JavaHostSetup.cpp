/*
 * Replaces the engine's folders, renderer and sound device with those for a Java host. The two
 * folders are asked of EngineHelper through the typed Java calls, and each step stands alone, so
 * one that yields nothing does not stop the next.
 */
#include "jni/JavaHostSetup.h"

#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/sdl/SdlMixerAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/render/sdl/SdlOffscreenRenderer.h"
#include "platform/JavaCall.h"
#include "platform/jni/JniBackend.h"

namespace {
constexpr const char* TAG = "JavaHostSetup";

// The fallback is the empty string, so a method that was not found and an empty answer look the
// same to prepare().
std::string askPath(const char* method) {
    return platform::callStaticString(JavaHostSetup::ENGINE_HELPER_CLASS_NAME, method,
                                      JavaHostSetup::PATH_METHOD_SIGNATURE, {}, "");
}
}  // namespace

void JavaHostSetup::prepare(int width, int height) {
    // With any other backend the host has made its own settings, and the steps below would
    // overwrite them.
    if (!std::dynamic_pointer_cast<platform::JniBackend>(platform::getJavaBackend())) return;

    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string resources = askPath(GET_RESOURCE_PATH_METHOD_NAME);
    if (!resources.empty()) files->setSearchPaths({resources});
    const std::string writable = askPath(GET_WRITABLE_PATH_METHOD_NAME);
    if (!writable.empty()) files->setWritablePath(writable);

    // A failed surface is not fatal: the director keeps the renderer it had and the sound device
    // is still set.
    if (auto surface = engine::SdlOffscreenRenderer::create(width, height))
        engine::Director::getInstance()->setRenderer(std::move(surface));
    else
        engine::log(TAG, "no surface of %dx%d: nothing is drawn", width, height);
    engine::AudioEngine::setBackend(std::make_unique<engine::SdlMixerAudioEngine>());
}
