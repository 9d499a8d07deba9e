#pragma once

#include <string>
#include <vector>

#include "menu/guide/GuideLook.h"
#include "menu/guide/GuideType.h"
#include "menu/guide/RestrictLayer.h"

class BackgroundLayer;

namespace engine {
class LabelBMFont;
class Node;
class Sprite;
}  // namespace engine

// The base of the menu tutorial's steps and of the story dialogue player: the typewriter text,
// the tap prompt, the pointer, and the tutor figures (girl, boy, voice-over box) with their hand
// item and blinking eyes. A step builds itself from its look (GuideLook) in `initGuide`.
class GuideBaseLayer : public RestrictLayer {
public:
    static constexpr float SHOW_TIME = 0.3f;
    static constexpr float HIDE_TIME = 0.2f;
    static constexpr float TEXT_WIDTH = 370.f;
    static constexpr float PROMPT_SCALE = 1.3f;
    static const engine::Size FIGURE_SIZE;

    bool init() override;
    // The typewriter: one more character every second frame.
    void update(float dt) override;
    void showLayers() override;
    void hideLayers() override;

    virtual void showGuide();
    virtual void hideGuide();
    // Re-places the label after each character (by the step's look).
    virtual void resetGuideTextPos() { placeLabel(); }
    virtual void initGuide() {}
    virtual void initHand();
    virtual void initArrow();
    virtual void initText(GuideType type);
    virtual void initGirl();
    virtual void showNPC();
    virtual void hideNPC();
    virtual void initTouch();
    virtual void showTouch();
    // A pointer kept for the end of the text starts bobbing.
    virtual void showArrow();

    void initBoy();
    void initVoiceOver();
    // Replaces the hand item by "<boy|girl>_hand_<item>.png" at the figure's edge; "" keeps it.
    void initCharHand(const std::string& item);

    // The statics the steps keep for the run of the process, back to their first values (a new
    // process, for tests).
    static void resetStatics();

    // The step's class name (the dialogue player's too).
    const std::string& getStepName() const { return m_stepName; }
    const std::string& getFullText() const { return m_text; }
    int getShownCount() const { return m_shown; }
    int getTotalCount() const { return m_total; }
    bool isTyping() const { return m_typing; }
    bool isShowing() const { return m_showing; }
    bool isBoy() const { return m_isBoy; }
    engine::Node* getFigure() const { return m_figure; }
    engine::LabelBMFont* getTextLabel() const { return m_label; }
    engine::Sprite* getPointer() const { return m_pointer; }
    engine::Sprite* getHandItem() const { return m_handItem; }
    engine::Sprite* getEye() const { return m_eye; }
    engine::Sprite* getTouchPrompt() const { return m_touchPrompt; }

protected:
    // Builds the step of that look: figure, hand item, text, opening and panels, pointer, prompt;
    // starts the typewriter when there is text to show.
    void buildLook(const GuideLook& look);
    // buildLook with the look of that step on the current screen.
    void buildStep(GuideType type);
    // The hub the step stands on, or null.
    BackgroundLayer* hub() const;
    // While typing every touch is claimed (and its tap completes the text); then the spotlight.
    bool claimWhileTyping(engine::Touch* touch);
    void completeOrSpotlight(engine::Touch* touch);
    // The look's place of the label on the figure (or on the step).
    void placeLabel();
    void startTyping();
    void stopTyping();
    // A tap while typing: the whole text at once, no eyes.
    void completeByTap(bool clickSound = true);
    // The figure steps' tap: completes the text, or returns true once for the tap that acts.
    bool isActingTap();
    void startBob(float time);
    // A named picture owned by this layer, or null when the pack lacks it.
    engine::Sprite* makeSprite(const std::string& name);
    void removeFigure();
    void fadeOut(engine::Node* node, float time);
    void fadeIn(engine::Node* node, float time);
    static void blink(engine::Node* eye);

    engine::Sprite* m_pointer = nullptr;  // a child, or null
    engine::LabelBMFont* m_label = nullptr;
    std::string m_text;
    int m_shown = 0;
    int m_total = 0;
    bool m_typing = false;
    engine::Node* m_figure = nullptr;
    engine::Sprite* m_handItem = nullptr;
    engine::Sprite* m_eye = nullptr;
    engine::Sprite* m_touchPrompt = nullptr;
    int m_frameCount = 0;
    bool m_isBoy = true;
    std::vector<std::string> m_soundQueue;
    bool m_tapped = false;
    bool m_showing = false;

    GuideLook m_look;
    std::string m_stepName;
};
