// Every reader of the wall time follows the engine's time of day, so one source moves them all.
#include <gtest/gtest.h>

#include "data/WallClock.h"
#include "engine/base/TimeOfDay.h"
#include "frame/RandomManager.h"
#include "frame/TimeUtils.h"

namespace {

TEST(OneClockTest, TheGamesClocksAllReadTheEnginesTimeOfDay) {
    engine::setTimeOfDaySource([] { return int64_t{1718452800250999}; });
    EXPECT_EQ(WallClock::now(), 1718452800);
    EXPECT_EQ(TimeUtils::getDeviceTime(), 1718452800);
    EXPECT_EQ(RandomManager::getCurrentTimeMS(), 1718452800250);
    // Battles outside VS seed from it.
    RandomManager::initRandom(false);
    EXPECT_EQ(RandomManager::getMissionZombieSeed(), 1718452800250);
    EXPECT_EQ(RandomManager::getBossSeed(), 1718452800250);

    // A wall clock set in whole seconds is the engine's clock too.
    WallClock::setSource([] { return int64_t{1900000000}; });
    EXPECT_EQ(engine::getTimeOfDay().seconds, 1900000000);
    EXPECT_EQ(RandomManager::getCurrentTimeMS(), 1900000000000);
    WallClock::setSource(nullptr);
    EXPECT_NE(WallClock::now(), 1900000000);
}

}  // namespace
