/*
 * Cuts a texture rectangle into nine parts along the cap rectangle's edges and draws them
 * stretched over the node's content size. Each create function runs the init function of the same
 * kind, and these all end in initWithTexture, which settles the source rectangle, caps, blend and
 * starting size. draw works out the part sizes afresh on each call from the content size, so a new
 * preferred size needs no further update.
 */
#include "engine/nodes/Scale9Sprite.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/nodes/QuadCorners.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"

namespace engine {

namespace {
constexpr const char* TAG = "Scale9Sprite";

// The sizes of the three parts of one side of `length`, from caps `first` and `last` long.
void splitSide(float length, float first, float last, float out[3]) {
    // A negative length counts as 0, so no part gets a negative size. With caps 20 and 30, a
    // length of 100 gives 20, 50, 30.
    length = std::max(length, 0.f);
    if (first + last <= length) {
        out[0] = first;
        out[1] = length - first - last;
        out[2] = last;
    } else {
        // The caps do not fit, so both shrink by the same factor: caps 20 and 30 in a length of 40
        // give k = 0.8 and parts 16, 0, 24.
        const float k = first + last > 0.f ? length / (first + last) : 0.f;
        out[0] = first * k;
        out[1] = 0.f;
        // Taken as the remainder instead of last * k, so that rounding leaves no gap at the far
        // edge.
        out[2] = length - out[0];
    }
}
}  // namespace

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    return createWith<Scale9Sprite>([&](Scale9Sprite& s) { return s.initWithFile(file, rect, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithTexture(Texture2D* texture, const Rect& rect, const Rect& capInsets) {
    return createWith<Scale9Sprite>(
        [&](Scale9Sprite& s) { return s.initWithTexture(texture, rect, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return createWith<Scale9Sprite>([&](Scale9Sprite& s) { return s.initWithSpriteFrame(frame, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return createWith<Scale9Sprite>(
        [&](Scale9Sprite& s) { return s.initWithSpriteFrameName(name, capInsets); });
}

// Tests the texture here, although initWithTexture also refuses null, so that the log can name the
// file.
bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        log(TAG, "cannot load picture %s", file.c_str());
        return false;
    }
    return initWithTexture(texture, rect, capInsets);
}

bool Scale9Sprite::initWithTexture(Texture2D* texture, const Rect& rect, const Rect& capInsets) {
    if (!texture || !Node::init()) return false;
    m_texture.reset(texture);
    const Rect whole(Vec2(), texture->getContentSize());
    m_rect = rect.size.width > 0.f && rect.size.height > 0.f ? rect : whole;
    const bool capsGiven = capInsets.size.width > 0.f && capInsets.size.height > 0.f;
    // Both rectangles must be in the same picture coordinates. Clipping to m_rect keeps the texel
    // edges in draw in ascending order.
    m_caps = capsGiven ? m_rect.intersection(capInsets) : Rect();
    // Reached both when no cap was given and when clipping left nothing; only the second is
    // logged. A source rectangle at (10, 20) of size 30 x 60 then gets a cap at (20, 40) of size
    // 10 x 20.
    if (m_caps.size.width <= 0.f || m_caps.size.height <= 0.f) {
        if (capsGiven)
            log(TAG,
                "cap rectangle [%g, %g, %g, %g] lies outside the source rectangle; using the middle third",
                capInsets.origin.x, capInsets.origin.y, capInsets.size.width, capInsets.size.height);
        m_caps = Rect(m_rect.origin.x + m_rect.size.width / 3.f, m_rect.origin.y + m_rect.size.height / 3.f,
                      m_rect.size.width / 3.f, m_rect.size.height / 3.f);
    }
    m_blend = texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED
                                               : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Starts at the source size, where the parts are drawn unstretched.
    setContentSize(m_rect.size);
    return true;
}

// The cap is passed on unshifted. For a frame at (100, 40) in its atlas, a cap starting 8 texels
// in from its top-left corner must be given with origin (108, 48).
bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return false;
    return initWithTexture(frame->getTexture(), frame->getRect(), capInsets);
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) {
        log(TAG, "no sprite frame named %s", name.c_str());
        return false;
    }
    return initWithSpriteFrame(frame, capInsets);
}

// Call it after init: initWithTexture overwrites m_blend with the texture's default.
void Scale9Sprite::setBlendFunc(const BlendFunc& blend) {
    m_blend = blend;
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!m_texture) return;
    // Texel edges of the columns (left to right) and rows (top to bottom of the picture).
    const float tx[4] = {m_rect.getMinX(), m_caps.getMinX(), m_caps.getMaxX(), m_rect.getMaxX()};
    const float ty[4] = {m_rect.getMinY(), m_caps.getMinY(), m_caps.getMaxY(), m_rect.getMaxY()};
    float widths[3];
    float heights[3];  // bottom, middle, top in node space
    splitSide(getContentSize().width, tx[1] - tx[0], tx[3] - tx[2], widths);
    // Texel y runs down and node y up, so the bottom height comes from the last texel band, ty[2]
    // to ty[3].
    splitSide(getContentSize().height, ty[3] - ty[2], ty[1] - ty[0], heights);

    // One quad serves all parts; only its texture rectangle and corners change in the loop.
    Quad quad;
    quad.texture = m_texture.get();
    quad.color = Color4B(getColor(), getOpacity());
    quad.tint = m_tint;
    quad.blend = m_blend;
    quad.look = m_look;
    float y = 0.f;
    for (int row = 0; row < 3; ++row) {
        // Node row 0 (bottom) is the picture's last texel row band.
        const float texTop = ty[2 - row];
        // With texel rows at 0, 10, 20 and 30, row 0 starts at 20, row 1 at 10 and row 2 at 0,
        // each 10 high.
        const float texHeight = ty[3 - row] - texTop;
        float x = 0.f;
        for (int column = 0; column < 3; ++column) {
            const float texWidth = tx[column + 1] - tx[column];
            if (widths[column] > 0.f && heights[row] > 0.f && texWidth > 0.f && texHeight > 0.f) {
                quad.texRect = Rect(tx[column], texTop, texWidth, texHeight);
                setQuadCorners(quad, transform, x, y, x + widths[column], y + heights[row]);
                renderer.drawQuad(quad);
            }
            // Advances for skipped parts too, so the later ones keep their place.
            x += widths[column];
        }
        y += heights[row];
    }
}

}  // namespace engine
