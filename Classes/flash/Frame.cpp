/*
 * Reads a keyframe from its element's attributes and its position child, and works out which parts
 * of the transform change on the way to the next keyframe. markTween needs the positions of both
 * keyframes already read; LayerNode later uses the resulting mask to pick what to interpolate.
 */
#include "flash/Frame.h"

#include <algorithm>
#include <climits>

#include "flash/NumberReader.h"

void Frame::initAttr(std::string_view name, std::string_view value) {
    if (name == "drawable") {
        m_drawable = NumberReader::toInt(value);
    } else if (name == "start") {
        m_start = NumberReader::toInt(value);
    } else if (name == "duration") {
        m_duration = NumberReader::toInt(value);
    } else if (name == "animation") {
        // Text other than these two, even an empty one, counts as ANIMATION_OTHER; a missing
        // attribute leaves ANIMATION_NONE.
        m_animation = value == "none"     ? ANIMATION_NONE
                      : value == "motion" ? ANIMATION_MOTION
                                          : ANIMATION_OTHER;
    } else if (name == "rotationDirection") {
        m_rotationDirection = NumberReader::toInt(value);
    } else if (name == "rotationCycles") {
        m_rotationCycles = NumberReader::toInt(value);
    } else if (name == "alpha") {
        m_alpha = NumberReader::toFloat(value);
    }
}

int Frame::getEnd() const {
    // Added in 64 bits because start 2147483647 with duration 1 would overflow an int; the clamp
    // then returns 2147483647.
    const long long end = static_cast<long long>(m_start) + m_duration;
    return static_cast<int>(std::clamp<long long>(end, INT_MIN, INT_MAX));
}

XMLInteract* Frame::startParse(std::string_view element) {
    if (element != "position") return nullptr;
    m_position = std::make_unique<Position>();
    return m_position.get();
}

void Frame::markTween(const Frame& next) {
    // Without both transforms there is nothing to compare; such a document is refused after the
    // parse when the tween would be played.
    if (!m_position || !next.m_position) return;
    const Position& a = *m_position;
    const Position& b = *next.m_position;
    if (a.x != b.x || a.y != b.y) m_tweenMask |= TWEEN_POSITION;
    if (a.scaleX != b.scaleX || a.scaleY != b.scaleY) m_tweenMask |= TWEEN_SCALE;
    if (a.centerX != b.centerX || a.centerY != b.centerY) m_tweenMask |= TWEEN_CENTER;
    // Full turns count even between equal angles: from 0 to 0 with one cycle still has to spin.
    if (a.rotation != b.rotation || m_rotationCycles != 0) m_tweenMask |= TWEEN_ROTATION;
}
