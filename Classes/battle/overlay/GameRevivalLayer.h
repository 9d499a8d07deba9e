#pragma once

#include "frame/Layer.h"

namespace engine {
class Sprite;
}
class GameScene;
class ScaleMenuItemSprite;

// The offer to come back to life after a death in a mission: reviving is the store purchase of
// the revival, whose outcome the purchase manager brings to the battle (revived, or the scene
// told it was cancelled); closing goes on to the trial-gun offer or the result. The battle waits
// meanwhile in its game-over state, where the Back key (which this popup leaves to the scene)
// does nothing.
class GameRevivalLayer : public Layer {
public:
    static GameRevivalLayer* create();
    static GameRevivalLayer* create(GameScene* scene);

    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;

    // The revive button: the store purchase, and the popup goes.
    void revive(engine::Ref* sender);
    // The close button: the popup goes and the battle ends.
    void close(engine::Ref* sender);

    ScaleMenuItemSprite* getReviveButton() const { return m_reviveButton; }
    ScaleMenuItemSprite* getCloseButton() const { return m_closeButton; }

protected:
    ~GameRevivalLayer() override = default;

private:
    // Leaves the scene once; false when it had left already.
    bool leave();

    GameScene* m_scene = nullptr;  // the scene holds this layer as a child
    engine::Sprite* m_background = nullptr;
    ScaleMenuItemSprite* m_reviveButton = nullptr;
    ScaleMenuItemSprite* m_closeButton = nullptr;
    bool m_closed = false;
};
