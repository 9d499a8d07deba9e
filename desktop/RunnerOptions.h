#pragma once

#include <cstdint>
#include <string>

// The runner's command line:
//   brindlecaskorn [--size WxH] [--headless] [--script FILE] [--data-dir DIR] [--no-local-server]
//                  [--seed N] [--start-time T] [--loose] [--no-bootstrap] [--help]
struct RunnerOptions {
    static constexpr int DEFAULT_WIDTH = 1024;
    static constexpr int DEFAULT_HEIGHT = 614;
    static constexpr int MAX_SIDE = 8192;

    int width = DEFAULT_WIDTH;  // the frame size, in pixels
    int height = DEFAULT_HEIGHT;
    bool headless = false;    // draw offscreen, with no window; needs a script
    std::string scriptPath;   // steps to run; empty for none
    std::string dataDir;      // the writable directory; empty for the per-user one
    bool localServer = true;  // start the local game server on the settings' address
    bool seeded = false;      // --seed given: the random streams repeat
    int64_t seed = 0;
    bool startTimeGiven = false;  // --start-time given: the wall clock starts there
    int64_t startTime = 0;        // unix seconds
    // The local battle server: a report of the level in any scene when none of the scene is
    // stored, and a generated opponent when nothing fits.
    bool looseMatch = false;
    bool bootstrap = true;
    bool help = false;

    // False, with a message naming the argument, when the command line is wrong.
    static bool parse(int argc, const char* const* argv, RunnerOptions& out, std::string& error);
    static std::string usage(const std::string& program);
};
