/*
 * Builds, combines and inverts 2D affine maps and applies them to rectangles. Each operation
 * returns a new value and leaves its operands unchanged.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

const AffineTransform AffineTransform::IDENTITY{};

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    const float radians = degrees * static_cast<float>(M_PI) / 180.f;
    const float s = std::sin(radians);
    const float co = std::cos(radians);
    // With the y axis up, 90 degrees gives b = -1 and c = 1, so the point (1, 0) goes to (0, -1).
    return {co, -s, s, co, 0.f, 0.f};
}

AffineTransform AffineTransform::concat(const AffineTransform& o) const {
    // The other map's translation passes through this linear part: scale(2, 2) with translation(3,
    // 0) gives tx = 6.
    return {a * o.a + c * o.b,         b * o.a + d * o.b,         a * o.c + c * o.d,
            b * o.c + d * o.d,         a * o.tx + c * o.ty + tx,  b * o.tx + d * o.ty + ty};
}

AffineTransform AffineTransform::inverse() const {
    const float det = a * d - b * c;
    if (det == 0.f) {
        // A collapsed map (a node scaled to nothing) has no inverse. Every point maps to NaN, which
        // no rectangle contains, so a collapsed node is never hit.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        return {nan, nan, nan, nan, nan, nan};
    }
    const float inv = 1.f / det;
    // The translation is undone through the inverted linear part: a scale of 2 with tx = 6 gives a
    // scale of 0.5 with tx = -3.
    return {d * inv,  -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect AffineTransform::apply(const Rect& r) const {
    // All four corners are needed, since a rotation or negative scale can make any of them the
    // extreme one.
    const Vec2 p[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                       apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
