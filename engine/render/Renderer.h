#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Types.h"

namespace engine {

class Texture2D;

// Blend factors of a draw, named as in OpenGL.
enum class BlendFactor : uint8_t { ZERO, ONE, SRC_ALPHA, ONE_MINUS_SRC_ALPHA, DST_COLOR, ONE_MINUS_DST_COLOR };

struct BlendFunc {
    BlendFactor src = BlendFactor::SRC_ALPHA;
    BlendFactor dst = BlendFactor::ONE_MINUS_SRC_ALPHA;

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    static const BlendFunc ALPHA_NON_PREMULTIPLIED;  // {SRC_ALPHA, ONE_MINUS_SRC_ALPHA}
    static const BlendFunc ALPHA_PREMULTIPLIED;      // {ONE, ONE_MINUS_SRC_ALPHA}
    static const BlendFunc ADDITIVE;                 // {ONE, ONE}
};

// How a textured quad is shaded (on straight colour; a premultiplied texel is undone first).
enum class Look : uint8_t {
    NORMAL,     // texel x vertex colour
    GRAYSCALE,  // dot(texel.rgb, (0.299, 0.587, 0.114)), texel alpha kept; of the vertex colour
                // only its opacity applies
    TINT_MIX,   // colour' = texel.rgb x (1 - f) + tint x f, f = tint.a / 255 x texel alpha, then x
                // vertex colour; a tint with alpha 0 draws as NORMAL
};

// One quad to draw. Corners are in world design points (y up), in the order bottom-left,
// bottom-right, top-left, top-right; texture coordinates are in texels of the texture (y down).
struct Quad {
    const Texture2D* texture = nullptr;  // null: a solid quad of `color`
    Vec2 corners[4];
    Rect texRect;
    Color4B color;             // vertex colour and opacity, straight even for premultiplied textures
    Color4B tint{0, 0, 0, 0};  // the TINT_MIX colour and strength
    BlendFunc blend;
    Look look = Look::NORMAL;
};

// The one drawing interface used by visit and draw. Coordinates are design points; the backend
// maps them to its pixels with the scale it was given.
//
// Clipping is a stack: each push intersects the new rectangle with the one in force, a pop
// restores the outer one.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void clear(const Color4F& color) = 0;
    virtual void drawQuad(const Quad& quad) = 0;
    virtual void present() = 0;

    // `rect` in world design points.
    void pushClip(const Rect& rect);
    void popClip();
    bool isClipping() const { return !m_clips.empty(); }
    // The clip in force (meaningful only while clipping).
    const Rect& currentClip() const { return m_clips.back(); }
    std::size_t clipDepth() const { return m_clips.size(); }

    // The design size and the scale from design points to the backend's pixels.
    void setViewport(const Size& designSize, float scaleX, float scaleY, const Vec2& originPixels);
    const Size& getDesignSize() const { return m_designSize; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    const Vec2& getOriginPixels() const { return m_origin; }

protected:
    // Called with the clip in force after every push and pop; `enabled` is false when none is.
    virtual void applyClip(const Rect& rect, bool enabled) = 0;
    virtual void onViewportChanged() {}

private:
    std::vector<Rect> m_clips;
    Size m_designSize;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    Vec2 m_origin;
};

}  // namespace engine
