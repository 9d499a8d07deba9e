/*
 * Declares the interval actions for position, scale and rotation. They share one pattern: create
 * stores the goal or the change, startWithTarget reads the starting state from the node, and
 * update blends between the two. The start fields hold nothing meaningful until the action has
 * been started, and they are written again at each start.
 */
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace engine {

// Moves the node to an absolute position.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* copy() const override;

protected:
    Vec2 m_endPosition;
    Vec2 m_startPosition;
    // Goal minus start position, derived in startWithTarget.
    Vec2 m_delta;
};

// Moves the node by an offset.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* copy() const override;
    MoveBy* reverse() const override;

protected:
    // Set by the caller and left alone by startWithTarget, so copy and reverse can use it at any
    // time.
    Vec2 m_delta;
    Vec2 m_startPosition;
};

// Scales the node to absolute factors.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* copy() const override;

protected:
    // Absolute goal. ScaleBy recalculates it at each start, which is why these fields are not
    // private.
    float m_endX = 1.f, m_endY = 1.f;
    float m_startX = 1.f, m_startY = 1.f;
};

// Multiplies the node's scale by factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    // update is not overridden: once the goal is worked out here, the blending in ScaleTo does the
    // rest.
    void startWithTarget(Node* target) override;
    ScaleBy* copy() const override;
    ScaleBy* reverse() const override;

private:
    // The factors as given, which stay the same through all runs.
    float m_byX = 1.f, m_byY = 1.f;
};

// Rotates the node to an absolute angle (degrees, clockwise) the short way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* copy() const override;

private:
    float m_end = 0.f;
    float m_start = 0.f;
    // Signed turn from start to goal, from -180 to 180; its sign sets the direction.
    float m_diff = 0.f;
};

// Rotates the node by an angle (degrees, clockwise).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* copy() const override;
    RotateBy* reverse() const override;

private:
    // May exceed 360 for several turns, and a negative value turns the other way.
    float m_by = 0.f;
    float m_start = 0.f;
};

}  // namespace engine
