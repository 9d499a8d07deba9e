/*
 * Draws a sprite's picture in grey through a quad it fills itself, in place of the base class's
 * drawing. The factories go through the base initialisers, while the initWithTexture override sets
 * the grey look once the base has accepted the texture. draw names that look again on its quad, so
 * the output does not depend on the sprite's setting.
 */
#include "frame/widgets/GraySprite.h"

#include "engine/base/Create.h"
#include "engine/nodes/QuadCorners.h"
#include "engine/textures/SpriteFrameCache.h"

GraySprite* GraySprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(engine::SpriteFrameCache::getInstance()->spriteFrameByName(name));
}

GraySprite* GraySprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    if (!frame) return nullptr;
    return engine::createWith<GraySprite>([&](GraySprite& s) { return s.initWithSpriteFrame(frame); });
}

GraySprite* GraySprite::create(const std::string& file) {
    return engine::createWith<GraySprite>([&](GraySprite& s) { return s.initWithFile(file); });
}

bool GraySprite::initWithTexture(engine::Texture2D* texture, const engine::Rect& rect) {
    if (!engine::Sprite::initWithTexture(texture, rect)) return false;
    setLook(engine::Look::GRAYSCALE);
    return true;
}

// The grey look keeps the vertex opacity, so the quad goes out in opaque white whatever the
// sprite's colour and opacity.
void GraySprite::draw(engine::Renderer& renderer, const engine::AffineTransform& transform) {
    engine::Texture2D* texture = getTexture();
    const engine::Rect& rect = getTextureRect();
    if (!texture || rect.size.width <= 0.f || rect.size.height <= 0.f) return;
    const engine::SpriteFrame* frame = displayFrame();
    const engine::Vec2 offset = frame ? frame->getOffset() : engine::Vec2();
    const engine::Size& size = getContentSize();
    // The picture is centred in the content and then moved by the frame's offset: content 100
    // wide, picture 60 and offset 5 give x0 = 25 and x1 = 85.
    const float x0 = (size.width - rect.size.width) * 0.5f + offset.x;
    const float y0 = (size.height - rect.size.height) * 0.5f + offset.y;
    const float x1 = x0 + rect.size.width;
    const float y1 = y0 + rect.size.height;

    engine::Quad quad;
    quad.texture = texture;
    quad.texRect = rect;
    quad.color = engine::Color4B(255, 255, 255, 255);
    quad.blend = getBlendFunc();
    quad.look = engine::Look::GRAYSCALE;
    // Flipping mirrors about the middle of the content, not of the picture, so the offset is
    // mirrored too. The same numbers give 75 and 15.
    engine::setQuadCorners(quad, transform, isFlipX() ? size.width - x0 : x0,
                           isFlipY() ? size.height - y0 : y0, isFlipX() ? size.width - x1 : x1,
                           isFlipY() ? size.height - y1 : y1);
    renderer.drawQuad(quad);
}
