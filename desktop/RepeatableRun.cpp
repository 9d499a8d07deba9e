/*
 * Swaps the global random and time sources for repeatable ones, or back; a later call replaces
 * what an earlier one set.
 */
#include "desktop/RepeatableRun.h"

#include <cmath>

#include "engine/base/TimeOfDay.h"
#include "frame/RandomManager.h"
#include "frame/Utils.h"

void RepeatableRun::seed(int64_t seed) {
    Utils::seedRandom(static_cast<long>(seed));
    RandomManager::setSeedSource([seed] { return RandomManager::Seeds{seed, seed + 1}; });
}

void RepeatableRun::seedFromClock() {
    // Read at once, so startClock has to come first for a repeatable seed.
    Utils::seedRandom(static_cast<long>(engine::getTimeOfDay().seconds));
    RandomManager::setSeedSource(nullptr);
}

void RepeatableRun::startClock(int64_t start, std::function<double()> elapsedSeconds) {
    // In microseconds: start 100 and 0.5 s elapsed give 100500000.
    engine::setTimeOfDaySource([start, elapsed = std::move(elapsedSeconds)] {
        return start * 1000000 + std::llround(elapsed() * 1000000.0);
    });
}

void RepeatableRun::restore() {
    engine::setTimeOfDaySource(nullptr);
    RandomManager::setSeedSource(nullptr);
}
