#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

// Texts handed over by another thread (a transport, a server's handler), in arrival order, with
// a way to wait for them.
class TextInbox {
public:
    // Notes the text; true, so that it serves as a transport that always delivers.
    bool take(const std::string& text) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_texts.push_back(text);
        m_changed.notify_all();
        return true;
    }
    // Waits (ten seconds at most) until `count` texts arrived; returns all that did.
    std::vector<std::string> waitFor(std::size_t count) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_texts.size() >= count; });
        return m_texts;
    }
    std::vector<std::string> texts() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_texts;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_texts.clear();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_texts;
};
