#pragma once

class WaitingPane;

// Brings a finished server batch back to the rendering thread, once per frame.
class NetworkUpdater {
public:
    static NetworkUpdater* getInstance();
    virtual ~NetworkUpdater() = default;

    // The per-frame step (the game's updater calls it): finishes a completed server batch. No
    // batch is sent yet, so there is nothing to finish.
    void update() {}

    // The waiting pane on screen, recorded by the pane itself while it is in the scene; null when
    // none is up.
    void setWaitingPane(WaitingPane* pane) { m_waitingPane = pane; }
    WaitingPane* getWaitingPane() const { return m_waitingPane; }

private:
    NetworkUpdater() = default;

    WaitingPane* m_waitingPane = nullptr;
};
