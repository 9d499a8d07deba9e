/*
 * Wrappers that change the pace of another action without changing its length. The wrapper is
 * timed like any interval action, sends its progress t through the virtual ease and hands the
 * result to the inner action's update. Starting, stopping and detaching are passed on to the inner
 * action, which is not stepped by itself.
 */
#include "engine/actions/EaseActions.h"

#include <cmath>

#include "engine/base/Create.h"

namespace engine {

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    if (!action) return false;
    m_inner.reset(action);
    m_rate = rate;
    // Takes over the inner duration, so wrapping an action does not shift its neighbours in a
    // Sequence.
    return ActionInterval::initWithDuration(action->getDuration());
}

void EaseRateAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void EaseRateAction::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

void EaseRateAction::update(float t) { m_inner->update(ease(t)); }

void EaseRateAction::detachFromTarget() {
    detachInner(m_inner.get());
    ActionInterval::detachFromTarget();
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return createWith<EaseIn>([&](EaseIn& e) { return e.initWithAction(action, rate); });
}

// With a rate of 2, t = 0.5 gives 0.25: a slow start for rates above 1. A rate of 1 changes
// nothing.
float EaseIn::ease(float t) const { return std::pow(t, m_rate); }

EaseIn* EaseIn::copy() const { return create(m_inner->copy(), m_rate); }

// Reversed motion also swaps the curve, so a slow start becomes a slow end. If the inner action
// has no reverse, the result is null.
ActionInterval* EaseIn::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? EaseOut::create(r, m_rate) : nullptr;
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return createWith<EaseOut>([&](EaseOut& e) { return e.initWithAction(action, rate); });
}

float EaseOut::ease(float t) const { return std::pow(t, 1.f / m_rate); }

EaseOut* EaseOut::copy() const { return create(m_inner->copy(), m_rate); }

ActionInterval* EaseOut::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? EaseIn::create(r, m_rate) : nullptr;
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return createWith<EaseInOut>([&](EaseInOut& e) { return e.initWithAction(action, rate); });
}

float EaseInOut::ease(float t) const {
    const float doubled = t * 2.f;
    if (doubled < 1.f) return 0.5f * std::pow(doubled, m_rate);
    return 1.f - 0.5f * std::pow(2.f - doubled, m_rate);
}

EaseInOut* EaseInOut::copy() const { return create(m_inner->copy(), m_rate); }

ActionInterval* EaseInOut::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? EaseInOut::create(r, m_rate) : nullptr;
}

}  // namespace engine
