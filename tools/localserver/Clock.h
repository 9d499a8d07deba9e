#pragma once

#include <cstdint>

namespace localserver {

// The server's clock in seconds since 1970 (UTC); tests put one of their own in.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t now() const = 0;
};

class SystemClock : public Clock {
public:
    int64_t now() const override;
};

// Calendar days and ranking weeks of the server, both in UTC. A week runs from Monday 00:00.
class Calendar {
public:
    static constexpr int64_t DAY = 86400;
    static constexpr int64_t WEEK = 7 * DAY;

    static int64_t dayIndex(int64_t time);
    static int64_t weekIndex(int64_t time);
    // When the week after the one holding `time` starts: the next weekly calculation.
    static int64_t nextWeekStart(int64_t time);
};

}  // namespace localserver
