#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Does nothing for its duration.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float t) override;
    DelayTime* copy() const override;
    DelayTime* reverse() const override;
};

// Runs its actions one after the other. A frame that crosses the end of one action finishes it
// (t = 1, then stop) and goes on into the next within the same frame; instant actions run when
// their moment is passed.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* copy() const override;
    Sequence* reverse() const override;

protected:
    void detachFromTarget() override;

private:
    std::vector<RefPtr<FiniteTimeAction>> m_actions;
    std::vector<float> m_starts;
    float m_total = 0.f;
    std::size_t m_index = 0;
    bool m_currentStarted = false;
};

// Runs its actions together; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* copy() const override;
    Spawn* reverse() const override;

protected:
    void detachFromTarget() override;

private:
    std::vector<RefPtr<FiniteTimeAction>> m_actions;
    std::vector<bool> m_finished;
    float m_total = 0.f;
};

// Runs an action a number of times; several repetitions can complete in one long frame.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool initWithAction(FiniteTimeAction* action, unsigned int times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* copy() const override;
    Repeat* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return m_inner.get(); }

protected:
    void detachFromTarget() override;

private:
    RefPtr<FiniteTimeAction> m_inner;
    unsigned int m_times = 1;
    unsigned int m_completed = 0;
    bool m_innerRunning = false;
};

// Runs an interval action again and again until stopped. At most one restart happens per frame.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);

    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    RepeatForever* copy() const override;
    RepeatForever* reverse() const override;

    ActionInterval* getInnerAction() const { return m_inner.get(); }

protected:
    void detachFromTarget() override;

private:
    RefPtr<ActionInterval> m_inner;
};

}  // namespace engine
