#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Base of every action. The action manager calls `startWithTarget` when the action is run, then
// `step(dt)` once per frame until `isDone()`, then `stop()`.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // A fresh, auto-released copy that can run on another node.
    virtual Action* copy() const = 0;
    // The auto-released reverse action, or null when the action has none.
    virtual Action* reverse() const { return nullptr; }

    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Advances by the frame's delta time.
    virtual void step(float dt);
    // Applies progress t in [0, 1].
    void update(float t) override;

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    // The manager dropped the action while it may still be inside its own step: the action and
    // every action inside it stop touching the node. Composite actions forward it to their inner
    // actions (with `detachInner`) and check `getTarget()` after every child call.
    virtual void detachFromTarget() { m_target = nullptr; }
    static void detachInner(Action* inner) {
        if (inner) inner->detachFromTarget();
    }

private:
    friend class ActionManager;

    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = INVALID_TAG;
};

// An action with a known duration in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }
    FiniteTimeAction* copy() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    float m_duration = 0.f;
};

}  // namespace engine
