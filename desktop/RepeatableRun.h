#pragma once

#include <cstdint>
#include <functional>

// What makes a run repeat: the same script, seeds, start time and empty data folder give the same
// frames. Every lrand48 draw of the game and the battle seeds come from a seed, and the engine's
// time of day (the one wall clock: calendar, energy, gun cooling, offers, battle times, the clock
// seeds) starts at a fixed instant and follows the runner's frame clock.
class RepeatableRun {
public:
    // 2024-06-15 12:00:00 UTC: the same calendar year in every time zone.
    static constexpr int64_t FIXED_START = 1718452800;

    // lrand48 is seeded with N; every battle outside VS gets the mission-zombie seed N and the
    // boss seed N + 1.
    static void seed(int64_t seed);
    // lrand48 from the time of day in seconds, and the battle streams seeded anew from the clock,
    // so that without --seed a run on a fixed clock still repeats.
    static void seedFromClock();
    // The time of day reads `start` (unix seconds) plus the seconds of the given clock, which any
    // thread may call.
    static void startClock(int64_t start, std::function<double()> elapsedSeconds);
    // The system clock and clock seeds again.
    static void restore();
};
