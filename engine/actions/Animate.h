#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animation.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Plays an Animation on a Sprite: over delay x frames x loops seconds, frame k of each loop shows
// from k x delay to (k + 1) x delay after the loop began, and the last frame stays at the end.
// The frame from before is put back when the action stops (it finished, or `stop()` was called)
// only when the animation asks for it; removing the action from its node (`stopAction`) does not
// stop it and leaves the frame shown. A target that is not a Sprite is left alone.
class Animate : public ActionInterval {
public:
    // Null for a null animation.
    static Animate* create(Animation* animation);
    bool initWithAnimation(Animation* animation);

    Animation* getAnimation() const { return m_animation.get(); }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animate* copy() const override;
    // The frames in the opposite order, with the same delay and loops.
    Animate* reverse() const override;

private:
    RefPtr<Animation> m_animation;
    RefPtr<SpriteFrame> m_originalFrame;
    long m_shown = -1;  // the frame step last shown, counted over all loops
};

}  // namespace engine
