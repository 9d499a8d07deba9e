#pragma once

#include "frame/UILayer.h"

namespace engine {
class LabelBMFont;
class Sprite;
}  // namespace engine

// The waiting box of a VS match: a turning ring and "matching" while the battle-server client
// finds an opponent's report and downloads it. Every DELAY_TIME it looks at the result: a ready
// report starts the battle, a failure or no opponent hands over to the hub's failure box.
class MatchingLayer : public UILayer {
public:
    static constexpr float DELAY_TIME = 1.6f;
    static constexpr float SPIN_TIME = 0.5f;
    static constexpr float SPIN_ANGLE = -90.f;

    static MatchingLayer* create();
    bool init() override;

    // Starts the match (once per box) and the looks at its result.
    void startAnimation();
    void checkDownloadDone(engine::Node* node);

    engine::Sprite* getSpinner() const { return m_spinner; }
    engine::LabelBMFont* getCaption() const { return m_caption; }

private:
    engine::Sprite* m_spinner = nullptr;  // children of this box's tree
    engine::LabelBMFont* m_caption = nullptr;
    bool m_started = false;
    bool m_done = false;
};
