#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/render/Renderer.h"

namespace engine {

// Places a quad: `left` and `right` are the node-space x where the texture rectangle's left and right
// edges go, `bottom` and `top` the y of its bottom and top edges (swapped for a mirrored picture).
inline void setQuadCorners(Quad& quad, const AffineTransform& transform, float left, float bottom,
                           float right, float top) {
    quad.corners[0] = transform.apply(Vec2(left, bottom));
    quad.corners[1] = transform.apply(Vec2(right, bottom));
    quad.corners[2] = transform.apply(Vec2(left, top));
    quad.corners[3] = transform.apply(Vec2(right, top));
}

}  // namespace engine
