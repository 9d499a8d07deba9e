// The launch on the hub_profile writer's profile: the game's random draws seeded, and after the
// cover's preloading and the hub's entry the login bonus it offers closed. For programs that link
// the writer.
#pragma once

#include <string>

#include "bench/support/GameLaunch.h"
#include "tools/hubprofile/HubProfile.h"

namespace bench {

inline LaunchOptions hubProfileLaunch(bool offscreen) {
    LaunchOptions launch;
    launch.prepareDataFolder = [](const std::string& dataDir) {
        std::string error;
        hubprofile::HubProfile::write(dataDir, hubprofile::HubProfile::today(), error);
    };
    launch.offscreen = offscreen;
    launch.randomSeed = 7;
    launch.closeLoginBonus = true;
    return launch;
}

}  // namespace bench
