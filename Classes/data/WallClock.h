#pragma once

#include <cstdint>
#include <functional>

// The wall clock of the profile, the guns and the special offer: seconds since 1970 and the local
// calendar date. Energy regeneration, gun cooling, the offer window and the daily check all read
// it. It is the engine's time of day in whole seconds, so whatever moves that clock moves this one.
class WallClock {
public:
    using Source = std::function<int64_t()>;

    struct Date {
        int year = 0;       // e.g. 2024
        int dayOfYear = 0;  // 0-365
        int weekday = 0;    // 0 Sunday - 6 Saturday
    };

    // Seconds since 1970 (UTC).
    static int64_t now();
    // The local calendar date of a time.
    static Date localDate(int64_t seconds);
    // The local calendar date of the day before the one the time falls on.
    static Date localDayBefore(int64_t seconds);

    // Replaces the engine's time of day with whole seconds from the source (tests put a clock of
    // their own in); an empty source restores the system clock.
    static void setSource(Source source);
};
