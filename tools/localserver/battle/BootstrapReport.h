#pragma once

#include <string>

namespace localserver {

// The opponent the local battle server offers when it has no stored report that fits: a player
// with the handgun who looks around, shoots now and then, reloads, is worn down by the zombies and
// dies after a minute. The same level and scene always give the same report.
class BootstrapReport {
public:
    static constexpr int BATTLE_SECONDS = 60;
    static constexpr const char* DEVICE_ID = "localserver-sparring";
    static constexpr const char* NAME = "Spar";

    // The report's inflated bytes: the header, then the stamps as the recorder makes them.
    static std::string make(int level, int scene);
};

}  // namespace localserver
