#include "net/platform/NativeCallQueue.h"

NativeCallQueue* NativeCallQueue::getInstance() {
    static NativeCallQueue s_instance;
    return &s_instance;
}

void NativeCallQueue::post(std::function<void()> effect) {
    if (!effect) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.push_back(std::move(effect));
}

void NativeCallQueue::runPending() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ready.swap(m_pending);
    }
    for (auto& effect : ready)
        effect();
}
