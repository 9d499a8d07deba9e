/*
 * Actions that move, scale or turn a node over time. startWithTarget records the node's state, and
 * update writes start + change * t, so the result depends on t alone and not on the number of
 * frames. The To variants work out the change at start from an absolute goal; the By variants are
 * given it and can therefore be reversed. While one of these actions runs, outside changes to the
 * same property are overwritten by its next update.
 */
#include "engine/actions/TransformActions.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/nodes/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) { return createWith<MoveTo>([&](MoveTo& a) { return a.initWithDuration(duration, position); }); }

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    ActionInterval::initWithDuration(duration);
    m_endPosition = position;
    return true;
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startPosition = target->getPosition();
    // Depends on where the node is at this moment, so it is worked out anew at each start. A
    // second run from the goal has a delta of zero and does not move the node.
    m_delta = m_endPosition - m_startPosition;
}

void MoveTo::update(float t) {
    if (Node* node = getTarget()) node->setPosition(m_startPosition + m_delta * t);
}

MoveTo* MoveTo::copy() const { return create(getDuration(), m_endPosition); }

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return createWith<MoveBy>([&](MoveBy& a) { return a.initWithDuration(duration, delta); }); }

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    ActionInterval::initWithDuration(duration);
    m_delta = delta;
    return true;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Each start takes the current position as its base, so repeated runs add up: three runs with
    // a delta of 10 move the node by 30.
    m_startPosition = target->getPosition();
}

void MoveBy::update(float t) {
    if (Node* node = getTarget()) node->setPosition(m_startPosition + m_delta * t);
}

MoveBy* MoveBy::copy() const { return create(getDuration(), m_delta); }

MoveBy* MoveBy::reverse() const { return create(getDuration(), -m_delta); }

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createWith<ScaleTo>([&](ScaleTo& a) { return a.initWithDuration(duration, scaleX, scaleY); });
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    ActionInterval::initWithDuration(duration);
    m_endX = scaleX;
    m_endY = scaleY;
    return true;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (Node* node = getTarget()) {
        node->setScaleX(m_startX + (m_endX - m_startX) * t);
        node->setScaleY(m_startY + (m_endY - m_startY) * t);
    }
}

ScaleTo* ScaleTo::copy() const { return create(getDuration(), m_endX, m_endY); }

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    auto* action = createWith<ScaleBy>([&](ScaleBy& a) { return a.initWithDuration(duration, scaleX, scaleY); });
    // Kept apart from m_endX and m_endY, which also receive the factors in initWithDuration but
    // are replaced at start.
    action->m_byX = scaleX;
    action->m_byY = scaleY;
    return action;
}

void ScaleBy::startWithTarget(Node* target) {
    // Has to come first, as it fills m_startX and m_startY for the products below. A node at scale
    // 2 with a factor of 1.5 ends at 3, and update is inherited unchanged.
    ScaleTo::startWithTarget(target);
    m_endX = m_startX * m_byX;
    m_endY = m_startY * m_byY;
}

// Uses the factors, because after a start m_endX and m_endY hold absolute scales that belong to
// one node.
ScaleBy* ScaleBy::copy() const { return create(getDuration(), m_byX, m_byY); }

// The reciprocal undoes the scaling: a factor of 2 is followed by 0.5.
ScaleBy* ScaleBy::reverse() const { return create(getDuration(), 1.f / m_byX, 1.f / m_byY); }

RotateTo* RotateTo::create(float duration, float degrees) { return createWith<RotateTo>([&](RotateTo& a) { return a.initWithDuration(duration, degrees); }); }

bool RotateTo::initWithDuration(float duration, float degrees) {
    ActionInterval::initWithDuration(duration);
    m_end = degrees;
    return true;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Removes full turns from the start angle, so a node at 750 degrees starts from 30. fmod keeps
    // the sign, so negative angles stay negative.
    m_start = std::fmod(target->getRotation(), 360.f);
    // After fmod the difference lies between -360 and 360, so one correction is enough to bring it
    // within half a turn. From 350 to 10 gives -340, corrected to 20: the node turns forward and
    // ends at 370, the same direction as 10.
    m_diff = std::fmod(m_end - m_start, 360.f);
    if (m_diff > 180.f) m_diff -= 360.f;
    if (m_diff < -180.f) m_diff += 360.f;
}

void RotateTo::update(float t) {
    if (Node* node = getTarget()) node->setRotation(m_start + m_diff * t);
}

RotateTo* RotateTo::copy() const { return create(getDuration(), m_end); }

RotateBy* RotateBy::create(float duration, float degrees) { return createWith<RotateBy>([&](RotateBy& a) { return a.initWithDuration(duration, degrees); }); }

bool RotateBy::initWithDuration(float duration, float degrees) {
    ActionInterval::initWithDuration(duration);
    m_by = degrees;
    return true;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Not reduced to one turn, unlike in RotateTo, so the angle runs on from its present value and
    // 720 degrees really means two turns.
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    if (Node* node = getTarget()) node->setRotation(m_start + m_by * t);
}

RotateBy* RotateBy::copy() const { return create(getDuration(), m_by); }

RotateBy* RotateBy::reverse() const { return create(getDuration(), -m_by); }

}  // namespace engine
