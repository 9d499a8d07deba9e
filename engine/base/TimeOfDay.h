#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The wall clock: the time of day since 1970 (UTC), as seconds and microseconds. Everything that
// reads the calendar or the wall time reads it here, so one replaceable source moves all of it
// (a test's fake clock, the headless runner's frame clock).
struct TimeOfDay {
    int64_t seconds = 0;
    int64_t microseconds = 0;  // 0-999999
};

// Microseconds since 1970.
using TimeOfDaySource = std::function<int64_t()>;

TimeOfDay getTimeOfDay();
// Microseconds since 1970 by the current source.
int64_t getTimeOfDayMicros();
// Seconds x 1000 + microseconds / 1000.
int64_t getTimeOfDayMillis();

// Replaces the system clock; an empty source restores it. Any thread may read the clock while
// another sets it.
void setTimeOfDaySource(TimeOfDaySource source);

}  // namespace engine
