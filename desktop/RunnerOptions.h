#pragma once

#include <cstdint>
#include <string>

// The runner's command line:
//   brindlecaskorn [--size WxH] [--headless] [--script FILE] [--data-dir DIR] [--no-local-server]
//                  [--seed N] [--help]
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
    bool seeded = false;      // --seed given: the random streams (and, headless, the wall clock) repeat
    int64_t seed = 0;
    bool help = false;

    // False, with a message naming the argument, when the command line is wrong.
    static bool parse(int argc, const char* const* argv, RunnerOptions& out, std::string& error);
    static std::string usage(const std::string& program);
};
