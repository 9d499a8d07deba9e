#pragma once

#include "engine/base/Types.h"
#include "frame/Layer.h"

namespace engine {
class LayerColor;
class Scale9Sprite;
}  // namespace engine

// The spotlight every tutorial step and the dialogue player stand on: the screen is dimmed by four
// panels around one open rectangle, which a frame outlines. A touch that begins inside the opening
// is not claimed, so the layer stack offers it to the button beneath; every other touch is
// swallowed. The Back key is consumed while a step is up.
class RestrictLayer : public Layer {
public:
    static constexpr uint8_t PANEL_OPACITY = 127;
    static constexpr float SHOW_TIME = 1.f;
    static constexpr float HIDE_TIME = 0.5f;
    // The opening of a step that has none: the top panel alone dims the whole screen.
    static const engine::Rect NO_OPENING;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    bool onKeyBackClicked() override { return true; }

    // The four panels around the opening (top, left, right, bottom), then the frame.
    virtual void initLayers();
    // A touch that began inside the opening ended inside it (only for steps that claim such
    // touches).
    virtual void doTouchedAction() {}
    virtual void showLayers();
    virtual void hideLayers();
    virtual void initRect();

    // A black panel at the panels' opacity; negative sizes become 0.
    static engine::LayerColor* getLayer(int width, int height);

    const engine::Rect& getOpening() const { return m_rect; }
    void setOpening(const engine::Rect& rect) { m_rect = rect; }
    // The panels in the order they were added; null before initLayers.
    engine::LayerColor* getPanel(int index) const {
        return index >= 0 && index < 4 ? m_panels[index] : nullptr;
    }
    engine::Scale9Sprite* getFrame() const { return m_frame; }
    void removePanels();

protected:
    bool isInsideOpening(const engine::Touch* touch) const;
    void fadePanels(float time, uint8_t opacity);
    static void showLayer(engine::Node* panel, float time);
    static void hideLayer(engine::Node* panel, float time);

    engine::Rect m_rect{0.f, 0.f, 0.f, 0.f};
    engine::LayerColor* m_panels[4] = {};  // children
    bool m_touchInside = false;
    engine::Scale9Sprite* m_frame = nullptr;  // a child
};
