#pragma once

#include <string>

#include "engine/nodes/Scale9Sprite.h"

// A horizontal three-slice bar whose width follows a percentage: the battle's hit-point, armour
// and mission-progress bars. Below the width of its two end caps together it keeps that width and
// is scaled down horizontally instead.
class TripleBar : public engine::Scale9Sprite {
public:
    static constexpr const char* FULL_PERCENT_KEY = "fullPercent";

    // The cap rectangle is relative to the frame. Null when the frame cache has no such frame.
    static TripleBar* createFromFrame(const std::string& frameName, const engine::Rect& capRect,
                                      float fullWidth);
    static TripleBar* createFromFrame(engine::SpriteFrame* frame, const engine::Rect& capRect,
                                      float fullWidth);
    // From a rectangle of a picture file; the cap rectangle is relative to that rectangle.
    static TripleBar* create(const std::string& file, const engine::Rect& rect, const engine::Rect& capRect,
                             float fullWidth);

    // `value` is a percentage. FULL_PERCENT_KEY: width fullWidth x value / 100 (see above). Any other
    // key: visible only above 0, width from 5 % of the full width at 0 up to all of it at 100.
    void updateTweenAction(float value, const std::string& key);

    float getPercent() const { return m_percent; }
    float getFullWidth() const { return m_fullWidth; }
    // The two end caps together: the narrowest the bar is drawn.
    float getMinimumWidth() const;

private:
    float m_percent = 100.f;
    float m_fullWidth = 0.f;
};
