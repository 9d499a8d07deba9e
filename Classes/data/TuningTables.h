#pragma once

#include <vector>

#include "frame/JsonHelper.h"

// A growth segment of the tuning data: from level `start` on, a value grows by `rate` per level;
// `accumulated` is what the segments before it added up to its start.
struct GrowSegment {
    float start = 0.f;
    float accumulated = 0.f;
    float rate = 0.f;
};

// A factor that applies to the levels start to end.
struct LevelRange {
    float start = 0.f;
    float end = 0.f;
    float factor = 0.f;
};

// Readers of the two table forms of the tuning data. A missing array gives an empty table and a
// missing field of an entry reads as 0.
class TuningTables {
public:
    // An array of {"start": integer, <rateKey>: number}, in file order. The accumulated value of
    // entry k is accumulated(k-1) + (start(k) - trunc(start(k-1))) x rate(k-1); before the first
    // entry count start 1 and rate 0.
    static std::vector<GrowSegment> readSegments(const JsonNode& root, const char* key, const char* rateKey);
    // An array of {"start": integer, "end": integer, "factor": number}, in file order.
    static std::vector<LevelRange> readRanges(const JsonNode& root, const char* key);
};
