/*
 * Turns the material a shot struck into a running sprite animation: the hit area picks a name
 * pattern, a frame count and an interval, and the frames that load become the sprite.
 */
#include "battle/HitEffect.h"

#include <cstdio>
#include <vector>

#include "frame/ResourceManager.h"
#include "frame/widgets/OnetimeAnimatedSprite.h"

OnetimeAnimatedSprite* HitEffect::createHitEffect(const engine::Vec2& point, HIT_AREA area) {
    const char* pattern = nullptr;
    int count = 0;
    float interval = 0.03f;
    switch (area) {
        case HA_METAL:
            pattern = "hit_metal_%04d.png";
            count = 5;
            break;
        case HA_GROUND:
            pattern = "hit_ground_%d.png";
            count = 8;
            break;
        case HA_WOOD:
            pattern = "hit_wood_%d.png";
            count = 5;
            // Splinters stay longer: five frames times 0.08 make 0.4, against 0.15 for metal's
            // five.
            interval = 0.08f;
            break;
        default:
            return nullptr;
    }
    std::vector<engine::SpriteFrame*> frames;
    char name[32];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(name, sizeof name, pattern, i);
        // A frame that is not loaded is skipped and the rest still play; null comes only when none
        // was found.
        if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(name))
            frames.push_back(frame);
    }
    if (frames.empty()) return nullptr;
    OnetimeAnimatedSprite* effect = OnetimeAnimatedSprite::createFromFrames(frames);
    if (!effect) return nullptr;
    effect->setPosition(point);
    effect->animate(interval, 1, nullptr, false);
    return effect;
}
