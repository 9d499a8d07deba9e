// The game launched through the native entry points as the desktop runner does: a temporary data
// folder behind the desktop host (its preference store among it), the director on the null or the
// offscreen SDL renderer and on a clock that moves a frame at a time. All of it is taken down and
// the folder removed when the launch goes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

class BackgroundLayer;

namespace platform {
class JavaBackend;
}

namespace bench {

struct LaunchOptions {
    // Files put into the data folder before the game or its host sees it.
    std::function<void(const std::string& dataDir)> prepareDataFolder;
    // Preferences written once the host's store is up, before the launch.
    std::function<void()> writeProfile;
    bool offscreen = false;
    int width = 1024;
    int height = 614;
    // Set: the game's random draws are seeded with it before the launch.
    std::optional<long> randomSeed;
    // The cover's preloading and the hub's first moves.
    int framesAfterLaunch = 90;
    // The login bonus the hub offers is closed, then as many frames again.
    bool closeLoginBonus = false;
    int framesAfterLoginBonus = 30;
};

// Options with only the profile and the renderer chosen.
LaunchOptions profileLaunch(std::function<void()> writeProfile, bool offscreen = false);

class GameLaunch {
public:
    explicit GameLaunch(const LaunchOptions& options = {});
    ~GameLaunch();
    GameLaunch(const GameLaunch&) = delete;
    GameLaunch& operator=(const GameLaunch&) = delete;

    // The clock a frame on, then the frame the activity's renderer asks for.
    void frame();
    void frames(int count);
    // The menu scene's hub, or null where it is not the running scene.
    BackgroundLayer* hub() const;

private:
    double m_now = 0.0;
    std::string m_dataDir;
    std::shared_ptr<platform::JavaBackend> m_previousJava;
};

}  // namespace bench
