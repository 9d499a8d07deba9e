#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/Texture2D.h"

namespace engine {

// A nine-slice sprite: a texture rectangle cut into three columns and three rows by a cap
// rectangle (the centre part), drawn at any content size. Corners keep their size, the edges
// stretch along their length and the centre stretches both ways.
//
// The source rectangle and the cap rectangle are both in texels of the picture (origin at its
// top-left, y down); for a frame that is the atlas picture, so a cap given relative to the frame
// must be moved by the frame's origin first. The cap is clipped to the source rectangle; an empty
// one (no width or no height) means the middle third of each side.
//
// The preferred size is the content size. When it is smaller than the two caps of a side
// together, that side's caps shrink in proportion and the middle part vanishes.
//
// Drawing: up to nine quads, row by row from the bottom, left to right in each row; parts with no
// area on screen or in the texture are skipped. Colour, opacity, blend, look and tint work as for
// Sprite. Trimming offsets of a frame are not applied.
class Scale9Sprite : public Node {
public:
    // `rect` in texels of the picture; an empty rectangle takes the whole picture. Null when the
    // picture cannot be loaded.
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* createWithTexture(Texture2D* texture, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    // Null when the frame cache has no frame of that name.
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets);

    Scale9Sprite() = default;

    bool initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, const Rect& capInsets);
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    bool initWithSpriteFrameName(const std::string& name, const Rect& capInsets);

    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    // The source rectangle's size.
    const Size& getOriginalSize() const { return m_rect.size; }
    const Rect& getSourceRect() const { return m_rect; }
    // The cap rectangle in force, in texels of the picture.
    const Rect& getCapInsets() const { return m_caps; }
    Texture2D* getTexture() const { return m_texture.get(); }

    bool carriesColorAndOpacity() const override { return true; }
    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return m_blend; }
    void setLook(Look look) { m_look = look; }
    Look getLook() const { return m_look; }
    // The TINT_MIX colour; its alpha is the strength.
    void setTint(const Color4B& tint) { m_tint = tint; }
    const Color4B& getTint() const { return m_tint; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    RefPtr<Texture2D> m_texture;
    Rect m_rect;
    Rect m_caps;
    BlendFunc m_blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    Look m_look = Look::NORMAL;
    Color4B m_tint{0, 0, 0, 0};
};

}  // namespace engine
