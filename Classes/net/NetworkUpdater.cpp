/*
 * Moves at most one completed batch per frame from CmdSender to its outcome on the rendering
 * thread. The last error number decides the path: either the batch goes back to the sender as a
 * failed batch and a box is shown, or its callbacks run, followed by the final callback. A held
 * batch keeps the final callback armed, so a successful retry still reaches it; dropping the batch
 * disarms it.
 */
#include "net/NetworkUpdater.h"

#include <memory>

#include "data/LocalizedText.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "frame/LayoutUtil.h"
#include "frame/widgets/WaitingPane.h"
#include "net/CmdBatch.h"
#include "net/CmdSender.h"
#include "net/ErrorNO.h"
#include "net/RespHandler.h"
#include "net/boxes/ApkExpireMsgBox.h"
#include "net/boxes/ConnectionErrorMsgBox.h"
#include "net/boxes/OtherErrorMsgBox.h"
#include "net/boxes/ServerMaintainMsgBox.h"
#include "net/boxes/SessionInvalidMsgBox.h"

NetworkUpdater* NetworkUpdater::getInstance() {
    static NetworkUpdater s_instance;
    return &s_instance;
}

void NetworkUpdater::update() {
    CmdSender* sender = CmdSender::getInstance();
    sender->answerRefusedPings();
    std::unique_ptr<CmdBatch> batch = sender->takeCompletedBatch();
    if (!batch) return;
    // Published before the error number is looked at, so a batch that ends in an error box has its
    // effects applied too.
    batch->effects.publish();

    const int errorNO = RespHandler::getInstance()->getLastErrorNO();
    // A reachability test never opens a box: its callback hears "not reachable".
    if (opensErrorBox(errorNO) && batch->firstName() != Cmd::PING_CMD_NAME) {
        removeWaitingPane();
        UIMessageBox* box = createErrorBox(errorNO);
        if (!box || !getRunningScene()) {
            // Nobody could retry or cancel it: the batch ends here, as a cancel ends it.
            engine::log("NetworkUpdater", "no box for error %d; the failed batch is dropped", errorNO);
            clearFinalCallBack();
            return;
        }
        // The batch is held and the box recorded before the box enters the scene, so both are in
        // place whenever the box reports back through errorBoxLeft.
        sender->holdFailedBatch(std::move(batch));
        m_errorBox = box;
        showBox(box);
        return;
    }

    // Taken before the callbacks run, so one armed by a callback for its own next batch waits
    // for that batch.
    engine::RefPtr<Layer> finalTarget = std::move(m_finalTarget);
    const engine::SEL_CallFunc finalMember = m_finalMember;
    clearFinalCallBack();
    batch->runCallbacks();
    // The batch is destroyed before the final callback runs. The local RefPtr keeps the target
    // alive through the call, even if a batch callback removed it from the scene.
    batch.reset();
    if (finalTarget && finalMember) (finalTarget.get()->*finalMember)();

    // The flag serves one batch and is used up here. The error path above does not read it, so it
    // removes the pane regardless and leaves the flag set for the next batch that completes.
    if (m_keepWaitingPane)
        m_keepWaitingPane = false;
    else
        removeWaitingPane();
}

void NetworkUpdater::setFinalCallBackParams(Layer* target, engine::SEL_CallFunc member) {
    m_finalTarget = target;
    m_finalMember = member;
}

void NetworkUpdater::clearFinalCallBack() {
    m_finalTarget = nullptr;
    m_finalMember = nullptr;
}

void NetworkUpdater::createWaitingPane() {
    if (m_waitingPane) return;
    engine::Scene* scene = getRunningScene();
    if (!scene) return;
    WaitingPane* pane = WaitingPane::create();
    if (!pane) return;
    // Recorded before the pane is added, so a further call finds it and adds no second one.
    m_waitingPane = pane;
    scene->addChild(pane, WAITINGPANE_Z_ORDER);
    LayoutUtil::layoutParentLeftBottom(pane);
}

// Acts only on a pane that has a parent, so calling it with no pane up does nothing.
void NetworkUpdater::removeWaitingPane() {
    if (m_waitingPane && m_waitingPane->getParent()) m_waitingPane->removeFromParentAndCleanup(true);
}

engine::Scene* NetworkUpdater::getRunningScene() const {
    return engine::Director::getInstance()->getRunningScene();
}

// Lists the numbers that the commands' callbacks handle themselves. Any number not listed,
// including one unknown here, opens a box.
bool NetworkUpdater::opensErrorBox(int errorNO) {
    switch (errorNO) {
        case ERRNO_OK:
        case ERRNO_DATA_UPDATE:
        case ERRNO_PLAYER_NOT_FOUND:
        case ERRNO_CANNOT_ADD_SELF:
        case ERRNO_ALREADY_FRIEND:
            return false;
        default:
            return true;
    }
}

// Picks the box class and the text key together. The first three numbers share the connection box
// and differ only in their text.
UIMessageBox* NetworkUpdater::createErrorBox(int errorNO) {
    UIMessageBox* box = nullptr;
    const char* key = nullptr;
    switch (errorNO) {
        case ERRNO_NO_NETWORK:
            box = ConnectionErrorMsgBox::create();
            key = "no_network_error";
            break;
        case ERRNO_CONNECTION_FAILED:
            box = ConnectionErrorMsgBox::create();
            key = "connection_error";
            break;
        case ERRNO_BAD_PARAMS:
            box = ConnectionErrorMsgBox::create();
            key = "error_params";
            break;
        case ERRNO_SERVER_MAINTAIN:
            box = ServerMaintainMsgBox::create();
            key = "server_under_maintain";
            break;
        case ERRNO_APK_EXPIRED:
            box = ApkExpireMsgBox::create();
            key = "apk_expired";
            break;
        case ERRNO_SESSION_INVALID:
            box = SessionInvalidMsgBox::create();
            key = "session_invalid";
            break;
        default:
            // Numbers meant for the callbacks get no box; all the others without a case of their
            // own get the general one.
            if (!opensErrorBox(errorNO)) return nullptr;
            box = OtherErrorMsgBox::create();
            key = "other_error";
            break;
    }
    if (!box) return nullptr;
    box->setContentText(LocalizedText::get(key));
    return box;
}

void NetworkUpdater::showBox(UIMessageBox* box) {
    engine::Scene* scene = getRunningScene();
    if (!box || !scene) return;
    scene->addChild(box, WAITINGPANE_Z_ORDER);
    LayoutUtil::layoutParentLeftBottom(box);
}

void NetworkUpdater::errorBoxLeft(UIMessageBox* box) {
    // Only the current box counts: one that leaves after another has taken its place must not drop
    // the newer batch.
    if (!box || box != m_errorBox) return;
    m_errorBox = nullptr;
    CmdSender* sender = CmdSender::getInstance();
    // With no failed batch held, there is nothing to drop, and the final callback stays armed for
    // a batch that was sent again.
    if (!sender->hasFailedBatch()) return;
    engine::log("NetworkUpdater", "the error box closed without a retry; its batch is dropped");
    clearFinalCallBack();
    sender->abandonFailedBatch();
}

void NetworkUpdater::reset() {
    m_waitingPane = nullptr;
    m_errorBox = nullptr;
    m_keepWaitingPane = false;
    clearFinalCallBack();
}
