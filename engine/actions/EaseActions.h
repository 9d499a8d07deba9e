#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Wraps an interval action and bends its progress with a rate: ease-in t^rate, ease-out
// t^(1/rate), ease-in-out the first half as ease-in and the second as ease-out.
class EaseRateAction : public ActionInterval {
public:
    bool initWithAction(ActionInterval* action, float rate);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    float getRate() const { return m_rate; }
    ActionInterval* getInnerAction() const { return m_inner.get(); }
    // The eased progress for t in [0, 1].
    virtual float ease(float t) const = 0;

protected:
    void detachFromTarget() override;

    RefPtr<ActionInterval> m_inner;
    float m_rate = 1.f;
};

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    float ease(float t) const override;
    EaseIn* copy() const override;
    ActionInterval* reverse() const override;
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
    EaseOut* copy() const override;
    ActionInterval* reverse() const override;
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
    EaseInOut* copy() const override;
    ActionInterval* reverse() const override;
};

}  // namespace engine
