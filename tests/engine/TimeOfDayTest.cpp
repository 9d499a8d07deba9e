/*
 * Pins how wall-clock time is split into seconds and microseconds, and how a replaceable source
 * stands in for the system clock. The source outlives a single call, so the fixture takes it away
 * after each test.
 */
#include "engine/base/TimeOfDay.h"

#include <gtest/gtest.h>

#include <sys/time.h>

namespace {

class TimeOfDayTest : public ::testing::Test {
protected:
    void TearDown() override { engine::setTimeOfDaySource(nullptr); }
};

TEST_F(TimeOfDayTest, ASourceReplacesTheSystemClockUntilItIsTakenAway) {
    int64_t micros = 1718452800123456;
    engine::setTimeOfDaySource([&micros] { return micros; });
    engine::TimeOfDay now = engine::getTimeOfDay();
    EXPECT_EQ(now.seconds, 1718452800);
    EXPECT_EQ(now.microseconds, 123456);
    EXPECT_EQ(engine::getTimeOfDayMillis(), 1718452800123);
    micros += 999000;
    // 123456 + 999000 is 1122456 microseconds, which carries one second and leaves 122 whole
    // milliseconds.
    EXPECT_EQ(engine::getTimeOfDayMillis(), 1718452801122);

    engine::setTimeOfDaySource(nullptr);
    timeval system{};
    gettimeofday(&system, nullptr);
    EXPECT_NEAR(static_cast<double>(engine::getTimeOfDay().seconds), static_cast<double>(system.tv_sec), 2.0);
}

TEST_F(TimeOfDayTest, MicrosecondsStayInRangeBeforeTheEpoch) {
    // Needs rounding towards minus infinity: -1500000 is -2 seconds plus 500000 microseconds,
    // where plain C++ division would give -1 and -500000.
    engine::setTimeOfDaySource([] { return int64_t{-1500000}; });
    const engine::TimeOfDay now = engine::getTimeOfDay();
    EXPECT_EQ(now.seconds, -2);
    EXPECT_EQ(now.microseconds, 500000);
}

}  // namespace
