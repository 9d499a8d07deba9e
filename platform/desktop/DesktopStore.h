#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

// The activity's native methods that report a purchase's end; the desktop runner points them at
// the game's entry points, a test at whatever it watches.
struct PurchaseCallbacks {
    std::function<void(const std::string& productId)> nativeOnBuy;
    std::function<void(const std::string& productId)> nativeCancelBuy;
};

// The store on the desktop: every purchase asked for completes, or is cancelled, as one setting
// says. The answer comes later on a thread of the store's own, the way the real store calls the
// activity back, never inside the purchase call itself.
class DesktopStore {
public:
    enum class Outcome { COMPLETE, CANCEL };
    // "complete" or "cancel"; anything else is logged and cancels (nothing is bought by a typo).
    static Outcome parseOutcome(const std::string& setting);

    DesktopStore(Outcome outcome, PurchaseCallbacks callbacks);
    // Answers the purchases already asked for, then stops; no callback runs after it returns.
    ~DesktopStore();
    DesktopStore(const DesktopStore&) = delete;
    DesktopStore& operator=(const DesktopStore&) = delete;

    void purchase(const std::string& productId);
    // Whether a purchase asked for has not been reported yet (its report has not returned). Any
    // thread; a scripted run waits on it so the answer lands in the same frame on every run.
    bool isAnswering() const;

private:
    void run();

    const Outcome m_outcome;
    const PurchaseCallbacks m_callbacks;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::string> m_pending;
    bool m_reporting = false;  // one taken from m_pending, its report still running
    bool m_stopping = false;
    std::thread m_worker;  // started by the first purchase
};

}  // namespace platform
