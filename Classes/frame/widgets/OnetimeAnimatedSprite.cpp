/*
 * Takes the sprite off its parent when its animation is done, either at once or after its end
 * action. onAnimationDone makes that choice; in the waiting case m_pendingEndAction holds the
 * action and a scheduled check looks at it until it is over.
 */
#include "frame/widgets/OnetimeAnimatedSprite.h"

#include <memory>

#include "engine/base/Create.h"

OnetimeAnimatedSprite* OnetimeAnimatedSprite::create(engine::SpriteFrame* frame, int columns, int rows) {
    return engine::createWith<OnetimeAnimatedSprite>(
        [&](OnetimeAnimatedSprite& s) { return s.initWithFrame(frame, columns, rows); });
}

OnetimeAnimatedSprite* OnetimeAnimatedSprite::createFromTexture(engine::Texture2D* texture,
                                                                const engine::Rect& rect, int columns,
                                                                int rows) {
    return engine::createWith<OnetimeAnimatedSprite>(
        [&](OnetimeAnimatedSprite& s) { return s.initWithTexture(texture, rect, columns, rows); });
}

OnetimeAnimatedSprite* OnetimeAnimatedSprite::createFromFrames(
    const std::vector<engine::SpriteFrame*>& frames) {
    return engine::createWith<OnetimeAnimatedSprite>(
        [&](OnetimeAnimatedSprite& s) { return s.initWithFrames(frames); });
}

void OnetimeAnimatedSprite::onAnimationDone() {
    engine::Action* end = getEndAction();
    // Removing with clean-up would stop the end action that has just been started; one that
    // takes time is let run, one that never ends (or has already ended) is not waited for.
    if (end && end->getTarget() == this && dynamic_cast<engine::FiniteTimeAction*>(end)) {
        // Held here so that the check can still ask the action for its target later.
        m_pendingEndAction.reset(end);
        schedule(schedule_selector(OnetimeAnimatedSprite::removeWhenEndActionDone));
        return;
    }
    removeFromParentAndCleanup(true);
}

void OnetimeAnimatedSprite::removeWhenEndActionDone(float) {
    // An action still aimed at this sprite counts as running.
    if (m_pendingEndAction && m_pendingEndAction->getTarget() == this) return;
    m_pendingEndAction.reset();
    // Unscheduling comes before the removal, which may release the last reference to this sprite;
    // no member may be touched after that.
    unschedule(schedule_selector(OnetimeAnimatedSprite::removeWhenEndActionDone));
    removeFromParentAndCleanup(true);
}

OnetimeAnimatedSprite* OnetimeAnimatedSprite::createFromFrames(engine::SpriteFrame** frames, int count) {
    // Ownership is taken first, so the array is deleted on every path, also when count is 0. Only
    // the array is deleted, not the frames in it.
    const std::unique_ptr<engine::SpriteFrame*[]> owned(frames);
    std::vector<engine::SpriteFrame*> list;
    if (owned && count > 0) list.assign(owned.get(), owned.get() + count);
    return createFromFrames(list);
}
