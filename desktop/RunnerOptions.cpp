/*
 * Turns the command line into a RunnerOptions, going through the arguments in order and stopping
 * at the first wrong one with a message. The helpers check the length and the digits of a number
 * before converting it, so the conversion cannot overflow. Seed and start time each have a flag
 * beside them, because 0 is a valid value for both. Rules that join several options are checked
 * after the loop, so the order of the arguments doesn't matter there.
 */
#include "desktop/RunnerOptions.h"

#include <filesystem>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// Five digits at most keep atoi within int. "0800" gives 800; "0", "-5" and "9000" are refused.
// `out` is already overwritten when the range check fails, so it means nothing after false.
bool parsePositive(const std::string& text, int& out) {
    if (text.empty() || text.size() > 5) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::atoi(text.c_str());
    return out > 0 && out <= RunnerOptions::MAX_SIDE;
}

bool parseSize(const std::string& text, int& width, int& height) {
    // Splits at the first 'x': "800x600x2" leaves "600x2" for the height, which the digit check
    // refuses, and "x600" leaves an empty width.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return parsePositive(text.substr(0, x), width) && parsePositive(text.substr(x + 1), height);
}

// A decimal seed of at most 18 digits, so seed + 1 still fits.
bool parseSeed(const std::string& text, int64_t& out) {
    if (text.empty() || text.size() > 18) return false;
    // Digits only, so a sign is refused and a seed is never negative.
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::strtoll(text.c_str(), nullptr, 10);
    return true;
}

// Unix seconds (at most 12 digits), or a UTC instant written YYYY-MM-DDTHH:MM:SSZ.
bool parseStartTime(const std::string& text, int64_t& out) {
    // Digits alone are always read as seconds: "20240615" is a moment in August 1970, not a date
    // in 2024.
    if (!text.empty() && text.size() <= 12 && text.find_first_not_of("0123456789") == std::string::npos) {
        out = std::strtoll(text.c_str(), nullptr, 10);
        return true;
    }
    std::tm t{};
    char zone = 0;
    char rest = 0;
    // Exactly seven fields have to match: six numbers and the zone letter. A text cut short gives
    // fewer, and anything after the zone lands in `rest` and makes eight. The widths are upper
    // limits, so "2024-6-5T1:2:3Z" is accepted too.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%c", &t.tm_year, &t.tm_mon, &t.tm_mday,
                    &t.tm_hour, &t.tm_min, &t.tm_sec, &zone, &rest) != 7 ||
        zone != 'Z')
        return false;
    if (t.tm_year < 1970 || t.tm_mon < 1 || t.tm_mon > 12 || t.tm_mday < 1 || t.tm_mday > 31 ||
        t.tm_hour > 23 || t.tm_min > 59 || t.tm_sec > 59)
        return false;
    // Kept aside because timegm rewrites `t` in place.
    const int day = t.tm_mday;
    // std::tm counts years from 1900 and months from 0, so June 2024 becomes 124 and 5.
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    // Reads `t` as UTC whatever the machine's time zone, so the same text gives the same start
    // everywhere.
    const std::time_t seconds = timegm(&t);
    // timegm moves 31 April to 1 May: such a date is refused.
    if (seconds < 0 || t.tm_mday != day) return false;
    out = static_cast<int64_t>(seconds);
    return true;
}

}  // namespace

bool RunnerOptions::parse(int argc, const char* const* argv, RunnerOptions& out, std::string& error) {
    // Starts from the defaults, so nothing of an earlier parse stays. After a failure `out` holds
    // the options read up to the wrong one.
    out = RunnerOptions();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument, whatever it looks like, and moves `i` past it: "--script
        // --headless" names a script file "--headless". An option given twice keeps its last
        // value.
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
            // Parsing goes on after this, so a wrong argument beside --help is still an error.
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
            // An empty dataDir stands for the per-user folder, so an empty value could not be told
            // from a missing option.
            if (out.dataDir.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
            // The game names its private files by full path (a relative one would be looked up
            // among the resources); a folder given relative to here is meant from here.
            out.dataDir = std::filesystem::absolute(out.dataDir).lexically_normal().string();
        } else if (arg == "--seed") {
            if (!value(text)) return false;
            if (!parseSeed(text, out.seed)) {
                error = "--seed wants a whole number of 0 or more (at most 18 digits), not \"" + text + "\"";
                return false;
            }
            out.seeded = true;
        } else if (arg == "--start-time") {
            if (!value(text)) return false;
            if (!parseStartTime(text, out.startTime)) {
                error = "--start-time wants unix seconds or YYYY-MM-DDTHH:MM:SSZ, not \"" + text + "\"";
                return false;
            }
            out.startTimeGiven = true;
        } else if (arg == "--loose") {
            out.looseMatch = true;
        } else if (arg == "--no-bootstrap") {
            out.bootstrap = false;
        } else {
            error = "unknown argument \"" + arg + "\"";
            return false;
        }
    }
    // An empty --script value counts as no script here. Help is let through, as it needs no run.
    if (out.headless && out.scriptPath.empty() && !out.help) {
        error = "--headless needs --script: without a window nothing else would end the run";
        return false;
    }
    return true;
}

std::string RunnerOptions::usage(const std::string& program) {
    // The default size and start time are spelled out in this text, so a change of DEFAULT_WIDTH,
    // DEFAULT_HEIGHT or the fixed start has to be made here too.
    return "usage: " + program +
           " [--size WxH] [--headless] [--script FILE] [--data-dir DIR] [--no-local-server]\n"
           "       [--seed N] [--start-time T] [--loose] [--no-bootstrap]\n"
           "  --size WxH      frame size in pixels (default 1024x614)\n"
           "  --headless      draw offscreen, without a window (needs --script)\n"
           "  --script FILE   run the steps of FILE (wait N, tap X Y, hold X Y N,\n"
           "                  drag X1 Y1 X2 Y2 N, back, shot FILE.png, store complete|cancel,\n"
           "                  quit); a headless run ends after the last step\n"
           "  --data-dir DIR  the game's private files (default: a per-user folder)\n"
           "  --no-local-server  do not start the local game server: the settings' game-server\n"
           "                  addresses are used as they are\n"
           "  --seed N        seeds every random draw from N (headless, without it they are\n"
           "                  seeded from the wall clock, which starts at a fixed moment)\n"
           "  --start-time T  the wall clock starts at T (unix seconds or YYYY-MM-DDTHH:MM:SSZ);\n"
           "                  headless it moves 1/60 s a frame from T (default\n"
           "                  2024-06-15T12:00:00Z), so a run repeats\n"
           "  --loose         the local battle server offers a report of the level from another\n"
           "                  scene when it has none of the scene\n"
           "  --no-bootstrap  the local battle server offers no generated opponent when nothing\n"
           "                  fits (the game then finds no opponent)\n";
}
