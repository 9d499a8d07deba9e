/*
 * Actions that drive other actions: in order, side by side, a fixed number of times or without
 * end. The parent starts its children, turns its own progress into theirs, and stops them once
 * they reach 1. Sequence, Spawn and Repeat are driven through update with a progress t, while
 * RepeatForever has no total length and passes step on instead. A child's update can end the
 * parent's run as a side effect, so the parent checks getTarget() before it touches its children
 * again. startWithTarget resets the run state, which lets a composite be nested and run
 * repeatedly.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"

namespace engine {

namespace {
// Dropping null entries here lets the loops over m_actions call the children without a check.
std::vector<FiniteTimeAction*> nonNull(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> result;
    for (FiniteTimeAction* a : actions)
        if (a) result.push_back(a);
    return result;
}

// Children are copied one by one because they hold run state, such as start values, that two
// parents could not share.
std::vector<FiniteTimeAction*> copies(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<FiniteTimeAction*> result;
    for (const auto& a : actions) result.push_back(a->copy());
    return result;
}
}  // namespace

// --- DelayTime -------------------------------------------------------------------------------------

DelayTime* DelayTime::create(float duration) {
    return createWith<DelayTime>([&](DelayTime& a) { return a.initWithDuration(duration); });
}

void DelayTime::update(float) {}

DelayTime* DelayTime::copy() const { return create(getDuration()); }

DelayTime* DelayTime::reverse() const { return create(getDuration()); }

// --- Sequence --------------------------------------------------------------------------------------

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createWith<Sequence>([&](Sequence& s) { return s.initWithActions(actions); });
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    const auto list = nonNull(actions);
    // A list that is empty or holds only nulls makes the initialisation fail; it does not give an
    // action of zero length.
    if (list.empty()) return false;
    m_actions.clear();
    m_starts.clear();
    m_total = 0.f;
    for (FiniteTimeAction* a : list) {
        m_actions.emplace_back(a);
        // The start of a child is the sum of the durations before it. Durations 1, 0 and 2 give
        // the starts 0, 1 and 1 and a total of 3.
        m_starts.push_back(m_total);
        m_total += a->getDuration();
    }
    return ActionInterval::initWithDuration(m_total);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No child is started here. update starts a child when its turn comes, so that a MoveTo, for
    // instance, reads the position its predecessor left behind.
    m_index = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    // Only the current child can be running: earlier ones were stopped when they finished and
    // later ones have not been started. After the last child m_index equals the size, hence the
    // range check.
    if (m_currentStarted && m_index < m_actions.size()) m_actions[m_index]->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const float now = t * m_total;
    // One pass can finish several children. With durations 1, 0 and 2, t = 0.5 means now = 1.5:
    // the first child is finished, the zero-length one runs, and the third is started and gets
    // (1.5 - 1) / 2 = 0.25.
    while (m_index < m_actions.size()) {
        FiniteTimeAction* action = m_actions[m_index].get();
        if (!m_currentStarted) {
            action->startWithTarget(getTarget());
            m_currentStarted = true;
        }
        const float start = m_starts[m_index];
        const float duration = action->getDuration();
        // The test on t makes the last frame finish all remaining children even if float rounding
        // leaves now slightly below the end of the last one.
        if (t >= 1.f || now >= start + duration) {
            action->update(1.f);
            // This check has to come before stop and the change of index, because the run is
            // already over and its state must not be advanced.
            if (!getTarget()) return;  // the action removed its node or stopped this sequence
            action->stop();
            m_currentStarted = false;
            ++m_index;
            continue;
        }
        // The guard keeps the division away from a zero duration.
        action->update(duration > 0.f ? (now - start) / duration : 1.f);
        return;
    }
}

// Passes the detach on to all children, whether started, finished or still waiting, before the
// sequence itself is detached.
void Sequence::detachFromTarget() {
    for (auto& a : m_actions) detachInner(a.get());
    ActionInterval::detachFromTarget();
}

Sequence* Sequence::copy() const { return create(copies(m_actions)); }

// Reverses both the order and the children themselves: A, B becomes reversed B, then reversed A.
// One child without a reverse makes the whole result null, as a partial one would not undo the
// sequence.
Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

// --- Spawn -----------------------------------------------------------------------------------------

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createWith<Spawn>([&](Spawn& s) { return s.initWithActions(actions); });
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    const auto list = nonNull(actions);
    if (list.empty()) return false;
    m_actions.clear();
    m_total = 0.f;
    for (FiniteTimeAction* a : list) {
        m_actions.emplace_back(a);
        // The longest child sets the length: 1 and 4 give 4, not 5.
        m_total = std::max(m_total, a->getDuration());
    }
    m_finished.assign(m_actions.size(), false);
    return ActionInterval::initWithDuration(m_total);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cleared at each start, otherwise children that finished in an earlier run would be skipped
    // in the next one.
    m_finished.assign(m_actions.size(), false);
    for (auto& a : m_actions) a->startWithTarget(target);
}

void Spawn::stop() {
    // Finished children were already stopped in update, so the flag keeps them from being stopped
    // twice.
    for (std::size_t i = 0; i < m_actions.size(); ++i)
        if (!m_finished[i]) m_actions[i]->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const float now = t * m_total;
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (m_finished[i]) continue;
        FiniteTimeAction* action = m_actions[i].get();
        const float duration = action->getDuration();
        // Converts the shared time into the child's own progress, capped at 1. With durations 1
        // and 4, t = 0.5 means now = 2: the first child gets 1 and ends, the second gets 0.5. A
        // child of zero length gets 1 on the first update.
        const float local = (t >= 1.f || duration <= 0.f) ? 1.f : std::min(1.f, now / duration);
        action->update(local);
        // A child may have ended the whole spawn, in which case the remaining children must not be
        // updated any more.
        if (!getTarget()) return;
        if (local >= 1.f) {
            action->stop();
            m_finished[i] = true;
        }
    }
}

void Spawn::detachFromTarget() {
    for (auto& a : m_actions) detachInner(a.get());
    ActionInterval::detachFromTarget();
}

Spawn* Spawn::copy() const { return create(copies(m_actions)); }

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (const auto& a : m_actions) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

// --- Repeat ----------------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return createWith<Repeat>([&](Repeat& r) { return r.initWithAction(action, times); });
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    // Zero repetitions are refused, so a Repeat that was set up has at least one run to do.
    if (!action || times == 0) return false;
    m_inner.reset(action);
    m_times = times;
    return ActionInterval::initWithDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    m_inner->startWithTarget(target);
    // Unlike Sequence, the first run is started at once; the flag tells update not to start it a
    // second time and stop whether there is something to stop.
    m_innerRunning = true;
}

void Repeat::stop() {
    if (m_innerRunning) m_inner->stop();
    m_innerRunning = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const float each = m_inner->getDuration();
    // Number of runs that should be complete by now. Three runs of 2 seconds last 6; at t = 0.5
    // that is floor(3 / 2) = 1. At t = 1, or with an inner action of zero length, all runs are due
    // at once.
    unsigned int due = m_times;
    if (t < 1.f && each > 0.f) {
        due = std::min(m_times, static_cast<unsigned int>(std::floor(t * getDuration() / each)));
    }
    // Catches up run by run, giving each one its final update and its stop, so that a long frame
    // skips no repetition.
    while (m_completed < due) {
        if (!m_innerRunning) {
            m_inner->startWithTarget(getTarget());
            m_innerRunning = true;
        }
        m_inner->update(1.f);
        if (!getTarget()) return;
        m_inner->stop();
        m_innerRunning = false;
        ++m_completed;
    }
    // Returning here leaves the inner action stopped after the last run. It also protects the
    // division below: a zero-length inner action has made all runs due and does not get past this
    // line.
    if (m_completed >= m_times) return;
    if (!m_innerRunning) {
        m_inner->startWithTarget(getTarget());
        m_innerRunning = true;
    }
    // Progress within the current run: in the example above, (3 - 1 * 2) / 2 = 0.5.
    m_inner->update((t * getDuration() - static_cast<float>(m_completed) * each) / each);
}

void Repeat::detachFromTarget() {
    detachInner(m_inner.get());
    ActionInterval::detachFromTarget();
}

Repeat* Repeat::copy() const { return create(m_inner->copy(), m_times); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = m_inner->reverse();
    return r ? create(r, m_times) : nullptr;
}

// --- RepeatForever ---------------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    // A null action makes the initialisation fail, which is why the other methods use m_inner
    // without a check.
    return createWith<RepeatForever>([&](RepeatForever& r) {
        r.m_inner.reset(action);
        return action != nullptr;
    });
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    m_inner->step(dt);
    if (!getTarget()) return;
    if (m_inner->isDone()) {
        // Taken before the restart, while the inner action still holds the elapsed time of the
        // finished run. An elapsed time of 1.1 with a duration of 1 leaves 0.1 for the next run,
        // so the loop does not drift by the part of the frame left over.
        const float overshoot = m_inner->getElapsed() - m_inner->getDuration();
        m_inner->startWithTarget(getTarget());
        m_inner->step(0.f);  // consumes the first tick
        if (!getTarget()) return;
        m_inner->step(overshoot);
    }
}

void RepeatForever::detachFromTarget() {
    detachInner(m_inner.get());
    Action::detachFromTarget();
}

RepeatForever* RepeatForever::copy() const { return create(m_inner->copy()); }

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? create(r) : nullptr;
}

}  // namespace engine
