/*
 * Checks how a number of seconds is shown and how server time is worked out from the device clock.
 * The second test writes static fields of TimeUtils, so it saves them first and puts them back at
 * the end.
 */
#include <gtest/gtest.h>

#include "frame/TimeUtils.h"

namespace {

TEST(TimeUtilsTest, DisplayTime) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // Below a day the text is hours and minutes with the seconds dropped; from 86400 on it is
    // whole days, rounded down.
    const Case cases[] = {
        {-5, "00:00"},    {0, "00:00"}, {59, "00:00"},    {60, "00:01"},        {3661, "01:01"},
        {86399, "23:59"}, {86400, "1"}, {2 * 86400, "2"}, {3 * 86400 - 1, "2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeUtils::getDisplayTime(c.seconds), c.text) << c.seconds;
}

TEST(TimeUtilsTest, ServerTimeFollowsTheDifferenceToTheDevice) {
    const int64_t savedDiff = TimeUtils::s_phoneServerTimeDiff;
    const int64_t savedNext = TimeUtils::s_nextCalcRankTime;
    TimeUtils::s_phoneServerTimeDiff = 3600;  // the device runs an hour ahead
    const int64_t server = TimeUtils::getServerCurTime();
    // The tolerance covers a second ticking over between the two clock reads.
    EXPECT_NEAR(static_cast<double>(server), static_cast<double>(TimeUtils::getDeviceTime() - 3600), 1.0);

    TimeUtils::s_nextCalcRankTime = TimeUtils::getServerCurTime() + 100;
    EXPECT_NEAR(static_cast<double>(TimeUtils::getSecsToNextCalcRank()), 100.0, 1.0);
    // 604800 - 100 = 604700 seconds are left.
    TimeUtils::s_nextCalcRankTime = TimeUtils::getServerCurTime() - 100;  // passed: a week on
    EXPECT_NEAR(static_cast<double>(TimeUtils::getSecsToNextCalcRank()), 7.0 * TimeUtils::ONE_DAY - 100, 1.0);
    TimeUtils::s_phoneServerTimeDiff = savedDiff;
    TimeUtils::s_nextCalcRankTime = savedNext;
}

}  // namespace
