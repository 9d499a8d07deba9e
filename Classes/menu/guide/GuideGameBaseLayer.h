#pragma once

#include <string>

#include "menu/guide/GuideGameLook.h"
#include "menu/guide/GuideGameType.h"
#include "menu/guide/RestrictLayer.h"

class GameScene;

namespace engine {
class LabelBMFont;
class Node;
class Sprite;
}  // namespace engine

// The base of the in-battle tutorial steps: the typewriter text without prompt, the pointer, the
// pulsing marker or a tutor figure, and the spotlight. A step builds itself from its look
// (GuideGameLook). The slower fades of the battle: in over 1 s, out over 0.5 s.
class GuideGameBaseLayer : public RestrictLayer {
public:
    static constexpr float SHOW_TIME = 1.f;
    static constexpr float HIDE_TIME = 0.5f;

    bool init() override;
    void update(float dt) override;

    virtual void showGuide();
    virtual void hideGuide();
    virtual void resetGuideText();
    virtual void initGuide();
    virtual void initHand();
    virtual void initArrow();
    virtual void initText(GuideGameType type);

    GuideGameType getGuideType() const { return m_type; }
    const std::string& getFullText() const { return m_text; }
    bool isTyping() const { return m_typing; }
    engine::LabelBMFont* getTextLabel() const { return m_label; }
    engine::Sprite* getPointer() const { return m_pointer; }
    engine::Sprite* getMarker() const { return m_marker; }
    engine::Node* getFigure() const { return m_figure; }
    bool isShowing() const { return m_showing; }

protected:
    explicit GuideGameBaseLayer(GuideGameType type) : m_type(type) {}
    // A tap while typing: the whole text at once.
    void completeByTap();
    // While typing every touch is claimed (its tap only completes the text); then the spotlight.
    bool claimWhileTyping(engine::Touch* touch);
    void completeOrSpotlight(engine::Touch* touch);
    // The battle scene holding the host this step stands on, or null.
    GameScene* scene() const;
    engine::Sprite* makeSprite(const std::string& name);

    GuideGameType m_type;
    GuideGameLook m_look;
    engine::Sprite* m_pointer = nullptr;
    engine::LabelBMFont* m_label = nullptr;
    std::string m_text;
    int m_shown = 0;
    int m_total = 0;
    bool m_typing = false;
    int m_frameCount = 0;
    engine::Sprite* m_marker = nullptr;
    engine::Node* m_figure = nullptr;
    engine::Sprite* m_handItem = nullptr;
    engine::Sprite* m_eye = nullptr;
    bool m_showing = false;

private:
    void buildFigure();
};

// A step that claims every touch: the first tap completes the text, the next one acts, once (a
// later tap could otherwise reach a newer step's host).
class GuideGameTouchLayer : public GuideGameBaseLayer {
public:
    bool onTouchBegan(engine::Touch*) override { return true; }
    void onTouchEnded(engine::Touch* touch) override;
    bool hasActed() const { return m_acted; }

protected:
    using GuideGameBaseLayer::GuideGameBaseLayer;
    virtual void onTouched() = 0;

private:
    bool m_acted = false;
};
