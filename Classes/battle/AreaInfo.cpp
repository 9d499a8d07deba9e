/*
 * Tests a point against one outline by flipping a flag at each edge that a ray towards larger x
 * crosses.
 */
#include "battle/AreaInfo.h"

bool AreaInfo::contains(const engine::Vec2& point) const {
    bool inside = false;
    const std::size_t n = m_vertices.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const engine::Vec2& a = m_vertices[i];
        const engine::Vec2& b = m_vertices[j];
        // A level edge fails the first test, so the division never meets a zero height.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}
