#include "desktop/RunnerOptions.h"

#include <cstdlib>

namespace {

bool parsePositive(const std::string& text, int& out) {
    if (text.empty() || text.size() > 5) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::atoi(text.c_str());
    return out > 0 && out <= RunnerOptions::MAX_SIDE;
}

bool parseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return parsePositive(text.substr(0, x), width) && parsePositive(text.substr(x + 1), height);
}

// A decimal seed of at most 18 digits, so seed + 1 still fits.
bool parseSeed(const std::string& text, int64_t& out) {
    if (text.empty() || text.size() > 18) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::strtoll(text.c_str(), nullptr, 10);
    return true;
}

}  // namespace

bool RunnerOptions::parse(int argc, const char* const* argv, RunnerOptions& out, std::string& error) {
    out = RunnerOptions();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--no-local-server") {
            out.localServer = false;
        } else if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--size") {
            if (!value(text)) return false;
            if (!parseSize(text, out.width, out.height)) {
                error = "--size wants WIDTHxHEIGHT in pixels (1 to " + std::to_string(MAX_SIDE) +
                        "), not \"" + text + "\"";
                return false;
            }
        } else if (arg == "--script") {
            if (!value(out.scriptPath)) return false;
        } else if (arg == "--data-dir") {
            if (!value(out.dataDir)) return false;
            if (out.dataDir.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
        } else if (arg == "--seed") {
            if (!value(text)) return false;
            if (!parseSeed(text, out.seed)) {
                error = "--seed wants a whole number of 0 or more (at most 18 digits), not \"" + text + "\"";
                return false;
            }
            out.seeded = true;
        } else {
            error = "unknown argument \"" + arg + "\"";
            return false;
        }
    }
    if (out.headless && out.scriptPath.empty() && !out.help) {
        error = "--headless needs --script: without a window nothing else would end the run";
        return false;
    }
    return true;
}

std::string RunnerOptions::usage(const std::string& program) {
    return "usage: " + program +
           " [--size WxH] [--headless] [--script FILE] [--data-dir DIR] [--no-local-server]\n"
           "       [--seed N]\n"
           "  --size WxH      frame size in pixels (default 1024x614)\n"
           "  --headless      draw offscreen, without a window (needs --script)\n"
           "  --script FILE   run the steps of FILE (wait N, tap X Y, hold X Y N,\n"
           "                  drag X1 Y1 X2 Y2 N, back, shot FILE.png, quit); a headless run ends\n"
           "                  after the last step\n"
           "  --data-dir DIR  the game's private files (default: a per-user folder)\n"
           "  --no-local-server  do not start the local game server: the settings' game-server\n"
           "                  addresses are used as they are\n"
           "  --seed N        seeds every random draw from N; headless, the wall clock also starts\n"
           "                  at a fixed moment and moves 1/60 s a frame, so a run repeats\n";
}
