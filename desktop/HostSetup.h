#pragma once

#include <string>

namespace platform {
class DesktopStore;
}

// What the runner sets up before the game starts, in place of the Android activity: the resource
// pack as the search path, the writable directory, the Java side (a DesktopHost filled from the
// game's settings) and the SDL_mixer audio backend.
class HostSetup {
public:
    // <folder of the executable>/../resources
    static std::string resourceDir();
    // A per-user folder (SDL's preference path), made when missing; empty when there is none.
    static std::string defaultDataDir();

    // Headless, SDL's dummy audio driver, so that a machine without a sound card prints no noise
    // of the audio libraries; SDL_AUDIODRIVER, when set, still names the driver. Before any SDL
    // audio starts.
    static void chooseAudioDriver(bool headless);
    // False, with a message, when the pack or the data folder is missing.
    static bool install(const std::string& dataDir, std::string& error);
    // The store of the installed Java side (until uninstall), or null.
    static platform::DesktopStore* store();
    // The Java side and the audio backend go.
    static void uninstall();
};
