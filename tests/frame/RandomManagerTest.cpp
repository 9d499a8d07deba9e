/*
 * Checks where the battle's random streams get their seeds, and that equal seeds give equal draws.
 * A VS battle takes its seeds from the report fields; otherwise they come from the clock, or from
 * a seed source set in its place, and initRandom() restarts the streams. All of this is static
 * state that outlives a test, so the tests that change the source or the battle flag put them
 * back.
 */
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "frame/Random.h"
#include "frame/RandomManager.h"

namespace {

TEST(RandomManagerTest, AVsBattleReplaysTheReportsSeedsOnEveryStream) {
    // The getter returns the whole seed, while the stream sees 1234567 alone, because 3 * 2^48
    // lies entirely above the low 48 bits.
    RandomManager::s_missionZombieSeedInReport = (int64_t{3} << 48) + 1234567;  // above 48 bits
    RandomManager::s_bossSeedInReport = -77;
    RandomManager::initRandom(true);
    EXPECT_EQ(RandomManager::getMissionZombieSeed(), (int64_t{3} << 48) + 1234567);
    EXPECT_EQ(RandomManager::getBossSeed(), -77);

    Random expected(1234567);  // the streams start from the low 48 bits
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(RandomManager::getMissionZombieNextInt(100), expected.nextInt(100));
    // The two position streams start alike, so the opponent's zombies replay their places.
    std::vector<float> own, remote;
    // One stream is drawn ten times before the other is touched. If both calls shared a stream,
    // the second list would continue the first instead of repeating it.
    for (int i = 0; i < 10; ++i)
        own.push_back(RandomManager::getPositionNextFloat(false));
    for (int i = 0; i < 10; ++i)
        remote.push_back(RandomManager::getPositionNextFloat(true));
    EXPECT_EQ(own, remote);
    // The first position matches a new generator although ten mission draws came before it, so
    // those draws do not advance the position streams.
    Random position(1234567);
    EXPECT_EQ(own.front(), position.nextFloat());
}

TEST(RandomManagerTest, AMissionSeedsFromTheClock) {
    const int64_t before = RandomManager::getCurrentTimeMS();
    RandomManager::initRandom(false);
    const int64_t after = RandomManager::getCurrentTimeMS();
    // The exact seed cannot be known, so it is enclosed between two clock readings. The mission
    // and boss seeds may be equal when both are taken in the same millisecond.
    EXPECT_GE(RandomManager::getMissionZombieSeed(), before);
    EXPECT_LE(RandomManager::getMissionZombieSeed(), RandomManager::getBossSeed());
    EXPECT_LE(RandomManager::getBossSeed(), after);

    Random expected(RandomManager::getMissionZombieSeed());
    // Both calls draw from the mission stream, so expected has to be drawn from in the same order.
    EXPECT_EQ(RandomManager::getMissionZombieNextFloat(), expected.nextFloat());
    EXPECT_EQ(RandomManager::missionZombieRandomHit(0.5f), expected.hit(0.5f));
}

// Called without an argument, initRandom() takes its choice from the battle flag in GameData. The
// report seed is small, so a seed from the clock can be told from it by being larger.
TEST(RandomManagerTest, TheBattleBeingSetUpTellsWhetherToReplayTheReportsSeeds) {
    RandomManager::s_missionZombieSeedInReport = 4242;
    RandomManager::s_bossSeedInReport = 99;
    GameData::setBattleGame(true);
    RandomManager::initRandom();
    EXPECT_EQ(RandomManager::getMissionZombieSeed(), 4242);
    EXPECT_EQ(RandomManager::getBossSeed(), 99);
    GameData::setBattleGame(false);
    RandomManager::initRandom();
    EXPECT_GT(RandomManager::getMissionZombieSeed(), 4242);
}

TEST(RandomManagerTest, ASeedSourceReplacesTheClockAtOnceAndForEveryMissionBattle) {
    int calls = 0;
    // The lambda holds a reference to calls while the source is kept in static state, so it has to
    // be removed before this test returns.
    RandomManager::setSeedSource([&] {
        ++calls;
        return RandomManager::Seeds{(int64_t{1} << 48) + 500, 501};
    });
    EXPECT_EQ(calls, 1) << "the load-time seeds are replaced when the source is set";
    Random expected(500);
    EXPECT_EQ(RandomManager::getMissionZombieNextInt(2048), expected.nextInt(2048));
    EXPECT_EQ(RandomManager::getPositionNextFloat(false), Random(500).nextFloat());

    RandomManager::initRandom(false);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(RandomManager::getMissionZombieSeed(), (int64_t{1} << 48) + 500);
    EXPECT_EQ(RandomManager::getBossSeed(), 501);
    EXPECT_EQ(RandomManager::getMissionZombieNextInt(2048), Random(500).nextInt(2048)) << "restarted";

    RandomManager::s_missionZombieSeedInReport = 77;
    RandomManager::s_bossSeedInReport = 78;
    RandomManager::initRandom(true);
    EXPECT_EQ(calls, 2) << "a VS battle replays the report's seeds";
    EXPECT_EQ(RandomManager::getMissionZombieSeed(), 77);

    RandomManager::setSeedSource(nullptr);
    const int64_t before = RandomManager::getCurrentTimeMS();
    RandomManager::initRandom(false);
    EXPECT_GE(RandomManager::getMissionZombieSeed(), before) << "the clock again";
}

}  // namespace
