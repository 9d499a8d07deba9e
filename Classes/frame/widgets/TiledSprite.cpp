/*
 * Holds a list of frames, cut from a grid or given ready-made, and displays one at a time by
 * index. The grid and list initialisers both set the count, fill m_frames and finish in initSuper,
 * which starts the sprite on the first frame. After that setFrame picks the frame to show.
 */
#include "frame/widgets/TiledSprite.h"

#include <memory>

#include <algorithm>

#include "engine/base/Create.h"

TiledSprite* TiledSprite::create(engine::SpriteFrame* frame, int columns, int rows) {
    return engine::createWith<TiledSprite>(
        [&](TiledSprite& s) { return s.initWithFrame(frame, columns, rows); });
}

TiledSprite* TiledSprite::createFromTexture(engine::Texture2D* texture, const engine::Rect& rect, int columns,
                                            int rows) {
    return engine::createWith<TiledSprite>(
        [&](TiledSprite& s) { return s.initWithTexture(texture, rect, columns, rows); });
}

TiledSprite* TiledSprite::createFromFrames(const std::vector<engine::SpriteFrame*>& frames) {
    return engine::createWith<TiledSprite>([&](TiledSprite& s) { return s.initWithFrames(frames); });
}

engine::SpriteFrame* TiledSprite::slice(engine::Texture2D* texture, const engine::Rect& rect, float w,
                                        float h, int column, int row) {
    // With tiles of 20 by 30 in a rectangle starting at (100, 50), column 3 of row 1 starts at
    // (160, 80).
    return engine::SpriteFrame::create(texture,
                                       engine::Rect(rect.getMinX() + static_cast<float>(column) * w,
                                                    rect.getMinY() + static_cast<float>(row) * h, w, h));
}

bool TiledSprite::initWithFrame(engine::SpriteFrame* frame, int columns, int rows) {
    if (!frame) return false;
    return initWithTexture(frame->getTexture(), frame->getRect(), columns, rows);
}

bool TiledSprite::initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, int columns,
                                  int rows) {
    setCount(columns, rows);
    reset();
    m_frames.clear();
    // A positive frame count means that both columns and rows are positive, so the divisions below
    // never meet zero.
    if (texture && m_frameCount > 0) {
        const float w = rect.size.width / static_cast<float>(columns);
        const float h = rect.size.height / static_cast<float>(rows);
        m_frames.reserve(static_cast<std::size_t>(m_frameCount));
        // Cuts row by row: with 4 columns, frame 6 is column 2 of row 1.
        for (int i = 0; i < m_frameCount; ++i)
            m_frames.emplace_back(slice(texture, rect, w, h, i % columns, i / columns));
    } else {
        // Keeps the count in step with the empty list when the texture is missing.
        m_frameCount = 0;
    }
    return initSuper();
}

bool TiledSprite::initWithFrames(const std::vector<engine::SpriteFrame*>& frames) {
    // One null frame rejects the whole list before any member has changed. An empty list passes
    // and gives a sprite without frames.
    for (engine::SpriteFrame* frame : frames)
        if (!frame) return false;
    setCount(1, static_cast<int>(frames.size()));
    reset();
    m_frames.assign(frames.begin(), frames.end());
    return initSuper();
}

void TiledSprite::setCount(int columns, int rows) {
    m_columns = columns;
    m_rows = rows;
    // A grid without columns or rows has no frames (and must not be cut by dividing by zero).
    m_frameCount = columns > 0 && rows > 0 ? columns * rows : 0;
}

bool TiledSprite::initSuper() {
    // Having no frames is not a failure in itself: the sprite is initialised without a picture,
    // and setFrame then does nothing.
    if (m_frameCount < 1 || m_frames.empty()) return engine::Sprite::init();
    return initWithSpriteFrame(m_frames.front().get());
}

void TiledSprite::setFrame(int n) {
    const int count = std::min(m_frameCount, static_cast<int>(m_frames.size()));
    if (count < 1) return;
    // Wraps in both directions; the added count is needed because % keeps the sign of a negative
    // n. With 10 frames, 12 shows frame 2 and -1 shows frame 9.
    m_currentFrame = ((n % count) + count) % count;
    setDisplayFrame(m_frames[static_cast<std::size_t>(m_currentFrame)].get());
}

TiledSprite* TiledSprite::createFromFrames(engine::SpriteFrame** frames, int count) {
    // Takes over the array before anything else, so it is deleted whatever count says; a null
    // array gives an empty list.
    const std::unique_ptr<engine::SpriteFrame*[]> owned(frames);
    std::vector<engine::SpriteFrame*> list;
    if (owned && count > 0) list.assign(owned.get(), owned.get() + count);
    return createFromFrames(list);
}
