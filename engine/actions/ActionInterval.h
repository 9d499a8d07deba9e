#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action that runs over its duration. The clock of an interval action starts at the first frame
// in which it is stepped: that step applies t = 0 (the frame's delta time began before the action
// was run), every later step adds its delta time. Subclasses override `startWithTarget`, `update(t)`,
// `copy` and, where it makes sense, `reverse`.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);

    float getElapsed() const { return m_elapsed; }
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInterval* copy() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

private:
    float m_elapsed = 0.f;
    bool m_firstTick = true;
};

// An action that takes no time: its first step applies t = 1 and it is done.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return true; }
    void step(float dt) override;
    ActionInstant* copy() const override = 0;
    ActionInstant* reverse() const override { return nullptr; }
};

}  // namespace engine
