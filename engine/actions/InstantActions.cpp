/*
 * Actions that do their whole work in a single update and ignore the progress value. One group
 * calls back into other code, through either a std::function or a member-function pointer with its
 * target; the other sets the node's position or visibility. The factories build an empty action
 * with makeInstant and then fill in its fields, and copy does the same from an existing action.
 */
#include "engine/actions/InstantActions.h"

#include "engine/base/Create.h"
#include "engine/nodes/Node.h"

namespace engine {

namespace {
// The initialiser has nothing to set up and reports success every time, so the factories can write
// to the fields straight away.
template <class T>
T* makeInstant() {
    return createWith<T>([](T&) { return true; });
}
}  // namespace

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = makeInstant<CallFunc>();
    action->m_function = std::move(function);
    return action;
}

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    auto* action = makeInstant<CallFunc>();
    // Held through a RefPtr, so the object is still there when the call is made, perhaps long
    // after creation.
    action->m_selectorTarget.reset(target);
    action->m_selector = selector;
    return action;
}

void CallFunc::update(float) {
    // The callback may remove the node and with it the last other reference to this action.
    // Without this reference the function object could be destroyed while it is still running.
    RefPtr<Ref> keep(this);
    // A complete target and selector pair comes before the function. A factory fills only one of
    // the two forms; if neither is usable, nothing is called.
    if (m_selectorTarget && m_selector)
        (m_selectorTarget.get()->*m_selector)();
    else if (m_function)
        m_function();
}

CallFunc* CallFunc::copy() const {
    auto* action = makeInstant<CallFunc>();
    action->m_function = m_function;
    action->m_selectorTarget = m_selectorTarget;
    action->m_selector = m_selector;
    return action;
}

// A call cannot be undone, so the reverse simply makes the same call again.
CallFunc* CallFunc::reverse() const { return copy(); }

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    auto* action = makeInstant<CallFuncN>();
    action->m_function = std::move(function);
    return action;
}

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector) {
    auto* action = makeInstant<CallFuncN>();
    action->m_selectorTarget.reset(target);
    action->m_selector = selector;
    return action;
}

void CallFuncN::update(float) {
    RefPtr<Ref> keep(this);
    // Fetched before the call, since the callback may end the action and clear its target.
    Node* node = getTarget();
    if (m_selectorTarget && m_selector)
        (m_selectorTarget.get()->*m_selector)(node);
    else if (m_function)
        m_function(node);
}

// Both callback forms are carried over. Copies share the selector target, while the std::function
// is copied together with what it captured.
CallFuncN* CallFuncN::copy() const {
    auto* action = makeInstant<CallFuncN>();
    action->m_function = m_function;
    action->m_selectorTarget = m_selectorTarget;
    action->m_selector = m_selector;
    return action;
}

CallFuncN* CallFuncN::reverse() const { return copy(); }

CallFuncND* CallFuncND::create(std::function<void(Node*, void*)> function, void* data) {
    auto* action = makeInstant<CallFuncND>();
    action->m_function = std::move(function);
    // A plain pointer that is neither owned nor released here. The caller has to keep the data
    // valid for as long as this action or a copy of it can run.
    action->m_data = data;
    return action;
}

CallFuncND* CallFuncND::create(Ref* target, SEL_CallFuncND selector, void* data) {
    auto* action = makeInstant<CallFuncND>();
    action->m_selectorTarget.reset(target);
    action->m_selector = selector;
    action->m_data = data;
    return action;
}

void CallFuncND::update(float) {
    RefPtr<Ref> keep(this);
    Node* node = getTarget();
    if (m_selectorTarget && m_selector)
        (m_selectorTarget.get()->*m_selector)(node, m_data);
    else if (m_function)
        m_function(node, m_data);
}

CallFuncND* CallFuncND::copy() const {
    auto* action = makeInstant<CallFuncND>();
    action->m_function = m_function;
    action->m_selectorTarget = m_selectorTarget;
    action->m_selector = m_selector;
    action->m_data = m_data;
    return action;
}

CallFuncND* CallFuncND::reverse() const { return copy(); }

Place* Place::create(const Vec2& position) {
    auto* action = makeInstant<Place>();
    action->m_position = position;
    return action;
}

void Place::update(float) {
    // Overwrites the position at once; the old one is not stored.
    if (Node* node = getTarget()) node->setPosition(m_position);
}

Place* Place::copy() const { return create(m_position); }

Show* Show::create() { return makeInstant<Show>(); }

void Show::update(float) {
    if (Node* node = getTarget()) node->setVisible(true);
}

Show* Show::copy() const { return create(); }

// The reverse is the opposite switch, not a return to the earlier state: after Show on a node that
// was already visible, it still hides the node.
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return makeInstant<Hide>(); }

void Hide::update(float) {
    if (Node* node = getTarget()) node->setVisible(false);
}

Hide* Hide::copy() const { return create(); }

ActionInstant* Hide::reverse() const { return Show::create(); }

}  // namespace engine
