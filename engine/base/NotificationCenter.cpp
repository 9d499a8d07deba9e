/*
 * Keeps observers in one list of shared entries and calls the matching ones synchronously when a
 * notification is posted. Removal both flags an entry and erases it, because a post in progress
 * works on its own copy of the list.
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter s_center;
    return &s_center;
}

void NotificationCenter::addObserver(const void* observer, const std::string& name, Callback callback,
                                     Ref* sender) {
    // A second registration with the same observer and name is ignored, even if its callback or
    // sender differs; the first one stays.
    if (!observer || !callback || hasObserver(observer, name)) return;
    auto entry = std::make_shared<Observer>();
    entry->observer = observer;
    entry->name = name;
    entry->callback = std::move(callback);
    entry->sender = sender;
    m_observers.push_back(std::move(entry));
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name) {
    // The flag reaches posts already under way, which would otherwise still call the erased entry.
    for (auto& o : m_observers)
        if (o->observer == observer && o->name == name) o->removed = true;
    m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(), [](const auto& o) { return o->removed; }),
                      m_observers.end());
}

void NotificationCenter::removeAllObservers(const void* observer) {
    for (auto& o : m_observers)
        if (o->observer == observer) o->removed = true;
    m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(), [](const auto& o) { return o->removed; }),
                      m_observers.end());
}

bool NotificationCenter::hasObserver(const void* observer, const std::string& name) const {
    return std::any_of(m_observers.begin(), m_observers.end(),
                       [&](const auto& o) { return o->observer == observer && o->name == name; });
}

int NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // Copying the list keeps the loop valid while callbacks change m_observers. Observers added
    // during a post first hear the next one.
    const auto observers = m_observers;
    int delivered = 0;
    for (const auto& o : observers) {
        if (o->removed || o->name != name) continue;
        // A null sender in the entry accepts any object.
        if (o->sender && o->sender != object) continue;
        auto callback = o->callback;
        callback(object);
        ++delivered;
    }
    return delivered;
}

void NotificationCenter::clear() {
    for (auto& o : m_observers) o->removed = true;
    m_observers.clear();
}

}  // namespace engine
