#pragma once

namespace engine {

// The per-frame hook: the director calls the one registered updater once per frame, after drawing
// and after draining the auto-release pool, also while the director is paused.
class AbstractUpdater {
public:
    virtual ~AbstractUpdater() = default;
    virtual void onEveryFrame(float deltaTime) = 0;
};

}  // namespace engine
