#pragma once

#include <functional>
#include <mutex>
#include <vector>

// Hands the effects of the activity's native methods to the rendering thread. The activity may
// call its native methods on any of its threads, while what they change (the profile, the
// battle, the screens) belongs to the rendering thread: a native method only posts its effect
// here, and the per-frame hook runs what was posted, in the order it was posted.
class NativeCallQueue {
public:
    static NativeCallQueue* getInstance();

    // Any thread.
    void post(std::function<void()> effect);
    // Rendering thread, once per frame (the game's per-frame updater calls it). Runs the effects
    // posted before the call; one posted while they run waits for the next frame.
    void runPending();

private:
    NativeCallQueue() = default;

    std::mutex m_mutex;
    std::vector<std::function<void()>> m_pending;
};
