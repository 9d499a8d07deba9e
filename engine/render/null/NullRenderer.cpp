/*
 * Counts draws even when quads are not recorded; clear drops the frame's recorded quads and clips
 * but leaves both counters running until resetCounters.
 */
#include "engine/render/null/NullRenderer.h"

namespace engine {

void NullRenderer::clear(const Color4F&) {
    m_quads.clear();
    m_clips.clear();
}

void NullRenderer::drawQuad(const Quad& quad) {
    ++m_draws;
    if (m_recordQuads) m_quads.push_back(quad);
}

void NullRenderer::resetCounters() {
    m_draws = 0;
    m_frames = 0;
    m_quads.clear();
    m_clips.clear();
}

void NullRenderer::applyClip(const Rect& rect, bool enabled) { m_clips.push_back(enabled ? rect : Rect()); }

}  // namespace engine
