/*
 * Runs each piece of work on its own thread and keeps the thread object in a table until it is
 * joined. A thread cannot join itself, so at its end it only notes its id under the mutex; the
 * next start or cancelAll does the join.
 */
#include "net/RequestThreads.h"

#include <system_error>

RequestThreads* RequestThreads::getInstance() {
    static RequestThreads s_instance;
    return &s_instance;
}

RequestThreads::~RequestThreads() {
    cancelAll();
}

bool RequestThreads::start(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(m_mutex);
    reapLocked();
    if (cancelling()) return false;
    try {
        // The new thread cannot note its end before it is in the table: that needs the lock.
        std::thread thread([this, work = std::move(work)] {
            work();
            std::lock_guard<std::mutex> endLock(m_mutex);
            m_ended.push_back(std::this_thread::get_id());
        });
        const std::thread::id id = thread.get_id();
        m_threads.emplace(id, std::move(thread));
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

std::size_t RequestThreads::running() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_threads.size() - m_ended.size();
}

void RequestThreads::reapLocked() {
    for (const std::thread::id id : m_ended) {
        auto it = m_threads.find(id);
        if (it == m_threads.end()) continue;
        it->second.join();  // it has left its work; only its last return is to come
        m_threads.erase(it);
    }
    m_ended.clear();
}

void RequestThreads::cancelAll() {
    m_cancelling.store(true, std::memory_order_release);
    for (;;) {
        std::map<std::thread::id, std::thread> running;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            running.swap(m_threads);
            // The last pass, which finds the table empty, drops the ids noted by the threads
            // joined in the pass before.
            m_ended.clear();
            if (running.empty()) break;
        }
        // Joined without the mutex: a finishing thread needs it to note its end, so holding it
        // here would deadlock.
        for (auto& entry : running)
            entry.second.join();
    }
    m_cancelling.store(false, std::memory_order_release);
}
