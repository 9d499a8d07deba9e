/*
 * Builds sprite frames: both create overloads end in initWithTexture, which stores the texture and
 * the geometry or refuses them.
 */
#include "engine/textures/SpriteFrame.h"

#include "engine/base/Create.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    return create(texture, rect, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, const Vec2& offset,
                                 const Size& originalSize) {
    return createWith<SpriteFrame>(
        [&](SpriteFrame& f) { return f.initWithTexture(texture, rect, offset, originalSize); });
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, const Vec2& offset,
                                  const Size& originalSize) {
    // A rectangle of zero size passes. Its position within the texture is not examined here;
    // SpriteFrameCache::load tests that before it creates a frame.
    if (!texture || rect.size.width < 0.f || rect.size.height < 0.f) return false;
    m_texture.reset(texture);
    m_rect = rect;
    m_offset = offset;
    m_originalSize = originalSize;
    return true;
}

}  // namespace engine
