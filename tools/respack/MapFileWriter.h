#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace respack {

// The binary map files of the battle, 32-bit big-endian signed integers throughout.
class MapFileWriter {
public:
    // A hit-material map: W, H, a reserved 0, then every row (top first) as its (start column,
    // material) pairs ended by -1.
    static std::vector<uint8_t> materialMap(int width,
                                            const std::vector<std::vector<std::pair<int, int>>>& rows);
    // A walk border: the width, N, then the N (min x, max x) pairs with the top row first.
    static std::vector<uint8_t> borderMap(int width, const std::vector<std::pair<int, int>>& rowsTopFirst);
    // Run-length pairs of one row of cells: a pair wherever the material changes.
    static std::vector<std::pair<int, int>> runs(const std::vector<int>& cells);
};

}  // namespace respack
