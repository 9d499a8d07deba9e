#pragma once

#include "engine/base/Types.h"

namespace engine {

enum class ResolutionPolicy {
    // Fills the frame keeping the aspect ratio; what does not fit is cut off.
    NO_BORDER,
    // The whole design area is shown, with borders where the aspect ratios differ.
    SHOW_ALL,
    // Stretches the design area to the frame.
    EXACT_FIT,
};

// The drawing surface as the engine sees it: its frame size in pixels and the design resolution
// laid over it. View positions are pixels with y pointing down; design points have y up.
class GLView {
public:
    // The one surface of the process.
    static GLView* getShared();

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return m_frameSize; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    bool hasDesignResolution() const { return m_hasDesign; }
    const Size& getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }

    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Where the design area lies on the frame, in pixels from the bottom-left.
    const Rect& getViewPortRect() const { return m_viewPort; }
    // The part of the design area that the frame shows.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // A view position (pixels, y down) in design points (y up).
    Vec2 convertViewToDesign(const Vec2& viewPoint) const;
    // A design point in view pixels (y down).
    Vec2 convertDesignToView(const Vec2& designPoint) const;

    // Back to the state of a new surface.
    void reset();

private:
    void updateScale();

    Size m_frameSize;
    Size m_designSize;
    bool m_hasDesign = false;
    ResolutionPolicy m_policy = ResolutionPolicy::NO_BORDER;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    Rect m_viewPort;
};

}  // namespace engine
