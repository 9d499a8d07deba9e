/*
 * Builds a label's quad by transforming its local corners and choosing colour and blend to suit
 * the texture's alpha.
 */
#include "engine/labels/LabelQuad.h"

#include "engine/nodes/Node.h"
#include "engine/textures/Texture2D.h"

namespace engine {

Quad makeLabelQuad(const AffineTransform& transform, const Rect& local, const Rect& texRect,
                   const Texture2D& texture, const Node& label) {
    Quad quad;
    quad.texture = &texture;
    // The order is min-min, max-min, min-max, max-max, so with y up the lower edge comes first.
    quad.corners[0] = transform.apply(Vec2(local.getMinX(), local.getMinY()));
    quad.corners[1] = transform.apply(Vec2(local.getMaxX(), local.getMinY()));
    quad.corners[2] = transform.apply(Vec2(local.getMinX(), local.getMaxY()));
    quad.corners[3] = transform.apply(Vec2(local.getMaxX(), local.getMaxY()));
    quad.texRect = texRect;
    const Color3B& color = label.getColor();
    const uint8_t opacity = label.getOpacity();
    if (texture.hasPremultipliedAlpha()) {
        // The product is computed as int, so it cannot overflow a byte, and adding 127 rounds to
        // nearest: 10 at opacity 100 gives 1127 / 255 = 4.
        const auto scaled = [opacity](uint8_t c) { return static_cast<uint8_t>((c * opacity + 127) / 255); };
        quad.color = Color4B(scaled(color.r), scaled(color.g), scaled(color.b), opacity);
        quad.blend = BlendFunc::ALPHA_PREMULTIPLIED;
    } else {
        quad.color = Color4B(color, opacity);
        quad.blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    }
    return quad;
}

}  // namespace engine
