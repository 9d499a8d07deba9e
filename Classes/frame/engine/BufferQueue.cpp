/*
 * Wraps one platform player and gives the platform a callback that marks the wrapper free again.
 */
#include "frame/engine/BufferQueue.h"

BufferQueue::BufferQueue(OpenSLPlatform& platform) : m_platform(platform) {}

BufferQueue::~BufferQueue() {
    if (m_player != OpenSLPlatform::NO_PLAYER) m_platform.destroyPlayer(m_player);
}

bool BufferQueue::createPlayer(const OpenSLPlatform::PcmFormat& format) {
    m_player = m_platform.createPlayer(format, [this] { free(); });
    return m_player != OpenSLPlatform::NO_PLAYER;
}

void BufferQueue::take(int effectId) {
    // The effect is stored before the busy flag, so a thread that sees this busy state also sees
    // its effect.
    m_effectId.store(effectId, std::memory_order_release);
    m_busy.store(true, std::memory_order_release);
}

void BufferQueue::free() {
    m_effectId.store(NO_EFFECT, std::memory_order_release);
    m_busy.store(false, std::memory_order_release);
}
