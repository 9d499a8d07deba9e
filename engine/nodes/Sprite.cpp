/*
 * Shows one texture rectangle as a single quad. The create and init functions all lead to the
 * two-argument initWithTexture, which sets the texture, then the blend, then the rectangle.
 * setTexture and setTextureRect each drop the remembered frame when they change the picture, so
 * setDisplayFrame calls them first and stores the frame's own data last. draw only reads this
 * state.
 */
#include "engine/nodes/Sprite.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/nodes/QuadCorners.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"

namespace engine {

namespace {
constexpr const char* TAG = "Sprite";

// Accepts null and gives an empty rectangle, so initWithTexture(nullptr) makes an empty sprite.
Rect wholeTexture(const Texture2D* texture) {
    return texture ? Rect(Vec2(), texture->getContentSize()) : Rect();
}
}  // namespace

Sprite* Sprite::create() {
    return createWithInit<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithSpriteFrameName(name); });
}

bool Sprite::init() {
    return initWithTexture(nullptr, Rect());
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_texture.reset(texture);
    // Must follow the texture assignment, since it reads m_texture. A blend function set before
    // init is kept.
    applyTextureBlend();
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    return initWithTexture(texture, wholeTexture(texture));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    if (!initWithTexture(frame->getTexture(), frame->getRect())) return false;
    // initWithTexture has taken only the texture and rectangle; this adds the trim offset, the
    // original size and the frame itself.
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) {
        log(TAG, "no sprite frame named %s", name.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        log(TAG, "cannot load picture %s", file.c_str());
        return false;
    }
    return initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        log(TAG, "cannot load picture %s", file.c_str());
        return false;
    }
    return initWithTexture(texture, rect);
}

void Sprite::setTexture(Texture2D* texture) {
    // Setting the current texture again changes nothing, so the remembered frame stays too.
    if (texture == m_texture.get()) return;
    m_texture.reset(texture);
    // The old frame refers to the previous texture; displayFrame makes a new one when asked.
    m_frame.reset();
    applyTextureBlend();
}

void Sprite::setTextureRect(const Rect& rect) {
    m_rect = rect;
    // A plain rectangle has no trimming, so an offset left from an earlier frame must not shift
    // it.
    m_offset = Vec2();
    m_frame.reset();
    setContentSize(rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Holds the frame during the calls below, which clear m_frame. That may be the last reference
    // to this same frame, as when a caller passes back what displayFrame returned.
    RefPtr<SpriteFrame> keep(frame);
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect());
    // These three assignments come after setTextureRect because it zeroes the offset, sets the
    // content size to the rectangle's size and clears m_frame.
    m_offset = frame->getOffset();
    setContentSize(frame->getOriginalSize());
    m_frame = keep;
}

// Builds the frame on first request and keeps it in m_frame, so later calls return the same object
// until the texture or rectangle is set anew. Null when there is neither a frame nor a texture.
SpriteFrame* Sprite::displayFrame() {
    if (!m_frame && m_texture)
        m_frame.reset(SpriteFrame::create(m_texture.get(), m_rect, m_offset, getContentSize()));
    return m_frame.get();
}

// Compares texture and rectangle, not the object: a different frame over the same area also
// counts, whatever its offset or original size.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && m_texture && frame->getTexture() == m_texture.get() && frame->getRect() == m_rect;
}

void Sprite::setBlendFunc(const BlendFunc& blend) {
    m_blend = blend;
    m_blendSet = true;
}

void Sprite::applyTextureBlend() {
    // After setBlendFunc the caller's choice stands through later texture changes.
    if (m_blendSet) return;
    m_blend = m_texture && m_texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED
                                                              : BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!m_texture || m_rect.size.width <= 0.f || m_rect.size.height <= 0.f) return;
    // The rectangle is centred in the content size, then moved by the offset, and never scaled.
    // For content 100 x 80, a rectangle of 60 x 40 and offset (5, -10), x runs from 25 to 85 and y
    // from 10 to 50.
    const Size& size = getContentSize();
    // Where the rectangle sits inside the content size (not at the origin only for trimmed frames).
    const float x0 = (size.width - m_rect.size.width) * 0.5f + m_offset.x;
    const float y0 = (size.height - m_rect.size.height) * 0.5f + m_offset.y;
    const float x1 = x0 + m_rect.size.width;
    const float y1 = y0 + m_rect.size.height;

    Quad quad;
    quad.texture = m_texture.get();
    quad.texRect = m_rect;
    quad.color = Color4B(getColor(), getOpacity());
    quad.tint = m_tint;
    quad.blend = m_blend;
    quad.look = m_look;
    // A flip mirrors each edge about the middle of the content size, so a trimmed picture's offset
    // is mirrored too. With width 100 and edges 25 and 85, the left edge goes to 75 and the right
    // to 15.
    setQuadCorners(quad, transform, m_flipX ? size.width - x0 : x0, m_flipY ? size.height - y0 : y0,
                   m_flipX ? size.width - x1 : x1, m_flipY ? size.height - y1 : y1);
    renderer.drawQuad(quad);
}

}  // namespace engine
