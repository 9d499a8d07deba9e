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

// The store on the desktop: every purchase asked for completes, or is cancelled, as the outcome in
// force when it was asked says (first the setting, then whatever `setOutcome` chose). The answer
// comes later on a thread of the store's own, the way the real store calls the activity back,
// never inside the purchase call itself.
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
    // How the purchases asked from now on end; those already asked keep theirs.
    void setOutcome(Outcome outcome);
    Outcome getOutcome() const;
    // Blocks until every purchase asked so far has been answered (its native method returned),
    // so that a scripted run sees each answer in the same frame every time.
    void awaitAnswers();
    // Whether a purchase asked for has not been reported yet (its report has not returned). Any
    // thread; a scripted run waits on it so the answer lands in the same frame on every run.
    bool isAnswering() const;

private:
    struct Asked {
        std::string productId;
        Outcome outcome;
    };
    void run();

    const PurchaseCallbacks m_callbacks;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_answeredAll;
    Outcome m_outcome;
    std::deque<Asked> m_pending;
    bool m_answering = false;  // one taken from m_pending, its report still running
    bool m_stopping = false;
    std::thread m_worker;  // started by the first purchase
};

}  // namespace platform
