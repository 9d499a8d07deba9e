#pragma once

// Brings a finished server batch back to the rendering thread, once per frame. No batch is ever
// sent yet, so there is nothing to finish.
class NetworkUpdater {
public:
    static NetworkUpdater* getInstance();
    virtual ~NetworkUpdater() = default;

    // The per-frame step.
    void update() {}

private:
    NetworkUpdater() = default;
};
