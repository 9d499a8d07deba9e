#include "desktop/RepeatableRun.h"

#include "data/WallClock.h"
#include "frame/RandomManager.h"
#include "frame/Utils.h"

void RepeatableRun::seed(int64_t seed) {
    Utils::seedRandom(static_cast<long>(seed));
    RandomManager::setSeedSource([seed] { return RandomManager::Seeds{seed, seed + 1}; });
}

void RepeatableRun::fixWallClock(std::function<double()> frameSeconds) {
    WallClock::setSource([frameSeconds = std::move(frameSeconds)] {
        return FIXED_START + static_cast<int64_t>(frameSeconds());
    });
}

void RepeatableRun::restore() {
    WallClock::setSource(nullptr);
    RandomManager::setSeedSource(nullptr);
}
