#pragma once

#include <functional>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"

namespace engine {

class Node;

using SEL_CallFuncN = void (Ref::*)(Node*);
using SEL_CallFuncND = void (Ref::*)(Node*, void*);

// Calls a function with no argument. A member-function form retains its target for the action's life.
// The call may remove (and so release) the node that runs the action.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    void update(float t) override;
    CallFunc* copy() const override;
    CallFunc* reverse() const override;

private:
    std::function<void()> m_function;
    RefPtr<Ref> m_selectorTarget;
    SEL_CallFunc m_selector = nullptr;
};

// Calls a function with the node that runs the action.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    void update(float t) override;
    CallFuncN* copy() const override;
    CallFuncN* reverse() const override;

private:
    std::function<void(Node*)> m_function;
    RefPtr<Ref> m_selectorTarget;
    SEL_CallFuncN m_selector = nullptr;
};

// Calls a function with the node that runs the action and a data pointer.
class CallFuncND : public ActionInstant {
public:
    static CallFuncND* create(std::function<void(Node*, void*)> function, void* data);
    static CallFuncND* create(Ref* target, SEL_CallFuncND selector, void* data);
    void update(float t) override;
    CallFuncND* copy() const override;
    CallFuncND* reverse() const override;

private:
    std::function<void(Node*, void*)> m_function;
    RefPtr<Ref> m_selectorTarget;
    SEL_CallFuncND m_selector = nullptr;
    void* m_data = nullptr;
};

// Sets the node's position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float t) override;
    Place* copy() const override;

private:
    Vec2 m_position;
};

// Makes the node visible.
class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* copy() const override;
    ActionInstant* reverse() const override;
};

// Hides the node.
class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* copy() const override;
    ActionInstant* reverse() const override;
};

}  // namespace engine

#define callfuncN_selector(SEL) static_cast<engine::SEL_CallFuncN>(&SEL)
#define callfuncND_selector(SEL) static_cast<engine::SEL_CallFuncND>(&SEL)
