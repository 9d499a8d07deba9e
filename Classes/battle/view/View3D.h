#pragma once

#include "engine/nodes/Node.h"

// A node with a pseudo-depth in the painted scene: 0 at the player's screen edge, 2 where zombies
// attack, 60 where they appear, 100 at the horizon. The depth sets the node's scale,
// 18 / (depth + 10) times its base scale, and its draw order in its parent, 100 minus the depth
// rounded half away from zero.
class View3D : public engine::Node {
public:
    static constexpr float MAX_Z_DISTANCE = 100.f;
    static constexpr float EQUEL_POINT = 8.f;  // the depth of scale 1
    static constexpr float ZERO_POINT = 2.f;   // where a zombie stops walking and attacks
    static constexpr float FOCI = 10.f;

    // (FOCI + EQUEL_POINT) / (depth + FOCI): 1.8 at 0, 1 at 8, 0.257 at 60.
    static float calcScaleRate(float depth) { return (FOCI + EQUEL_POINT) / (depth + FOCI); }
    // Clamps the depth at 0, stores it, reorders the view in its parent and scales it.
    static void fixZDistance(View3D* view, float depth, float baseScale);

    // Clamped at 0; the scale and draw order follow at the next updateZDistance.
    void setZDistance(float depth) { m_depth = depth < 0.f ? 0.f : depth; }
    float getZDistance() const { return m_depth; }
    void setBaseScale(float scale) { m_baseScale = scale; }
    float getBaseScale() const { return m_baseScale; }
    void updateZDistance() { fixZDistance(this, m_depth, m_baseScale); }

protected:
    float m_depth = 0.f;
    float m_baseScale = 1.f;
};
