/*
 * Holds the backend-independent part of drawing: a stack of already intersected clips and the
 * viewport mapping, each handed to the backend through a hook when it changes.
 */
#include "engine/render/Renderer.h"

namespace engine {

const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFactor::SRC_ALPHA, BlendFactor::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFactor::ONE, BlendFactor::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ADDITIVE{BlendFactor::ONE, BlendFactor::ONE};

// Stores the intersection, not the raw rectangle, so popClip can restore the outer clip without
// recomputing it.
void Renderer::pushClip(const Rect& rect) {
    m_clips.push_back(m_clips.empty() ? rect : m_clips.back().intersection(rect));
    applyClip(m_clips.back(), true);
}

void Renderer::popClip() {
    if (m_clips.empty()) return;
    m_clips.pop_back();
    if (m_clips.empty())
        applyClip(Rect(), false);
    else
        applyClip(m_clips.back(), true);
}

// The hook runs last because a backend reads the new values in it.
void Renderer::setViewport(const Size& designSize, float scaleX, float scaleY, const Vec2& originPixels) {
    m_designSize = designSize;
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    m_origin = originPixels;
    onViewportChanged();
}

}  // namespace engine
