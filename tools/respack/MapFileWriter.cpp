/*
 * Serialises a battle's maps into byte vectors, with every number going through put; runs turns
 * one row of cells into pairs of the form materialMap takes, and nothing here touches the disk.
 */
#include "tools/respack/MapFileWriter.h"

namespace respack {

namespace {

// The cast to unsigned gives negative numbers a defined bit pattern to cut up: -1 comes out as FF
// FF FF FF, 258 as 00 00 01 02.
void put(std::vector<uint8_t>& bytes, int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    bytes.insert(bytes.end(), {static_cast<uint8_t>(u >> 24), static_cast<uint8_t>(u >> 16),
                               static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u)});
}

}  // namespace

std::vector<uint8_t> MapFileWriter::materialMap(int width,
                                                const std::vector<std::vector<std::pair<int, int>>>& rows) {
    std::vector<uint8_t> bytes;
    put(bytes, width);
    put(bytes, static_cast<int32_t>(rows.size()));
    put(bytes, 0);
    for (const auto& row : rows) {
        for (const auto& [start, material] : row) {
            put(bytes, start);
            put(bytes, material);
        }
        // Written for an empty row too, so the file holds as many end marks as the row count
        // promises.
        put(bytes, -1);
    }
    return bytes;
}

std::vector<uint8_t> MapFileWriter::borderMap(int width,
                                              const std::vector<std::pair<int, int>>& rowsTopFirst) {
    std::vector<uint8_t> bytes;
    put(bytes, width);
    put(bytes, static_cast<int32_t>(rowsTopFirst.size()));
    for (const auto& [min, max] : rowsTopFirst) {
        put(bytes, min);
        put(bytes, max);
    }
    return bytes;
}

// Cells 5 5 0 0 5 give (0,5), (2,0), (4,5); an empty row gives no pairs.
std::vector<std::pair<int, int>> MapFileWriter::runs(const std::vector<int>& cells) {
    std::vector<std::pair<int, int>> pairs;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (i == 0 || cells[i] != cells[i - 1]) pairs.emplace_back(static_cast<int>(i), cells[i]);
    return pairs;
}

}  // namespace respack
