#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

// The threads of the HTTP client's requests. Each request runs on a thread of its own; a thread
// that has ended is joined when the next one starts. `cancelAll` tells the running ones to stop
// and waits for every one, so after it returns no request thread runs, and none calls anyone back.
// The process-wide instance does that at exit, before the objects the callbacks use are gone.
class RequestThreads {
public:
    static RequestThreads* getInstance();

    RequestThreads() = default;
    ~RequestThreads();
    RequestThreads(const RequestThreads&) = delete;
    RequestThreads& operator=(const RequestThreads&) = delete;

    // Runs the work on a new thread. False, with nothing started, while cancelAll runs or when the
    // system cannot make a thread.
    bool start(std::function<void()> work);
    // The requests whose work (the transfer and its callback) has not ended yet.
    std::size_t running();
    // True while cancelAll runs: a request thread stops its transfer and calls nobody back.
    bool cancelling() const { return m_cancelling.load(std::memory_order_acquire); }
    // Not from a request thread: it would wait for itself.
    void cancelAll();

private:
    void reapLocked();

    std::mutex m_mutex;
    std::map<std::thread::id, std::thread> m_threads;
    std::vector<std::thread::id> m_ended;
    std::atomic<bool> m_cancelling{false};
};
