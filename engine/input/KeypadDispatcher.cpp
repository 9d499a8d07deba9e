#include "engine/input/KeypadDispatcher.h"

#include <algorithm>

namespace engine {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!delegate || hasDelegate(delegate)) return;
    auto handler = std::make_shared<Handler>();
    handler->delegate = delegate;
    m_handlers.push_back(std::move(handler));
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    auto it = std::find_if(m_handlers.begin(), m_handlers.end(),
                           [&](const auto& h) { return h->delegate == delegate; });
    if (it == m_handlers.end()) return;
    (*it)->removed = true;
    m_handlers.erase(it);
}

void KeypadDispatcher::removeAllDelegates() {
    for (auto& h : m_handlers) h->removed = true;
    m_handlers.clear();
}

bool KeypadDispatcher::hasDelegate(const KeypadDelegate* delegate) const {
    return std::any_of(m_handlers.begin(), m_handlers.end(),
                       [&](const auto& h) { return h->delegate == delegate; });
}

bool KeypadDispatcher::dispatchKeypad(KeyCode key) {
    const auto handlers = m_handlers;
    bool delivered = false;
    for (const auto& handler : handlers) {
        if (handler->removed) continue;
        delivered = true;
        if (key == KeyCode::BACK)
            handler->delegate->keyBackClicked();
        else
            handler->delegate->keyMenuClicked();
    }
    return delivered;
}

}  // namespace engine
