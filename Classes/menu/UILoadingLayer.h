#pragma once

#include "frame/UILayer.h"

namespace engine {
class LayerColor;
}

// The loading screen after a battle: the menu comes back over the battle's own background as the
// battle ended on it, dimmed, with a turning ring, while the menu scene loads its files again, one
// per frame. It is made while the battle scene still runs (the director swaps the scenes at the
// next frame), so it reads the battle's mission and background position there.
class UILoadingLayer : public UILayer {
public:
    static constexpr uint8_t DIM_ALPHA = 76;
    static constexpr float HIDE_TIME = 0.3f;

    static UILoadingLayer* create();
    bool init() override;
    void update(float dt) override;

    // Fades the background, the dark layer and the spinner out.
    void hideSelf();
    int getProgress() const { return m_progress; }
    int getSceneType() const { return m_sceneType; }
    engine::Node* getBackground() const { return m_background; }

    // The background of a battle scene (0-5), as large as the battle's.
    static engine::Node* createSceneBackground(int sceneType);

protected:
    ~UILoadingLayer() override = default;

private:
    // Children.
    engine::Node* m_background = nullptr;
    engine::LayerColor* m_dark = nullptr;
    engine::Node* m_ring = nullptr;
    int m_sceneType = 0;
    int m_progress = 0;
};
