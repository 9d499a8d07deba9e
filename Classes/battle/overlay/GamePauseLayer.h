#pragma once

#include "frame/Layer.h"

class GameScene;

// The pause overlay. For now a dim cover over the battle: a tap on it resumes the battle. The
// Back key passes through to the battle scene, which resumes too.
class GamePauseLayer : public Layer {
public:
    static constexpr uint8_t DIM = 128;

    static GamePauseLayer* create(GameScene* scene);

    bool init() override;
    void onTouchEnded(engine::Touch* touch) override;

private:
    GameScene* m_scene = nullptr;  // the scene keeps this overlay
};
