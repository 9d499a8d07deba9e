#pragma once

#include <atomic>
#include <cstdint>
#include <string>

// The server clock as the game knows it, and the count-down display. The three statics are set by
// reply parsers on network workers and read on the rendering thread, hence atomic.
class TimeUtils {
public:
    static constexpr int64_t ONE_MINUTE = 60;
    static constexpr int64_t ONE_HOUR = 3600;
    static constexpr int64_t ONE_DAY = 86400;

    // The server's time in seconds (the device clock until a reply sets it).
    static std::atomic<int64_t> s_serverTimeNow;
    // When the next weekly ranking is calculated, in server seconds (a week from start-up at first).
    static std::atomic<int64_t> s_nextCalcRankTime;
    // Device clock minus server clock.
    static std::atomic<int64_t> s_phoneServerTimeDiff;

    // Seconds since 1970 by the device clock.
    static int64_t getDeviceTime();
    static int64_t getServerCurTime() { return getDeviceTime() - s_phoneServerTimeDiff; }
    // Seconds to the next weekly ranking, counting a week on when that time has passed.
    static int64_t getSecsToNextCalcRank();
    // "00:00" for 0 or less; hours and minutes as "HH:MM" below a day; whole days ("2") from a day.
    static std::string getDisplayTime(int64_t seconds);
};
