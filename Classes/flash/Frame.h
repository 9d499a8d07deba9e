#pragma once

#include <memory>

#include "flash/Position.h"
#include "flash/XMLInteract.h"

// One keyframe of a layer: from `start` for `duration` frames it shows the layer's drawable
// number `drawable` (-1: nothing) with its position and alpha, tweened towards the next keyframe
// when it is a motion tween.
class Frame : public XMLInteract {
public:
    static constexpr int ANIMATION_NONE = 0;
    static constexpr int ANIMATION_MOTION = 1;
    static constexpr int ANIMATION_OTHER = 2;  // played as none

    static constexpr int TWEEN_POSITION = 1;
    static constexpr int TWEEN_SCALE = 2;
    static constexpr int TWEEN_ROTATION = 4;
    static constexpr int TWEEN_CENTER = 8;

    Frame() = default;
    // An empty keyframe filling a gap of the layer.
    Frame(int start, int duration) : m_start(start), m_duration(duration) {}

    void initAttr(std::string_view name, std::string_view value) override;
    XMLInteract* startParse(std::string_view element) override;
    void endParse(std::string_view) override {}

    int getDrawable() const { return m_drawable; }
    int getStart() const { return m_start; }
    int getDuration() const { return m_duration; }
    // The first frame after the keyframe (saturated at the 32-bit range).
    int getEnd() const;
    bool isVisiable() const { return m_drawable >= 0; }
    int getAnimation() const { return m_animation; }
    bool isMotion() const { return m_animation == ANIMATION_MOTION; }
    int getTweenMask() const { return m_tweenMask; }
    // Adds the tween bits for the way to `next` (only ever adds).
    void markTween(const Frame& next);
    int getRotationCycles() const { return m_rotationCycles; }
    int getRotationDirection() const { return m_rotationDirection; }
    float getAlpha() const { return m_alpha; }
    // Null until a "position" child is read.
    const Position* getPosition() const { return m_position.get(); }

private:
    int m_drawable = -1;
    int m_start = 0;
    int m_duration = 0;
    int m_animation = ANIMATION_NONE;
    int m_tweenMask = 0;
    int m_rotationCycles = 0;
    int m_rotationDirection = 0;
    float m_alpha = 1.f;
    std::unique_ptr<Position> m_position;
};
