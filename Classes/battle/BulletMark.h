#pragma once

#include <cstdint>

#include "battle/ShotBullet.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

// The decal a missed shot leaves on the scenery: a small picture per material that fades after
// 15 s. Marks come from a pool of at most 30 per material, for the battle: the 31st takes the
// place of the oldest, wherever that one is in its fade.
class BulletMark : public engine::Node {
public:
    static constexpr std::size_t POOL_LIMIT = 30;
    static constexpr float PICTURE_SCALE = 0.6f;
    static constexpr float FADE_DELAY = 15.f;
    static constexpr float FADE_TIME = 5.f;

    // A mark for the shot's hit area (the pool keeps the reference); null for HA_NULL or a hit
    // area without picture. The caller places it, scales it and sets its starting opacity.
    static BulletMark* createBulletMark(const ShotBullet* shot);
    // Empties every pool, removing its marks from the scene (when the battle scene goes).
    static void clean();
    static std::size_t poolSize(HIT_AREA area);

    // Shows the picture at the starting opacity, waits 15 s, fades out in 5 s, then leaves the
    // scene (it stays in its pool for reuse).
    void startAction();
    uint8_t getStartOpacity() const { return m_startOpacity; }
    void setStartOpacity(uint8_t opacity) { m_startOpacity = opacity; }
    engine::Sprite* getPicture() const { return m_picture.get(); }

private:
    engine::RefPtr<engine::Sprite> m_picture;
    uint8_t m_startOpacity = 255;
};
