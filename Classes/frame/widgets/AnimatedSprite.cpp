/*
 * Plays a tiled sprite's frames by adding up the time between updates. animate clears any earlier
 * run, stores the timing and schedules update, which picks the frame and counts the loops;
 * stopAnimate resets that state and unschedules. m_loopsLeft decides whether anything plays: at 0,
 * update returns at once.
 */
#include "frame/widgets/AnimatedSprite.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/Create.h"

AnimatedSprite* AnimatedSprite::create(engine::SpriteFrame* frame, int columns, int rows) {
    return engine::createWith<AnimatedSprite>(
        [&](AnimatedSprite& s) { return s.initWithFrame(frame, columns, rows); });
}

AnimatedSprite* AnimatedSprite::createFromTexture(engine::Texture2D* texture, const engine::Rect& rect,
                                                  int columns, int rows) {
    return engine::createWith<AnimatedSprite>(
        [&](AnimatedSprite& s) { return s.initWithTexture(texture, rect, columns, rows); });
}

AnimatedSprite* AnimatedSprite::createFromFrames(const std::vector<engine::SpriteFrame*>& frames) {
    return engine::createWith<AnimatedSprite>([&](AnimatedSprite& s) { return s.initWithFrames(frames); });
}

void AnimatedSprite::animate(float secondsPerFrame, int loops, engine::Action* action, bool everyLoop) {
    stopAnimate();
    if (getFrameCount() < 1) return;
    m_actionEveryLoop = everyLoop;
    setFrame(0);
    m_endAction.reset(action);
    m_loopsLeft = loops <= 0 ? -1 : loops;
    m_secondsPerFrame = secondsPerFrame;
    m_loopDuration = secondsPerFrame * static_cast<float>(getFrameCount());
    scheduleUpdate();
}

void AnimatedSprite::stopAnimate() {
    m_elapsed = 0.f;
    m_secondsPerFrame = 0.f;
    m_loopDuration = 0.f;
    m_loopsLeft = 0;
    m_endAction.reset();
    m_actionEveryLoop = false;
    unscheduleUpdate();
}

void AnimatedSprite::stopAnimate(int n) {
    stopAnimate();
    setFrame(n);
}

void AnimatedSprite::runEndAction() {
    // The same action may still be running from the previous loop; it starts over.
    stopAction(m_endAction.get());
    runAction(m_endAction.get());
}

void AnimatedSprite::update(float dt) {
    if (m_loopsLeft == 0 || m_secondsPerFrame <= 0.f || getFrameCount() < 1) return;
    engine::RefPtr<AnimatedSprite> self(this);  // onAnimationDone may remove the sprite
    m_elapsed += dt;
    const float last = static_cast<float>(getFrameCount() - 1);
    // With four frames at 0.1 s, 0.25 s elapsed shows frame 2, while 0.45 s would give 4 and is
    // held at 3, the last.
    setFrame(static_cast<int>(std::min(std::floor(m_elapsed / m_secondsPerFrame), last)));
    if (m_elapsed < m_loopDuration) return;
    // The overshoot carries into the next loop (0.45 s leaves 0.05), so uneven updates don't slow
    // the playing. One call ends at most one loop.
    m_elapsed -= m_loopDuration;
    // Endless play, at -1, skips the countdown. On the last loop the count is already 0 when
    // onAnimationDone runs, so isInAnimation() is false there.
    if (m_loopsLeft > 0 && --m_loopsLeft == 0) {
        if (m_endAction) runEndAction();
        onAnimationDone();
        stopAnimate();
        return;
    }
    if (m_endAction && m_actionEveryLoop) runEndAction();
}

void AnimatedSprite::onExit() {
    TiledSprite::onExit();
    stopAnimate();
}

AnimatedSprite* AnimatedSprite::createFromFrames(engine::SpriteFrame** frames, int count) {
    // Takes ownership at once, so the array is deleted even when the count is 0 or less and the
    // list stays empty. Only the array is deleted here, not the frames it points to.
    const std::unique_ptr<engine::SpriteFrame*[]> owned(frames);
    std::vector<engine::SpriteFrame*> list;
    if (owned && count > 0) list.assign(owned.get(), owned.get() + count);
    return createFromFrames(list);
}
