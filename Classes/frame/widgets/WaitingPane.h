#pragma once

#include "frame/Layer.h"

namespace engine {
class LabelBMFont;
class Sprite;
}  // namespace engine

// Covers the screen while a game-server batch is in flight: a framed panel with a turning ring and
// the text "connecting_server". Full screen, so nothing beneath it gets touches, and it consumes
// the Back key. While it is in the scene it is the network dispatcher's waiting pane.
class WaitingPane : public Layer {
public:
    static constexpr float BACK_FRAME_SCALE = 1.17f;
    static constexpr float RING_SCALE = 0.855f;
    static constexpr float TEXT_SCALE = 0.855f;
    static constexpr float SPIN_STEP_SECONDS = 0.5f;
    static constexpr float SPIN_STEP_DEGREES = -90.f;

    static WaitingPane* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;
    bool onKeyBackClicked() override { return true; }

    engine::Node* getBackFrame() const { return m_backFrame; }
    engine::Node* getPanel() const { return m_panel; }
    engine::Sprite* getSpinner() const { return m_spinner; }
    engine::LabelBMFont* getTextLabel() const { return m_textLabel; }

private:
    // Children of this pane's tree.
    engine::Node* m_backFrame = nullptr;
    engine::Node* m_panel = nullptr;
    engine::Sprite* m_spinner = nullptr;
    engine::LabelBMFont* m_textLabel = nullptr;
};
