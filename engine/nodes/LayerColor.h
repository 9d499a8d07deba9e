#pragma once

#include "engine/input/KeypadDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"

namespace engine {

// A rectangle of one colour and opacity, also a touch and keypad delegate (it registers with
// neither dispatcher by itself). By default it has the window's size and ignores its anchor point
// for positioning, so its position is its bottom-left corner.
class LayerColor : public Node, public TouchDelegate, public KeypadDelegate {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    bool carriesColorAndOpacity() const override { return true; }
    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }
    void changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
    void changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    BlendFunc m_blend;
};

}  // namespace engine
