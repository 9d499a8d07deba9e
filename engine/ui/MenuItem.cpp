#include "engine/ui/MenuItem.h"

#include "engine/base/Create.h"

namespace engine {

MenuItem* MenuItem::create() {
    return createWithInit<MenuItem>();
}

MenuItem* MenuItem::create(Ref* target, SEL_MenuHandler handler) {
    return createWith<MenuItem>([&](MenuItem& item) { return item.initWithTarget(target, handler); });
}

MenuItem* MenuItem::create(MenuCallback callback) {
    return createWith<MenuItem>([&](MenuItem& item) { return item.initWithCallback(std::move(callback)); });
}

bool MenuItem::init() {
    return initWithCallback(nullptr);
}

bool MenuItem::initWithTarget(Ref* target, SEL_MenuHandler handler) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTarget(target, handler);
    return true;
}

bool MenuItem::initWithCallback(MenuCallback callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCallback(std::move(callback));
    return true;
}

void MenuItem::setTarget(Ref* target, SEL_MenuHandler handler) {
    m_callback = nullptr;
    m_target = target;
    m_handler = handler;
}

void MenuItem::setCallback(MenuCallback callback) {
    m_target = nullptr;
    m_handler = nullptr;
    m_callback = std::move(callback);
}

void MenuItem::activate() {
    if (!m_enabled) return;
    RefPtr<MenuItem> self(this);
    if (m_callback) {
        MenuCallback callback = m_callback;  // the handler may replace it
        callback(this);
    } else if (m_target && m_handler) {
        RefPtr<Ref> target(m_target);
        const SEL_MenuHandler handler = m_handler;
        (target.get()->*handler)(this);
    }
}

void MenuItem::selected() {
    m_selected = true;
}

void MenuItem::unselected() {
    m_selected = false;
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
}

}  // namespace engine
