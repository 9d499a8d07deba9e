#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "frame/widgets/TiledSprite.h"

enum TAlignType { T_ALIGN_LEFT = 0, T_ALIGN_CENTER = 1, T_ALIGN_RIGHT = 2 };

// A counter of a fixed number of digits drawn from a strip of the ten digits 0 to 9 (left to
// right). Leading zeros are hidden; neighbouring digits overlap by `offsetX`.
class NumberSprite : public engine::Node {
public:
    // At (x, y); null when the frame is missing or `digitCount` < 1.
    static NumberSprite* createFromFrame(float x, float y, const std::string& frameName, int digitCount,
                                         TAlignType align, int offsetX);
    static NumberSprite* createFromFrame(float x, float y, engine::SpriteFrame* frame, int digitCount,
                                         TAlignType align, int offsetX);

    bool initWithFrame(float x, float y, engine::SpriteFrame* frame, int digitCount, TAlignType align,
                       int offsetX);

    // Shows n, cut to the largest number that fits (negative numbers show 0).
    void setNumberDirect(int n);
    void setOffsetX(float offsetX) { m_offsetX = offsetX; }
    // The width of the digits shown.
    float getWidth() const { return m_width; }
    float getHeight() const { return m_height; }
    // Position i from the most significant.
    TiledSprite* getDigit(int i) const { return m_digits.at(static_cast<std::size_t>(i)).get(); }

private:
    float m_offsetX = 0.f;
    int m_digitCount = 0;
    std::vector<engine::RefPtr<TiledSprite>> m_digits;  // children too
    TAlignType m_align = T_ALIGN_LEFT;
    float m_width = 0.f;
    float m_height = 0.f;
    float m_digitWidth = 0.f;
};
