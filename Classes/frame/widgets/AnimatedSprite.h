#pragma once

#include "engine/actions/Action.h"
#include "frame/widgets/TiledSprite.h"

// A tiled sprite that plays its frames at a fixed rate for a number of loops, optionally running
// an action on itself at the end (or at the end of every loop). Idle until `animate`, and again
// after its last loop, on `stopAnimate` and whenever it leaves the scene. A sprite without frames
// never plays.
class AnimatedSprite : public TiledSprite {
public:
    static AnimatedSprite* create(engine::SpriteFrame* frame, int columns, int rows);
    static AnimatedSprite* createFromTexture(engine::Texture2D* texture, const engine::Rect& rect,
                                             int columns, int rows);
    static AnimatedSprite* createFromFrames(const std::vector<engine::SpriteFrame*>& frames);
    // The same from an array made with new[], which it takes over and deletes.
    static AnimatedSprite* createFromFrames(engine::SpriteFrame** frames, int count);

    // Plays from frame 0; `loops` <= 0 plays for ever. `action` (may be null) runs on the sprite when
    // the last loop ends, and also at the end of every loop when `everyLoop` is set.
    void animate(float secondsPerFrame, int loops, engine::Action* action, bool everyLoop);
    void stopAnimate();
    // Stops, then shows frame n.
    void stopAnimate(int n);
    bool isInAnimation() const { return m_loopsLeft != 0; }
    int getLoopsLeft() const { return m_loopsLeft; }

    void update(float dt) override;
    void onExit() override;

protected:
    // Called after the last loop, once the end action has been started.
    virtual void onAnimationDone() {}
    engine::Action* getEndAction() const { return m_endAction.get(); }

private:
    void runEndAction();

    float m_elapsed = 0.f;  // seconds into the current loop
    float m_secondsPerFrame = 0.f;
    float m_loopDuration = 0.f;
    int m_loopsLeft = 0;  // 0 idle, -1 endless
    engine::RefPtr<engine::Action> m_endAction;
    bool m_actionEveryLoop = false;
};
