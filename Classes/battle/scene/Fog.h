#pragma once

#include <array>

#include "battle/view/View3D.h"

namespace engine {
class Sprite;
}

// A bank of fog drifting across the scene at a depth: four translucent strips, each sliding to
// the right at a speed of its own, fading out, and coming back in from the left, for ever.
class Fog : public View3D {
public:
    static constexpr int SPRITE_COUNT = 4;
    static constexpr float BASE_SCALE = 5.5f;
    static constexpr float WIDTH = 550.f;
    static constexpr float HEIGHT = 250.f;

    // Auto-released; the battle scene places it and sets its depth.
    static Fog* createFog();

    bool init() override;
    engine::Sprite* getSprite(int i) const { return m_sprites[static_cast<std::size_t>(i)]; }

private:
    std::array<engine::Sprite*, SPRITE_COUNT> m_sprites{};  // children
};
