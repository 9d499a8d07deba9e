#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cfloat>

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    // A zero duration would divide by zero; the smallest float keeps the action well defined.
    m_duration = duration > 0.f ? duration : FLT_EPSILON;
    m_elapsed = 0.f;
    m_firstTick = true;
    return true;
}

bool ActionInterval::isDone() const { return m_elapsed >= m_duration; }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.f;
    m_firstTick = true;
}

void ActionInterval::step(float dt) {
    if (m_firstTick) {
        m_firstTick = false;
        m_elapsed = 0.f;
    } else {
        m_elapsed += dt;
    }
    update(std::clamp(m_elapsed / m_duration, 0.f, 1.f));
}

void ActionInstant::step(float) { update(1.f); }

}  // namespace engine
