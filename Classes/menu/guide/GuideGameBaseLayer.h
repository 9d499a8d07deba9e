#pragma once

#include "frame/Layer.h"
#include "menu/guide/GuideGameType.h"

namespace engine {
class LabelBMFont;
}

// The base of the in-battle tutorial steps. The steps are not built yet: each stand-in shows its
// text ("guide_game_%02d") near the top of the screen, fading it in when shown and out when
// hidden. It claims no touch, so the lesson is played on the battle beneath, and consumes the
// Back key.
class GuideGameBaseLayer : public Layer {
public:
    static constexpr float SHOW_TIME = 1.f;
    static constexpr float HIDE_TIME = 0.5f;

    bool init() override;
    virtual void showGuide();
    virtual void hideGuide();

    bool onTouchBegan(engine::Touch* touch) override;
    bool onKeyBackClicked() override { return true; }

    GuideGameType getGuideType() const { return m_type; }
    engine::LabelBMFont* getTextLabel() const { return m_text; }
    bool isShowing() const { return m_showing; }

protected:
    explicit GuideGameBaseLayer(GuideGameType type) : m_type(type) {}
    // Looks the step's text up and makes its label.
    void initText(GuideGameType type);

private:
    GuideGameType m_type;
    engine::LabelBMFont* m_text = nullptr;  // a child
    bool m_showing = false;
};

// A step that claims every touch and acts once a touch on it ends (steps 8, 12 and 13, which the
// player ends by touching them).
class GuideGameTouchLayer : public GuideGameBaseLayer {
public:
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

protected:
    using GuideGameBaseLayer::GuideGameBaseLayer;
    // What the end of a touch does; every touch does it (the battle ignores a repeat).
    virtual void onTouched() = 0;
};
