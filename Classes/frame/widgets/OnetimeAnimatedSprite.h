#pragma once

#include "frame/widgets/AnimatedSprite.h"

// An animated sprite that removes itself from its parent (with clean-up) when its loops are done:
// hit splashes and sparks. An end action of limited duration is played out first: the sprite
// leaves once that action has finished.
class OnetimeAnimatedSprite : public AnimatedSprite {
public:
    static OnetimeAnimatedSprite* create(engine::SpriteFrame* frame, int columns, int rows);
    static OnetimeAnimatedSprite* createFromTexture(engine::Texture2D* texture, const engine::Rect& rect,
                                                    int columns, int rows);
    static OnetimeAnimatedSprite* createFromFrames(const std::vector<engine::SpriteFrame*>& frames);
    // The same from an array made with new[], which it takes over and deletes.
    static OnetimeAnimatedSprite* createFromFrames(engine::SpriteFrame** frames, int count);

protected:
    void onAnimationDone() override;

private:
    void removeWhenEndActionDone(float dt);

    engine::RefPtr<engine::Action> m_pendingEndAction;
};
