/*
 * Maps the progress of an interval action to a frame of an Animation and shows it on the target
 * sprite. The start notes the sprite's current frame if the animation wants it back, each update
 * picks a frame from t, and stop() restores the noted one. The duration is fixed at init, but
 * frames and loops are read from the shared Animation on every update, so changing those mid-run
 * alters the frames shown and not the running time.
 */
#include "engine/actions/Animate.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

namespace engine {

namespace {
// Absorbs the rounding of summed frame times, so a step lands on its frame at its exact start.
constexpr double STEP_TOLERANCE = 1e-4;
}  // namespace

Animate* Animate::create(Animation* animation) {
    return createWith<Animate>([&](Animate& a) { return a.initWithAnimation(animation); });
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) return false;
    m_animation.reset(animation);
    return ActionInterval::initWithDuration(animation->getDuration() *
                                            static_cast<float>(animation->getLoops()));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No step equals -1, so the first update sets a frame even for step 0.
    m_shown = -1;
    m_originalFrame.reset();
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (!sprite) {
        log("Animate", "the target is not a sprite; nothing is animated");
        return;
    }
    if (m_animation->getRestoreOriginalFrame()) m_originalFrame.reset(sprite->displayFrame());
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    const auto& frames = m_animation->getFrames();
    if (!sprite || frames.empty()) return;
    const long steps = static_cast<long>(frames.size()) * m_animation->getLoops();
    // With 4 frames and 2 loops there are 8 steps: t = 0.5 gives step 4, which is frame 0 of the
    // second loop. A product of 2.99995 still counts as step 3. At t = 1 the result is 8, cut to
    // 7, so the last frame stays.
    long step = static_cast<long>(std::floor(static_cast<double>(t) * steps + STEP_TOLERANCE));
    if (step >= steps) step = steps - 1;
    if (step < 0) step = 0;
    // Sets the sprite's frame only on a change of step; a long frame time can skip steps
    // altogether.
    if (step == m_shown) return;
    m_shown = step;
    sprite->setDisplayFrame(frames[static_cast<std::size_t>(step) % frames.size()].get());
}

void Animate::stop() {
    if (m_originalFrame)
        if (auto* sprite = dynamic_cast<Sprite*>(getTarget())) sprite->setDisplayFrame(m_originalFrame.get());
    m_originalFrame.reset();
    ActionInterval::stop();
}

Animate* Animate::copy() const {
    // The copy shares the Animation but works out its duration anew.
    return create(m_animation.get());
}

Animate* Animate::reverse() const {
    std::vector<SpriteFrame*> frames;
    const auto& ours = m_animation->getFrames();
    for (auto it = ours.rbegin(); it != ours.rend(); ++it)
        frames.push_back(it->get());
    Animation* reversed =
        Animation::createWithSpriteFrames(frames, m_animation->getDelayPerUnit(), m_animation->getLoops());
    // The factory takes no restore flag, so it is carried over separately.
    reversed->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return create(reversed);
}

}  // namespace engine
