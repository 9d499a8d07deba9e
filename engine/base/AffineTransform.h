#pragma once

#include "engine/base/Types.h"

namespace engine {

// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f;
    float tx = 0.f, ty = 0.f;

    static const AffineTransform IDENTITY;

    static AffineTransform translation(float x, float y) { return {1.f, 0.f, 0.f, 1.f, x, y}; }
    static AffineTransform scale(float sx, float sy) { return {sx, 0.f, 0.f, sy, 0.f, 0.f}; }
    // Clockwise rotation by the given angle in degrees (y axis up), as the node rotation is defined.
    static AffineTransform rotationClockwise(float degrees);

    // The map that applies `other` first, then this one.
    AffineTransform concat(const AffineTransform& other) const;
    // The inverse map; for a collapsed map (zero determinant) one that sends every point to NaN.
    AffineTransform inverse() const;

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The axis-aligned box around the transformed rectangle.
    Rect apply(const Rect& r) const;

    bool isIdentity() const { return a == 1.f && b == 0.f && c == 0.f && d == 1.f && tx == 0.f && ty == 0.f; }
};

}  // namespace engine
