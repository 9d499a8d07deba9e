#pragma once

#include <atomic>

#include "frame/engine/OpenSLPlatform.h"

// One OpenSL ES player of the effect pool, with the effect it plays and whether it is busy. The
// play-over callback frees it from an audio thread, so both are atomic. Destroying it destroys
// the player first, so no callback can reach it afterwards.
class BufferQueue {
public:
    static constexpr int NO_EFFECT = -1;

    explicit BufferQueue(OpenSLPlatform& platform);
    ~BufferQueue();
    BufferQueue(const BufferQueue&) = delete;
    BufferQueue& operator=(const BufferQueue&) = delete;

    // Makes the player with this queue's play-over callback; false when it cannot be made.
    bool createPlayer(const OpenSLPlatform::PcmFormat& format);
    OpenSLPlatform::PlayerHandle getPlayer() const { return m_player; }

    int getEffectId() const { return m_effectId.load(std::memory_order_acquire); }
    bool isBusy() const { return m_busy.load(std::memory_order_acquire); }
    // Marks it busy with the effect.
    void take(int effectId);
    // Free again: no effect, not busy (the play-over callback and the stops).
    void free();

    // Stopped players are set playing again before they take the next buffer.
    bool isStopped() const { return m_stopped; }
    void setStopped(bool stopped) { m_stopped = stopped; }

private:
    OpenSLPlatform& m_platform;
    OpenSLPlatform::PlayerHandle m_player = OpenSLPlatform::NO_PLAYER;
    std::atomic<int> m_effectId{NO_EFFECT};
    std::atomic<bool> m_busy{false};
    bool m_stopped = false;
};
