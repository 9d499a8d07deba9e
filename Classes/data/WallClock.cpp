#include "data/WallClock.h"

#include <ctime>

#include "engine/base/TimeOfDay.h"

int64_t WallClock::now() {
    return engine::getTimeOfDay().seconds;
}

void WallClock::setSource(Source source) {
    if (!source) {
        engine::setTimeOfDaySource(nullptr);
        return;
    }
    engine::setTimeOfDaySource([source = std::move(source)] { return source() * 1000000; });
}

namespace {
WallClock::Date dateOf(const std::tm& local) {
    WallClock::Date date;
    date.year = local.tm_year + 1900;
    date.dayOfYear = local.tm_yday;
    date.weekday = local.tm_wday;
    return date;
}

std::tm localTm(int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}
}  // namespace

WallClock::Date WallClock::localDate(int64_t seconds) {
    return dateOf(localTm(seconds));
}

WallClock::Date WallClock::localDayBefore(int64_t seconds) {
    // Step back by calendar day, not by 86400 s, so days of 23 or 25 hours count right; noon keeps
    // the normalisation clear of any daylight-saving change.
    std::tm day = localTm(seconds);
    day.tm_mday -= 1;
    day.tm_hour = 12;
    day.tm_min = 0;
    day.tm_sec = 0;
    day.tm_isdst = -1;
    std::mktime(&day);
    return dateOf(day);
}
