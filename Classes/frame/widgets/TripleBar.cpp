/*
 * Builds a three-slice bar from a cached frame, a given frame or a picture file, then sizes it
 * from a percentage. The factories record the full width and set the initial content size;
 * updateTweenAction later takes its height from that size and changes the width.
 */
#include "frame/widgets/TripleBar.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/textures/SpriteFrameCache.h"

TripleBar* TripleBar::createFromFrame(const std::string& frameName, const engine::Rect& capRect,
                                      float fullWidth) {
    return createFromFrame(engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName), capRect,
                           fullWidth);
}

TripleBar* TripleBar::createFromFrame(engine::SpriteFrame* frame, const engine::Rect& capRect,
                                      float fullWidth) {
    if (!frame) return nullptr;
    engine::Rect caps = capRect;
    // Moves the cap rectangle from frame to texture coordinates: a cap at x 10 in a frame starting
    // at x 100 becomes x 110.
    caps.origin += frame->getRect().origin;
    return engine::createWith<TripleBar>([&](TripleBar& bar) {
        if (!bar.initWithSpriteFrame(frame, caps)) return false;
        bar.m_fullWidth = fullWidth;
        bar.setContentSize(engine::Size(fullWidth, frame->getRect().size.height));
        return true;
    });
}

TripleBar* TripleBar::create(const std::string& file, const engine::Rect& rect, const engine::Rect& capRect,
                             float fullWidth) {
    engine::Rect caps = capRect;
    caps.origin += rect.origin;
    return engine::createWith<TripleBar>([&](TripleBar& bar) {
        if (!bar.initWithFile(file, rect, caps)) return false;
        bar.m_fullWidth = fullWidth;
        bar.setContentSize(engine::Size(fullWidth, bar.getOriginalSize().height));
        return true;
    });
}

float TripleBar::getMinimumWidth() const {
    // The cap rectangle is the stretchable middle, so what remains is the two ends: 40 wide with a
    // middle of 10 gives 30.
    return getOriginalSize().width - getCapInsets().size.width;
}

void TripleBar::updateTweenAction(float value, const std::string& key) {
    m_percent = value;
    const float height = getContentSize().height;
    if (key == FULL_PERCENT_KEY) {
        // A negative share would mirror the bar; it is drawn empty instead.
        const float width = std::max(0.f, m_fullWidth / 100.f * value);
        const float minimum = getMinimumWidth();
        // With a full width of 200 and a minimum of 30, value 10 asks for 20: the content stays 30
        // wide and is scaled by 2/3. Value 50 gives 100 at scale 1.
        if (width < minimum) {
            setContentSize(engine::Size(minimum, height));
            setScaleX(width / minimum);
        } else {
            setContentSize(engine::Size(width, height));
            setScaleX(1.f);
        }
        return;
    }
    setVisible(value > 0.f);
    // Value 50 gives 50 x 0.95 + 5 = 52.5 % of the full width.
    setContentSize(engine::Size(m_fullWidth / 100.f * (value * 95.f / 100.f + 5.f), height));
}
