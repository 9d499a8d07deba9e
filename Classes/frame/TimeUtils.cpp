/*
 * Derives server time from the device clock and a stored offset, and formats countdowns.
 */
#include "frame/TimeUtils.h"

#include <cstdio>

#include "engine/base/TimeOfDay.h"

int64_t TimeUtils::getDeviceTime() {
    return engine::getTimeOfDay().seconds;
}

std::atomic<int64_t> TimeUtils::s_serverTimeNow{TimeUtils::getDeviceTime()};
std::atomic<int64_t> TimeUtils::s_nextCalcRankTime{TimeUtils::getDeviceTime() + 7 * TimeUtils::ONE_DAY};
std::atomic<int64_t> TimeUtils::s_phoneServerTimeDiff{0};

int64_t TimeUtils::getSecsToNextCalcRank() {
    const int64_t next = s_nextCalcRankTime;
    const int64_t now = getServerCurTime();
    // With next at 1000 and now at 1600, the result is 1000 + 604800 - 1600 = 604200.
    return next - now >= 0 ? next - now : next + 7 * ONE_DAY - now;
}

std::string TimeUtils::getDisplayTime(int64_t seconds) {
    if (seconds >= ONE_DAY) return std::to_string(seconds / ONE_DAY);
    if (seconds <= 0) return "00:00";
    char text[16];
    // Leftover seconds are dropped: 3700 gives "01:01" and 59 gives "00:00".
    std::snprintf(text, sizeof text, "%.2d:%.2d", static_cast<int>(seconds / ONE_HOUR),
                  static_cast<int>(seconds % ONE_HOUR / ONE_MINUTE));
    return text;
}
