#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/textures/Texture2D.h"

namespace engine {

// A picture cut from a texture: a rectangle of texels (origin at the top-left of the texture, y
// down), never rotated. Its original size is the size of the picture before a packer trimmed
// transparent borders away (the rectangle's size when it was not trimmed); the offset is how far
// the centre of the kept rectangle lies from the centre of the original, in points, y up.
class SpriteFrame : public Ref {
public:
    // A frame of the whole rectangle: original size = the rectangle's size, no offset.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, const Vec2& offset,
                               const Size& originalSize);

    // False for a null texture or a rectangle of negative size.
    bool initWithTexture(Texture2D* texture, const Rect& rect, const Vec2& offset, const Size& originalSize);

    Texture2D* getTexture() const { return m_texture.get(); }
    const Rect& getRect() const { return m_rect; }
    const Vec2& getOffset() const { return m_offset; }
    const Size& getOriginalSize() const { return m_originalSize; }

private:
    RefPtr<Texture2D> m_texture;
    Rect m_rect;
    Vec2 m_offset;
    Size m_originalSize;
};

}  // namespace engine
