#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "frame/Layer.h"

namespace engine {
class Scene;
}
class UIMessageBox;
class WaitingPane;

// Brings a finished server batch back to the rendering thread, once per frame (the per-frame
// updater calls `update`): it publishes what the reply set for the whole process, then either
// opens the error box that the batch's error number calls for, or runs the commands' callbacks in
// batch order and then the armed final callback, and removes the waiting pane.
class NetworkUpdater {
public:
    static constexpr int WAITINGPANE_Z_ORDER = 99999;

    static NetworkUpdater* getInstance();
    virtual ~NetworkUpdater() = default;

    void update();

    // Arms a one-shot callback for the next batch that completes without an error box, replacing
    // an armed one; the target is retained while it is armed. Arm it before sending.
    void setFinalCallBackParams(Layer* target, engine::SEL_CallFunc member);
    void clearFinalCallBack();
    // The next batch that completes leaves the waiting pane up.
    void setKeepWaitingPane() { m_keepWaitingPane = true; }

    // Puts a waiting pane on the running scene unless one is up.
    void createWaitingPane();
    void removeWaitingPane();
    // The pane records itself while it is in the scene.
    void setWaitingPane(WaitingPane* pane) { m_waitingPane = pane; }
    WaitingPane* getWaitingPane() const { return m_waitingPane; }

    engine::Scene* getRunningScene() const;

    // The box for an error number (null for the numbers the callbacks read themselves), with its
    // text; not yet on the scene.
    static UIMessageBox* createErrorBox(int errorNO);
    // Whether the error number ends a batch in a box rather than in its callbacks.
    static bool opensErrorBox(int errorNO);

    // The error box on the scene left it: unless its batch was sent again, the batch is dropped
    // as a cancel drops it (the final callback disarmed), so the sender takes batches again.
    void errorBoxLeft(UIMessageBox* box);

    // Tests: forgets the pane, the error box, the final callback and the keep-pane flag.
    void reset();

private:
    NetworkUpdater() = default;

    void showBox(UIMessageBox* box);

    WaitingPane* m_waitingPane = nullptr;  // not retained: the scene holds it
    UIMessageBox* m_errorBox = nullptr;    // the box of the failed batch; not retained either
    bool m_keepWaitingPane = false;
    engine::RefPtr<Layer> m_finalTarget;
    engine::SEL_CallFunc m_finalMember = nullptr;
};
