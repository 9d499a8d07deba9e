/*
 * Builds the frame list and timing that an Animate plays, with both factories ending in the same
 * init method.
 */
#include "engine/actions/Animation.h"

#include "engine/base/Create.h"

namespace engine {

Animation* Animation::create() {
    // Empty and with no delay, so its duration is 0 until frames and a delay are set.
    return createWithSpriteFrames({}, 0.f, 1);
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
    return createWith<Animation>(
        [&](Animation& a) { return a.initWithSpriteFrames(frames, delayPerUnit, loops); });
}

bool Animation::initWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                     unsigned int loops) {
    m_frames.clear();
    // Null frames are dropped here, so they take no time either: three entries with one null at
    // 0.1 seconds last 0.2.
    for (SpriteFrame* frame : frames)
        addSpriteFrame(frame);
    m_delay = delayPerUnit;
    setLoops(loops);
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) m_frames.emplace_back(frame);
}

}  // namespace engine
