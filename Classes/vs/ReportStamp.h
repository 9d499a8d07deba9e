#pragma once

#include <cstdint>

#include "vs/EventType.h"

// One 64-bit event stamp of a battle report: five bit fields, each given by its first and last
// bit. A value wider than its field keeps only its low bits.
class ReportStamp {
public:
    static constexpr int BIT_START_TIME = 0;  // ms since the battle's start
    static constexpr int BIT_END_TIME = 23;
    static constexpr int BIT_START_TYPE = 24;  // EventType
    static constexpr int BIT_END_TYPE = 28;
    static constexpr int BIT_START_X = 29;  // |view offset x| in design units
    static constexpr int BIT_END_X = 40;
    static constexpr int BIT_START_Y = 41;  // |view offset y|
    static constexpr int BIT_END_Y = 51;
    static constexpr int BIT_START_EXT = 52;  // the event's data
    static constexpr int BIT_END_EXT = 63;

    static uint64_t make(int64_t timeMs, int type, int64_t x, int64_t y, int64_t ext);

    static uint32_t getTime(uint64_t stamp);
    static int getType(uint64_t stamp);
    static int getX(uint64_t stamp);
    static int getY(uint64_t stamp);
    static int getExt(uint64_t stamp);
};
