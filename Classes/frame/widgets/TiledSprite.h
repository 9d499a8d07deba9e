#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrame.h"

// A sprite that shows one frame out of a list: a grid cut from a texture rectangle (row by row
// from its top-left corner) or frames given as they are. A list without frames (0 columns or rows)
// shows nothing and ignores frame changes.
class TiledSprite : public engine::Sprite {
public:
    // A grid cut from the frame's rectangle in its texture.
    static TiledSprite* create(engine::SpriteFrame* frame, int columns, int rows);
    static TiledSprite* createFromTexture(engine::Texture2D* texture, const engine::Rect& rect, int columns,
                                          int rows);
    // One row of the given frames.
    static TiledSprite* createFromFrames(const std::vector<engine::SpriteFrame*>& frames);
    // The same from an array made with new[], which it takes over and deletes.
    static TiledSprite* createFromFrames(engine::SpriteFrame** frames, int count);

    // A new frame of the texture at (rect.minX + column x w, rect.minY + row x h, w, h).
    static engine::SpriteFrame* slice(engine::Texture2D* texture, const engine::Rect& rect, float w, float h,
                                      int column, int row);

    virtual bool initWithFrame(engine::SpriteFrame* frame, int columns, int rows);
    virtual bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, int columns, int rows);
    virtual bool initWithFrames(const std::vector<engine::SpriteFrame*>& frames);
    using engine::Sprite::initWithTexture;

    // Shows frame n, wrapped into the list (negative n counts back from the end).
    void setFrame(int n);
    void nextFrame() { setFrame(m_currentFrame + 1); }
    // Frame 0 becomes current without changing the frame shown.
    void reset() { m_currentFrame = 0; }
    int getFrameCount() const { return m_frameCount; }
    int getCurrentFrame() const { return m_currentFrame; }
    void setCount(int columns, int rows);

protected:
    // The sprite's own set-up with frame 0, or as an empty sprite when there is no frame.
    bool initSuper();

private:
    std::vector<engine::RefPtr<engine::SpriteFrame>> m_frames;
    int m_columns = 0;
    int m_rows = 0;
    int m_frameCount = 0;
    int m_currentFrame = 0;
};
