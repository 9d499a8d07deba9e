#pragma once

#include <memory>
#include <vector>

namespace engine {

enum class KeyCode { BACK, MENU };

// Receives the device's Back and Menu keys.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

// Sends each key to every delegate in the order they were added. Adding and removing delegates
// from inside a key handler is safe. The dispatcher does not own its delegates.
class KeypadDispatcher {
public:
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool hasDelegate(const KeypadDelegate* delegate) const;
    // Returns whether any delegate received the key.
    bool dispatchKeypad(KeyCode key);

private:
    struct Handler {
        KeypadDelegate* delegate = nullptr;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Handler>> m_handlers;
};

}  // namespace engine
