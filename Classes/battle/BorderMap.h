#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"

// The walk border of one path of a scene: for every foot row y (1 at the picture's bottom, N at
// the top) the range of x a zombie may stand in. A row whose max is below its min admits no x.
//
// The file: 32-bit big-endian signed integers, a width (not used), N, then N pairs (min x, max x),
// the top row first. N below 1, fewer than N pairs, or anything after them refuses the file with
// one log line.
class BorderMap {
public:
    // Null when the file is missing or refused.
    static std::unique_ptr<BorderMap> create(const std::string& path);
    virtual ~BorderMap() = default;

    // getMinX(y) <= x <= getMaxX(y), with y the point's y cut to a whole number.
    virtual bool contains(const engine::Vec2& point) const;
    // The range of the row N - clamp(y, 1, N); an empty map admits nothing (0, -1).
    virtual int getMinX(int y) const;
    virtual int getMaxX(int y) const;
    virtual bool init(const std::string& path);

    int getRowCount() const { return m_rowCount; }

private:
    const int* row(int y) const;

    int m_width = 0;
    int m_rowCount = 0;
    std::vector<int> m_rows;  // min, max per row, top row first
};
