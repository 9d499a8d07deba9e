#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Ref;

// Named notifications to observers, delivered at once in the order the observers were added.
// An observer may add or remove observers from inside its callback. Observers are not retained:
// remove them before they are destroyed.
class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter* getInstance();

    // With a non-null `sender`, only posts with that object reach the observer.
    void addObserver(const void* observer, const std::string& name, Callback callback, Ref* sender = nullptr);
    void removeObserver(const void* observer, const std::string& name);
    void removeAllObservers(const void* observer);
    // Returns how many observers received it.
    int postNotification(const std::string& name, Ref* object = nullptr);
    bool hasObserver(const void* observer, const std::string& name) const;
    void clear();

private:
    struct Observer {
        const void* observer = nullptr;
        std::string name;
        Callback callback;
        Ref* sender = nullptr;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Observer>> m_observers;
};

}  // namespace engine
