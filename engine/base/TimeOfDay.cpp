/*
 * Reads the wall clock as one microsecond count, taken from an installed source or else from the
 * system, and derives the split and millisecond forms from it.
 */
#include "engine/base/TimeOfDay.h"

#include <sys/time.h>

#include <memory>

namespace engine {

namespace {
// A shared pointer is constant-initialised, so clocks read during static initialisation of other
// files find the system clock.
std::shared_ptr<const TimeOfDaySource> s_source;

int64_t systemMicros() {
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<int64_t>(now.tv_sec) * 1000000 + now.tv_usec;
}

// Rounds toward negative infinity, where plain division truncates toward zero. At -1 microsecond
// the quotient 0 becomes -1, so getTimeOfDay gives -1 s and 999999 us, inside the promised range.
int64_t floorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
}  // namespace

int64_t getTimeOfDayMicros() {
    // The local copy keeps the source alive through the call even if another thread replaces it
    // meanwhile.
    const std::shared_ptr<const TimeOfDaySource> source = std::atomic_load(&s_source);
    return source ? (*source)() : systemMicros();
}

TimeOfDay getTimeOfDay() {
    const int64_t micros = getTimeOfDayMicros();
    TimeOfDay now;
    now.seconds = floorDiv(micros, 1000000);
    now.microseconds = micros - now.seconds * 1000000;
    return now;
}

int64_t getTimeOfDayMillis() {
    const TimeOfDay now = getTimeOfDay();
    return now.seconds * 1000 + now.microseconds / 1000;
}

void setTimeOfDaySource(TimeOfDaySource source) {
    std::shared_ptr<const TimeOfDaySource> next;
    if (source) next = std::make_shared<const TimeOfDaySource>(std::move(source));
    std::atomic_store(&s_source, std::move(next));
}

}  // namespace engine
