#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Draws nothing. It counts what it is asked to draw and records the clips it was given, for tests
// and for headless runs that need no pixels.
class NullRenderer : public Renderer {
public:
    void clear(const Color4F& color) override;
    void drawQuad(const Quad& quad) override;
    void present() override { ++m_frames; }

    unsigned long getDrawCount() const { return m_draws; }
    unsigned long getFrameCount() const { return m_frames; }
    // The quads of the current frame (since the last clear), when recording is on.
    const std::vector<Quad>& getQuads() const { return m_quads; }
    void setRecordQuads(bool record) { m_recordQuads = record; }
    // Every clip applied since the last clear: the rectangle, or an empty one when clipping ended.
    const std::vector<Rect>& getAppliedClips() const { return m_clips; }
    void resetCounters();

protected:
    void applyClip(const Rect& rect, bool enabled) override;

private:
    unsigned long m_draws = 0;
    unsigned long m_frames = 0;
    bool m_recordQuads = false;
    std::vector<Quad> m_quads;
    std::vector<Rect> m_clips;
};

}  // namespace engine
