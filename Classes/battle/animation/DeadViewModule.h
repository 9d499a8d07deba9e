#pragma once

#include "battle/animation/ViewModule.h"

// The death animation, then a fade-out of picture and shadow and the view's removal. A zombie's
// death may offer the trial gun or drop a gift box.
class DeadViewModule : public ViewModule {
public:
    static constexpr float FADE_DELAY = 0.4f;
    static constexpr float FADE_TIME = 1.6f;
    static constexpr float GIFT_BOX_MIN_DEPTH = 20.f;

    void init(ZombieView* view) override;
    bool switchIn() override;

    void onDeadAnimationDone();
    // A gift box may drop; the dead view then leaves the scene.
    void onDeadFadeOutDone();
};
