#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

// A sprite drawn in grey (NTSC weights of its picture, the picture's alpha kept): locked or
// unavailable items. Its colour and opacity have no visible effect: it stays visible at opacity 0.
class GraySprite : public engine::Sprite {
public:
    // Null when the frame cache has no frame of that name.
    static GraySprite* createWithSpriteFrameName(const std::string& name);
    // Null for a null frame.
    static GraySprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    // Null when the picture cannot be loaded.
    static GraySprite* create(const std::string& file);

    bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rect) override;
    using engine::Sprite::initWithTexture;

    void draw(engine::Renderer& renderer, const engine::AffineTransform& transform) override;
};
