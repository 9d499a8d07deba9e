/*
 * Packs a battle event into one 64-bit number and takes it apart again, using the same bit limits
 * both ways.
 */
#include "vs/ReportStamp.h"

#include "frame/BinaryUtils.h"

// The fields fill all 64 bits: 24 for time, 5 for type, 12 for x, 11 for y and 12 for ext. Time
// thus ends at 16777215 ms, about 4.6 hours, and x at 4095.
uint64_t ReportStamp::make(int64_t timeMs, int type, int64_t x, int64_t y, int64_t ext) {
    int64_t stamp = 0;
    setBit(stamp, timeMs, BIT_START_TIME, BIT_END_TIME);
    setBit(stamp, type, BIT_START_TYPE, BIT_END_TYPE);
    setBit(stamp, x, BIT_START_X, BIT_END_X);
    setBit(stamp, y, BIT_START_Y, BIT_END_Y);
    setBit(stamp, ext, BIT_START_EXT, BIT_END_EXT);
    return static_cast<uint64_t>(stamp);
}

uint32_t ReportStamp::getTime(uint64_t stamp) {
    return static_cast<uint32_t>(getBit(static_cast<int64_t>(stamp), BIT_START_TIME, BIT_END_TIME));
}

int ReportStamp::getType(uint64_t stamp) {
    return static_cast<int>(getBit(static_cast<int64_t>(stamp), BIT_START_TYPE, BIT_END_TYPE));
}

int ReportStamp::getX(uint64_t stamp) {
    return static_cast<int>(getBit(static_cast<int64_t>(stamp), BIT_START_X, BIT_END_X));
}

int ReportStamp::getY(uint64_t stamp) {
    return static_cast<int>(getBit(static_cast<int64_t>(stamp), BIT_START_Y, BIT_END_Y));
}

int ReportStamp::getExt(uint64_t stamp) {
    return static_cast<int>(getBit(static_cast<int64_t>(stamp), BIT_START_EXT, BIT_END_EXT));
}
