/*
 * Holds the seeds and the three streams as static state that exists from program load and is
 * reseeded as a whole. A seeding first settles the two seeds, from the report, the source or the
 * clock, and then restarts the streams, which discards their earlier progress. The boss seed is
 * only stored here and starts no stream.
 */
#include "frame/RandomManager.h"

#include "data/GameData.h"
#include "engine/base/TimeOfDay.h"

namespace {
constexpr int64_t LOW_48_BITS = (int64_t{1} << 48) - 1;
}  // namespace

int64_t RandomManager::getCurrentTimeMS() {
    return engine::getTimeOfDayMillis();
}

RandomManager::SeedSource RandomManager::s_seedSource;
int64_t RandomManager::s_missionZombieSeedInReport = 0;
int64_t RandomManager::s_bossSeedInReport = 0;
// Statics in one source file are initialized in order of definition, so the seeds must stay above
// the streams built from them.
int64_t RandomManager::_missionZombieSeed = RandomManager::getCurrentTimeMS();
int64_t RandomManager::_bossSeed = RandomManager::getCurrentTimeMS();
Random RandomManager::_missionZombieRandom(RandomManager::_missionZombieSeed& LOW_48_BITS);
Random RandomManager::_positionZombieRandom(RandomManager::_missionZombieSeed& LOW_48_BITS);
Random RandomManager::_remotePositionZombieRandom(RandomManager::_missionZombieSeed& LOW_48_BITS);

void RandomManager::initRandom() {
    initRandom(GameData::isVSGame());
}

void RandomManager::setSeedSource(SeedSource source) {
    s_seedSource = std::move(source);
    // The new source is called once right here, so one that hands out a sequence has already spent
    // its first pair before the first battle.
    const Seeds seeds = nextSeeds();
    _missionZombieSeed = seeds.missionZombie;
    _bossSeed = seeds.boss;
    seedStreams();
}

RandomManager::Seeds RandomManager::nextSeeds() {
    if (s_seedSource) return s_seedSource();
    Seeds seeds;
    seeds.missionZombie = getCurrentTimeMS();
    seeds.boss = getCurrentTimeMS();
    return seeds;
}

void RandomManager::seedStreams() {
    const int64_t seed = _missionZombieSeed & LOW_48_BITS;
    _missionZombieRandom.setSeed(seed);
    _positionZombieRandom.setSeed(seed);
    _remotePositionZombieRandom.setSeed(seed);
}

void RandomManager::initRandom(bool isVSGame) {
    if (isVSGame) {
        // The report's seeds must be in place before this call; until they are set, both are 0.
        _missionZombieSeed = s_missionZombieSeedInReport;
        _bossSeed = s_bossSeedInReport;
    } else {
        const Seeds seeds = nextSeeds();
        _missionZombieSeed = seeds.missionZombie;
        _bossSeed = seeds.boss;
    }
    seedStreams();
}
