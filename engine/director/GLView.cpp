/*
 * Maps between frame pixels and design points. The frame size, design size and policy are the
 * inputs; updateScale derives the scales and viewport from them, so each setter must end by
 * calling it. The visible area and both conversions read only these stored values.
 */
#include "engine/director/GLView.h"

#include <algorithm>

namespace engine {

GLView* GLView::getShared() {
    static GLView s_view;
    return &s_view;
}

void GLView::setFrameSize(float width, float height) {
    m_frameSize = Size(width, height);
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // Keeps the divisions in updateScale away from zero; the earlier design stays in force.
    if (width <= 0.f || height <= 0.f) return;
    m_designSize = Size(width, height);
    m_policy = policy;
    m_hasDesign = true;
    updateScale();
}

// Take a 1920x1080 frame and a 960x640 design, with ratios 2 and 1.6875. NO_BORDER scales by 2,
// and the viewport is 1920x1280 at (0, -100). SHOW_ALL scales by 1.6875, and it is 1620x1080 at
// (150, 0).
void GLView::updateScale() {
    if (!m_hasDesign) {
        m_scaleX = m_scaleY = 1.f;
        m_viewPort = Rect(0.f, 0.f, m_frameSize.width, m_frameSize.height);
        return;
    }
    float sx = m_frameSize.width / m_designSize.width;
    float sy = m_frameSize.height / m_designSize.height;
    switch (m_policy) {
        case ResolutionPolicy::NO_BORDER:
            sx = sy = std::max(sx, sy);
            break;
        case ResolutionPolicy::SHOW_ALL:
            sx = sy = std::min(sx, sy);
            break;
        case ResolutionPolicy::EXACT_FIT:
            break;
    }
    m_scaleX = sx;
    m_scaleY = sy;
    const float w = m_designSize.width * sx;
    const float h = m_designSize.height * sy;
    m_viewPort = Rect((m_frameSize.width - w) / 2.f, (m_frameSize.height - h) / 2.f, w, h);
}

Size GLView::getVisibleSize() const {
    if (!m_hasDesign) return m_frameSize;
    if (m_policy == ResolutionPolicy::NO_BORDER)
        return Size(m_frameSize.width / m_scaleX, m_frameSize.height / m_scaleY);
    return m_designSize;
}

// Only NO_BORDER crops. In the example at updateScale 960x540 points are visible, starting at (0,
// 50).
Vec2 GLView::getVisibleOrigin() const {
    if (!m_hasDesign || m_policy != ResolutionPolicy::NO_BORDER) return Vec2();
    const Size visible = getVisibleSize();
    return Vec2((m_designSize.width - visible.width) / 2.f, (m_designSize.height - visible.height) / 2.f);
}

Vec2 GLView::convertViewToDesign(const Vec2& p) const {
    // Flipped first, because the viewport is measured from the bottom.
    const float yUp = m_frameSize.height - p.y;
    return Vec2((p.x - m_viewPort.origin.x) / m_scaleX, (yUp - m_viewPort.origin.y) / m_scaleY);
}

Vec2 GLView::convertDesignToView(const Vec2& p) const {
    const float x = p.x * m_scaleX + m_viewPort.origin.x;
    const float yUp = p.y * m_scaleY + m_viewPort.origin.y;
    return Vec2(x, m_frameSize.height - yUp);
}

void GLView::reset() { *this = GLView(); }

}  // namespace engine
