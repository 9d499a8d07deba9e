#pragma once

#include <cstddef>
#include <deque>
#include <mutex>

// A queue that several threads share: pushed at the back, taken from the front, every access
// under its one mutex. A class built on it may guard state of its own with the same mutex.
template <class T>
class ConcurrentQueue {
public:
    void push(T item) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.push_back(std::move(item));
    }

    std::size_t size() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_items.size();
    }

    bool empty() const { return size() == 0; }

protected:
    mutable std::mutex m_mutex;
    std::deque<T> m_items;  // guarded by m_mutex
};
