/*
 * Turns JSON arrays into tables of floats, entry by entry and without sorting. The segment reader
 * also carries a running sum from one entry to the next.
 */
#include "data/TuningTables.h"

#include <cmath>

std::vector<GrowSegment> TuningTables::readSegments(const JsonNode& root, const char* key,
                                                    const char* rateKey) {
    std::vector<GrowSegment> segments;
    float previousStart = 1.f;
    // A rate of 0 before the first entry makes its accumulated value 0, wherever it starts.
    float previousRate = 0.f;
    float accumulated = 0.f;
    for (const JsonNode& entry : JsonHelper::optArray(root, key)) {
        GrowSegment segment;
        segment.start = static_cast<float>(JsonHelper::optInt(entry, "start", 0));
        segment.rate = JsonHelper::optFloat(entry, rateKey, 0.f);
        // The growth of the segment that ends here. Starts 1, 11, 21 with rates 2, 3, 4 accumulate
        // 0, then 10 x 2 = 20, then 20 + 10 x 3 = 50.
        accumulated += (segment.start - std::trunc(previousStart)) * previousRate;
        segment.accumulated = accumulated;
        segments.push_back(segment);
        previousStart = segment.start;
        previousRate = segment.rate;
    }
    return segments;
}

std::vector<LevelRange> TuningTables::readRanges(const JsonNode& root, const char* key) {
    std::vector<LevelRange> ranges;
    for (const JsonNode& entry : JsonHelper::optArray(root, key)) {
        LevelRange range;
        range.start = static_cast<float>(JsonHelper::optInt(entry, "start", 0));
        range.end = static_cast<float>(JsonHelper::optInt(entry, "end", 0));
        range.factor = JsonHelper::optFloat(entry, "factor", 0.f);
        ranges.push_back(range);
    }
    return ranges;
}
