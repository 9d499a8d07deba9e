#include "engine/nodes/LayerColor.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"

namespace engine {

LayerColor* LayerColor::create() { return createWithInit<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
    return createWith<LayerColor>([&](LayerColor& l) { return l.initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createWith<LayerColor>([&](LayerColor& l) { return l.initWithColor(color, width, height); });
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Node::init()) return false;
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform) {
    if (getOpacity() == 0) return;
    const Size& size = getContentSize();
    Quad quad;
    quad.corners[0] = transform.apply(Vec2(0.f, 0.f));
    quad.corners[1] = transform.apply(Vec2(size.width, 0.f));
    quad.corners[2] = transform.apply(Vec2(0.f, size.height));
    quad.corners[3] = transform.apply(Vec2(size.width, size.height));
    quad.color = Color4B(getColor(), getOpacity());
    quad.blend = m_blend;
    renderer.drawQuad(quad);
}

}  // namespace engine
