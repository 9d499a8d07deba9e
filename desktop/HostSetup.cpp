/*
 * Prepares the process-wide services the game relies on: file paths, the Java backend and the
 * audio backend. install() checks both folders before it changes any of them, then sets the paths,
 * since the host configuration reads the writable path back from FileUtils. store() looks the host
 * up again through the registered backend, and uninstall() clears the two backends but leaves the
 * paths.
 */
#include "desktop/HostSetup.h"

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/sdl/SdlMixerAudioEngine.h"
#include "engine/files/FileUtils.h"
#include "frame/Settings.h"
#include "net/platform/ActivityNatives.h"
#include "platform/JavaBackend.h"
#include "platform/desktop/DesktopHost.h"

std::string HostSetup::resourceDir() {
    char* base = SDL_GetBasePath();
    // SDL's base path ends with a separator, so "/opt/game/bin/" becomes
    // "/opt/game/bin/../resources" and, normalised, "/opt/game/resources". Without a base path the
    // folder is taken relative to the working directory.
    const std::string dir = base ? std::string(base) + "../resources" : std::string("resources");
    SDL_free(base);
    return std::filesystem::path(dir).lexically_normal().string();
}

std::string HostSetup::defaultDataDir() {
    char* path = SDL_GetPrefPath("varnholde", "brindlecaskorn");
    const std::string dir = path ? path : "";
    SDL_free(path);
    return dir;
}

void HostSetup::chooseAudioDriver(bool headless) {
    // At default priority the environment variable wins over the hint.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_DEFAULT);
}

bool HostSetup::install(const std::string& dataDir, std::string& error) {
    const std::string resources = resourceDir();
    if (!std::filesystem::is_directory(resources)) {
        error = "no resource pack at " + resources + " (build the runner's target to make it)";
        return false;
    }
    std::error_code failed;
    // The error code only keeps this call from throwing; the check below decides. It also catches
    // an empty dataDir, which defaultDataDir returns when SDL has no path.
    std::filesystem::create_directories(dataDir, failed);
    if (!std::filesystem::is_directory(dataDir)) {
        error = "cannot make the data folder " + dataDir;
        return false;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({resources});
    files->setWritablePath(dataDir);

    const Settings* settings = Settings::getInstance();
    platform::DesktopHostConfig host;
    host.writablePath = files->getWritablePath();
    // Each setting falls back to the value the configuration was built with, so a missing key
    // changes nothing.
    host.versionCode = settings->getInt(Settings::DESKTOP_VERSION_CODE, host.versionCode);
    host.deviceModel = settings->getString(Settings::DESKTOP_DEVICE_MODEL, host.deviceModel);
    host.sdkInt = settings->getInt(Settings::DESKTOP_SDK_INT, host.sdkInt);
    host.country = settings->getString(Settings::DESKTOP_COUNTRY, host.country);
    host.osVersion = settings->getString(Settings::DESKTOP_OS_VERSION, host.osVersion);
    host.locale = settings->getString(Settings::DESKTOP_LOCALE, host.locale);
    host.versionName = settings->getString(Settings::DESKTOP_VERSION_NAME, host.versionName);
    host.purchaseResult = settings->getString(Settings::DESKTOP_PURCHASE_RESULT, host.purchaseResult);
    // The store's answers reach the game as the activity's purchase natives would hand them on.
    host.purchaseCallbacks.nativeOnBuy = [](const std::string& productId) {
        ActivityNatives::onBuy(productId);
    };
    host.purchaseCallbacks.nativeCancelBuy = [](const std::string& productId) {
        ActivityNatives::cancelBuy(productId);
    };
    platform::setJavaBackend(std::make_shared<platform::DesktopHost>(host));

    engine::AudioEngine::setBackend(std::make_unique<engine::SdlMixerAudioEngine>());
    return true;
}

platform::DesktopStore* HostSetup::store() {
    // Null when no backend is set or when it is not a DesktopHost. The pointer returned is into
    // the host, which the registered backend keeps alive after this local reference goes.
    auto host = std::dynamic_pointer_cast<platform::DesktopHost>(platform::getJavaBackend());
    return host ? &host->store() : nullptr;
}

void HostSetup::uninstall() {
    engine::AudioEngine::setBackend(nullptr);
    platform::setJavaBackend(nullptr);
}
