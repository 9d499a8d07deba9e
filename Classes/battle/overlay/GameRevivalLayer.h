#pragma once

#include "frame/Layer.h"

class GameScene;

// The revival offer after a death. For now a red cover over the battle without the purchase: a
// tap or the Back key closes it as its close button will, and the lost mission's result follows.
class GameRevivalLayer : public Layer {
public:
    static GameRevivalLayer* create(GameScene* scene);

    bool init() override;
    void onTouchEnded(engine::Touch* touch) override;
    bool onKeyBackClicked() override;
    // Removes the offer and goes on to the result.
    void close(engine::Ref* sender);

private:
    GameScene* m_scene = nullptr;  // the scene holds this layer as a child
    bool m_closed = false;
};
