#pragma once

#include "engine/nodes/Sprite.h"
#include "frame/Layer.h"

namespace engine {
class LabelBMFont;
class Scale9Sprite;
}  // namespace engine
class GameScene;
class ScaleMenuItemSprite;
class SwitchButton;

// The pause menu of a battle: music and sound switches, the aiming-sensitivity slider, resume
// and quit. It covers the window and claims every touch; the pause itself and what the buttons
// do belong to the scene, which keeps this overlay for the battle and adds it on each pause. The
// Back key passes through to the scene, which resumes.
//
// The slider stores the sensitivity (0.5 to 3.0) when a touch that began on it ends: a touch
// may start 5 points inside either end of the track, a drag stays 21 points inside them.
class GamePauseLayer : public Layer {
public:
    static constexpr uint8_t DIM = 127;
    static constexpr float TOUCH_INSET = 5.f;
    static constexpr float DRAG_INSET = 21.f;

    static GamePauseLayer* create();
    static GamePauseLayer* create(GameScene* scene);

    bool init() override;
    void onEnter() override;

    // Puts the indicator where the stored sensitivity stands.
    void updateBar();

    void musicCallback(engine::Ref* sender);
    void soundCallback(engine::Ref* sender);
    void resumeCallback(engine::Ref* sender);
    void quitCallback(engine::Ref* sender);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // In this layer's space.
    const engine::Rect& getSliderArea() const { return m_sliderArea; }
    engine::Node* getContentNode() const { return m_content; }
    engine::Scale9Sprite* getSliderBar() const { return m_sliderBar; }
    engine::Sprite* getIndicator() const { return m_indicator; }
    engine::Sprite* getIndicatorTip() const { return m_indicatorTip; }
    SwitchButton* getMusicSwitch() const { return m_musicSwitch; }
    SwitchButton* getSoundSwitch() const { return m_soundSwitch; }
    ScaleMenuItemSprite* getResumeButton() const { return m_resumeButton; }
    ScaleMenuItemSprite* getQuitButton() const { return m_quitButton; }
    bool isDragging() const { return m_dragging; }

protected:
    ~GamePauseLayer() override = default;

private:
    bool addChildItems();
    void layout();
    // The touch's x in the content node, clamped to the track's inside less `inset`.
    float sliderX(const engine::Touch* touch, float inset) const;
    void putIndicator(float x);
    float barLeft() const;
    float barWidth() const;
    void showSwitches();

    GameScene* m_scene = nullptr;  // the scene keeps this overlay
    // Children.
    engine::Scale9Sprite* m_frame = nullptr;
    engine::Sprite* m_content = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_indicator = nullptr;
    engine::Sprite* m_indicatorTip = nullptr;
    engine::Scale9Sprite* m_sliderBar = nullptr;
    engine::Rect m_sliderArea;
    bool m_dragging = false;
    ScaleMenuItemSprite* m_quitButton = nullptr;
    ScaleMenuItemSprite* m_resumeButton = nullptr;
    engine::LabelBMFont* m_musicCaption = nullptr;
    engine::LabelBMFont* m_resumeLabel = nullptr;
    engine::LabelBMFont* m_quitLabel = nullptr;
    engine::LabelBMFont* m_soundCaption = nullptr;
    engine::LabelBMFont* m_sensitivityCaption = nullptr;
    engine::LabelBMFont* m_title = nullptr;
    SwitchButton* m_musicSwitch = nullptr;
    SwitchButton* m_soundSwitch = nullptr;
};
