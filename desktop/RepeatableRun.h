#pragma once

#include <cstdint>
#include <functional>

// What --seed sets before the launch, so that the same script, seed and empty data folder give
// the same frames: every lrand48 draw of the game and the battle seeds, and, headless, a wall
// clock that starts at a fixed moment and follows the runner's frame clock.
class RepeatableRun {
public:
    // 2024-06-15 12:00:00 UTC: the same calendar year in every time zone.
    static constexpr int64_t FIXED_START = 1718452800;

    // lrand48 is seeded with N; every battle outside VS gets the mission-zombie seed N and the
    // boss seed N + 1.
    static void seed(int64_t seed);
    // The wall clock reads FIXED_START plus the whole seconds of the frame clock.
    static void fixWallClock(std::function<double()> frameSeconds);
    // The system clock and clock seeds again.
    static void restore();
};
