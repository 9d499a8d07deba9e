#pragma once

#include <cstdint>
#include <functional>

#include "frame/Random.h"

// The battle's seeded random streams. A VS battle must bring on exactly the zombies of the
// recorded battle it is fought beside, so every draw that shapes a battle comes from here, and
// the seeds go into the battle report.
class RandomManager {
public:
    // The two seeds of a battle that is not a VS battle.
    struct Seeds {
        int64_t missionZombie = 0;
        int64_t boss = 0;
    };
    // Gives the seeds in place of the clock, so a run can be repeated; an empty source restores
    // the clock. Setting one reseeds the streams at once, as at program load, so the draws made
    // before the first battle (the world map's missions) follow it too.
    using SeedSource = std::function<Seeds()>;
    static void setSeedSource(SeedSource source);

    // Seeds the streams for a new battle: from the report's seeds in a VS battle, else from the
    // seed source or the clock. The three streams all start from the low 48 bits of the
    // mission-zombie seed, so the remote position stream replays the opponent's own position
    // stream.
    static void initRandom(bool isVSGame);
    // The same for the battle being set up (GameData::isVSGame()).
    static void initRandom();

    static int32_t getMissionZombieNextInt(int32_t n) { return _missionZombieRandom.nextInt(n); }
    static float getMissionZombieNextFloat() { return _missionZombieRandom.nextFloat(); }
    static bool missionZombieRandomHit(float p) { return _missionZombieRandom.hit(p); }
    // The replayed opponent's stream when `remote`, else the player's own.
    static float getPositionNextFloat(bool remote) {
        return remote ? _remotePositionZombieRandom.nextFloat() : _positionZombieRandom.nextFloat();
    }

    static int64_t getMissionZombieSeed() { return _missionZombieSeed; }
    static int64_t getBossSeed() { return _bossSeed; }

    // Wall-clock milliseconds (seconds x 1000 + microseconds / 1000) of the engine's time of day.
    static int64_t getCurrentTimeMS();

    // The seeds of a downloaded battle report, read by the next VS battle's initRandom.
    static int64_t s_missionZombieSeedInReport;
    static int64_t s_bossSeedInReport;

private:
    // The seed source's seeds, or two readings of the clock.
    static Seeds nextSeeds();
    // Seeds the three streams from the mission-zombie seed.
    static void seedStreams();

    static SeedSource s_seedSource;
    static int64_t _missionZombieSeed;
    static int64_t _bossSeed;
    static Random _missionZombieRandom;
    static Random _positionZombieRandom;
    static Random _remotePositionZombieRandom;
};
