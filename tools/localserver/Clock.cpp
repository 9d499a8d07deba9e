/*
 * Reads the system clock and rounds seconds since 1970 down to whole UTC days and weeks.
 */
#include "tools/localserver/Clock.h"

#include <chrono>

namespace localserver {

namespace {
// 1970-01-01 was a Thursday; the first Monday was 1970-01-05.
constexpr int64_t FIRST_MONDAY = 4 * Calendar::DAY;

// Plain division rounds toward zero and would put the days before the first Monday into week 0;
// here -1 over WEEK gives -1.
int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
}  // namespace

int64_t SystemClock::now() const {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int64_t Calendar::dayIndex(int64_t time) {
    return floorDiv(time, DAY);
}

int64_t Calendar::weekIndex(int64_t time) {
    return floorDiv(time - FIRST_MONDAY, WEEK);
}

int64_t Calendar::nextWeekStart(int64_t time) {
    return FIRST_MONDAY + (weekIndex(time) + 1) * WEEK;
}

}  // namespace localserver
