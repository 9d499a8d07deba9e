#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Types.h"

// The hit-material map of a scene picture: W columns by H rows, run-length coded per row.
//
// The file: 32-bit big-endian signed integers, W, H, one reserved word, then the rows from the
// top, each a list of pairs (start column, material) in ascending start order ended by -1 (or by
// the end of the data), at most W pairs. Materials: 1 ground, 2 wood, 6 metal, anything else none.
// W or H below 1, more rows than the data can hold, or a row of more than W pairs refuses the file
// with one log line; a refused or missing file gives 0 everywhere.
class ColorAreaMap {
public:
    static constexpr uint8_t MATERIAL_GROUND = 1;
    static constexpr uint8_t MATERIAL_WOOD = 2;
    static constexpr uint8_t MATERIAL_METAL = 6;

    explicit ColorAreaMap(const std::string& path);

    bool isLoaded() const { return m_height > 0; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }

    // The material at a point of a picture of the given size (y up from its bottom); 0 outside
    // the open rectangle 0 < x < width, 0 < y < height.
    uint8_t getPointData(const engine::Size& size, const engine::Vec2& point) const;

private:
    bool read(const std::vector<uint8_t>& bytes, const std::string& path);

    int m_width = 0;
    int m_height = 0;
    std::vector<std::vector<int32_t>> m_rows;  // start, material, start, material, ...
};
