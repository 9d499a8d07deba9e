#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/Texture2D.h"

namespace engine {

// A node that draws one rectangle of a texture as a single quad.
//
// Size: the content size is the frame's original size (the texture rectangle's size for a plain
// rectangle). A trimmed frame is drawn where its offset puts it inside that size.
// Flips mirror the picture inside the content rectangle; the quad's texture rectangle stays the
// same and its corners swap sides.
// Colour and opacity go into the quad's colour unchanged (not premultiplied, whatever the
// texture); the backend combines them with the texture. The quad is emitted whatever the opacity:
// some looks ignore the vertex colour.
// Blend: ALPHA_NON_PREMULTIPLIED for a straight-alpha texture, ALPHA_PREMULTIPLIED for a
// premultiplied one, following the texture until a blend function is set explicitly.
// A sprite without a texture (or with an empty rectangle) draws nothing.
class Sprite : public Node {
public:
    // An empty sprite: no texture, size zero.
    static Sprite* create();
    // The whole picture of a file (through the texture cache); null when it cannot be loaded.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    // `rect` in texels of the texture (origin top-left).
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    // Null for a null frame.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // The frame of that name from the frame cache; null when there is none.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    // A null texture makes an empty sprite.
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    bool initWithTexture(Texture2D* texture);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);

    // --- picture --------------------------------------------------------------------------------
    // Shows another texture; keeps the rectangle.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture.get(); }
    // Shows that rectangle of the texture; the content size becomes its size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return m_rect; }
    // Shows the frame's texture and rectangle; the content size becomes its original size. Null is
    // ignored.
    void setDisplayFrame(SpriteFrame* frame);
    // The frame shown: the one last set, or a frame of the current texture and rectangle.
    SpriteFrame* displayFrame();
    // Whether the sprite shows that frame's texture and rectangle.
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    void setFlipX(bool flip) { m_flipX = flip; }
    bool isFlipX() const { return m_flipX; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipY() const { return m_flipY; }

    // --- shading --------------------------------------------------------------------------------
    bool carriesColorAndOpacity() const override { return true; }
    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return m_blend; }
    void setLook(Look look) { m_look = look; }
    Look getLook() const { return m_look; }
    // The TINT_MIX colour; its alpha is the strength (0 to 255).
    void setTint(const Color4B& tint) { m_tint = tint; }
    const Color4B& getTint() const { return m_tint; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

    Sprite() = default;

private:
    void applyTextureBlend();

    RefPtr<Texture2D> m_texture;
    Rect m_rect;
    Vec2 m_offset;  // of a trimmed frame
    RefPtr<SpriteFrame> m_frame;
    bool m_flipX = false;
    bool m_flipY = false;
    BlendFunc m_blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    bool m_blendSet = false;
    Look m_look = Look::NORMAL;
    Color4B m_tint{0, 0, 0, 0};
};

}  // namespace engine
