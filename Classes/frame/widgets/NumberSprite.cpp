/*
 * Shows an integer as a row of tiles cut from one strip of digits. initWithFrame makes every digit
 * once, and setNumberDirect afterwards changes only their frames, visibility and x, so it relies
 * on a successful initialisation. Both index m_digits from the most significant place.
 */
#include "frame/widgets/NumberSprite.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/textures/SpriteFrameCache.h"

namespace {
constexpr int DIGITS_IN_STRIP = 10;

// 10^digits - 1, kept within int.
int largestShown(int digits) {
    long long value = 1;
    // Stopping once the value passes the int range keeps the multiplication from overflowing: 3
    // digits give 999, 10 or more give 2147483647.
    for (int i = 0; i < digits && value <= 2147483647LL; ++i)
        value *= 10;
    return static_cast<int>(std::min(value - 1, 2147483647LL));
}
}  // namespace

NumberSprite* NumberSprite::createFromFrame(float x, float y, const std::string& frameName, int digitCount,
                                            TAlignType align, int offsetX) {
    return createFromFrame(x, y, engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName),
                           digitCount, align, offsetX);
}

NumberSprite* NumberSprite::createFromFrame(float x, float y, engine::SpriteFrame* frame, int digitCount,
                                            TAlignType align, int offsetX) {
    return engine::createWith<NumberSprite>(
        [&](NumberSprite& n) { return n.initWithFrame(x, y, frame, digitCount, align, offsetX); });
}

bool NumberSprite::initWithFrame(float x, float y, engine::SpriteFrame* frame, int digitCount,
                                 TAlignType align, int offsetX) {
    if (!frame || digitCount < 1 || !engine::Node::init()) return false;
    m_offsetX = static_cast<float>(offsetX);
    m_digitCount = digitCount;
    m_align = align;
    m_digitWidth = frame->getRect().size.width / DIGITS_IN_STRIP;
    for (int i = 0; i < digitCount; ++i) {
        TiledSprite* digit = TiledSprite::create(frame, DIGITS_IN_STRIP, 1);
        if (!digit) return false;
        digit->setAnchorPoint(engine::Vec2(0.f, 0.f));
        // With digits 20 wide and an overlap of 2 the step is 18, so the third digit stands at 36.
        digit->setPosition(static_cast<float>(i) * (m_digitWidth - m_offsetX), 0.f);
        addChild(digit);
        m_digits.emplace_back(digit);
    }
    // Comes after the loop because it touches every digit; a new counter shows a single 0.
    setNumberDirect(0);
    m_height = frame->getRect().size.height;
    setPosition(x, y);
    // Sized for all the digits, whatever number is shown: four digits of 20 overlapping by 2 give
    // 80 - 6 = 74.
    setContentSize(engine::Size(
        m_digitWidth * static_cast<float>(digitCount) - static_cast<float>(digitCount - 1) * m_offsetX,
        m_height));
    return true;
}

void NumberSprite::setNumberDirect(int n) {
    int value = std::min(std::max(n, 0), largestShown(m_digitCount));
    int shown = 0;
    m_width = 0.f;
    // Goes from the units leftwards, taking one digit off the value each time. With four places,
    // 305 shows 5, 0 and 3 and hides the first place; the units place is shown even for 0.
    for (int i = m_digitCount - 1; i >= 0; --i) {
        TiledSprite* digit = m_digits[static_cast<std::size_t>(i)].get();
        if (i == m_digitCount - 1 || value != 0) {
            digit->setFrame(value % 10);
            digit->setVisible(true);
            m_width += digit->getContentSize().width;
            value /= 10;
            ++shown;
        } else {
            digit->setVisible(false);
        }
    }
    m_width -= static_cast<float>(shown) * m_offsetX;

    const float step = m_digitWidth - m_offsetX;
    for (int j = 0; j < m_digitCount; ++j) {
        float x = static_cast<float>(j) * step;  // right: where the digits were made
        // With 2 of 4 digits shown and a step of 18, the visible pair stands at 0 and 18 for left,
        // 18 and 36 for centre, 36 and 54 for right.
        if (m_align == T_ALIGN_LEFT)
            x = static_cast<float>(shown + j - m_digitCount) * step;
        else if (m_align == T_ALIGN_CENTER)
            x = (static_cast<float>(j) - static_cast<float>(m_digitCount - shown) * 0.5f) * step;
        m_digits[static_cast<std::size_t>(j)]->setPositionX(x);
    }
}
