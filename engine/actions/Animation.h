#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/textures/SpriteFrame.h"

namespace engine {

// Frames shown one after the other, each for the same delay, played `loops` times by an Animate.
class Animation : public Ref {
public:
    static Animation* create();
    // Null frames are left out.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops = 1);

    bool initWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                              unsigned int loops);

    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return m_frames; }

    // Seconds each frame shows.
    void setDelayPerUnit(float delay) { m_delay = delay; }
    float getDelayPerUnit() const { return m_delay; }
    // At least 1.
    void setLoops(unsigned int loops) { m_loops = loops > 0 ? loops : 1; }
    unsigned int getLoops() const { return m_loops; }
    // Whether an Animate puts the sprite's frame from before it back when it stops.
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }

    // One loop: frames x delay.
    float getDuration() const { return m_delay * static_cast<float>(m_frames.size()); }

private:
    std::vector<RefPtr<SpriteFrame>> m_frames;
    float m_delay = 0.f;
    unsigned int m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

}  // namespace engine
