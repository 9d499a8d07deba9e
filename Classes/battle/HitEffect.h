#pragma once

#include "battle/ShotBullet.h"
#include "engine/base/Types.h"

class OnetimeAnimatedSprite;

// The impact animation of a material, played once where a shot struck and then gone: sparks on
// metal (also a zombie's weapon or shield), dust on the ground, splinters on wood.
class HitEffect {
public:
    // Auto-released and already playing, at the point; null for a material without one or when
    // its frames are not loaded.
    static OnetimeAnimatedSprite* createHitEffect(const engine::Vec2& point, HIT_AREA area);

private:
    HitEffect() = delete;
};
