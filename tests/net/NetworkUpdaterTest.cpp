// The per-frame completion against the local game server: error boxes, callbacks, the final
// callback, the waiting pane and the boxes' buttons.
#include <gtest/gtest.h>

#include <typeinfo>

#include "NetTest.h"
#include "data/LocalizationManager.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelBMFont.h"
#include "frame/GameConstants.h"
#include "frame/TimeUtils.h"
#include "frame/widgets/WaitingPane.h"
#include "net/CmdSender.h"
#include "net/ErrorNO.h"
#include "net/NetworkUpdater.h"
#include "net/boxes/ApkExpireMsgBox.h"
#include "net/boxes/ConnectionErrorMsgBox.h"
#include "net/boxes/OtherErrorMsgBox.h"
#include "net/boxes/ServerMaintainMsgBox.h"
#include "net/boxes/SessionInvalidMsgBox.h"
#include "net/platform/JniUtils.h"

using testing_support::GameServerPeer;

namespace {

// CmdSender is one instance for the whole process, so a failed batch or a chosen endpoint stays
// with it from one step of a test to the next; the tests that loop over cases reset it at each
// turn.
CmdSender* sender() {
    return CmdSender::getInstance();
}
NetworkUpdater* updater() {
    return NetworkUpdater::getInstance();
}

// A layer that serves as the target of the final callback. It writes into a log it does not own
// and does not check the pointer, so log has to be set before onFinal can run. Pointing it at the
// probe's vector puts "final" and the "cmd:" entries in one sequence, which is how the tests check
// their order.
class Screen : public Layer {
public:
    // adopt takes over the reference that new gives, with no auto-release in between, so frames
    // run by a test cannot end the layer while the test still holds it.
    static engine::RefPtr<Screen> make() {
        auto* screen = new Screen();
        screen->init();
        return engine::RefPtr<Screen>::adopt(screen);
    }
    void onFinal() { log->push_back("final"); }
    std::vector<std::string>* log = nullptr;
};

class NetworkUpdaterTest : public NetTest {
protected:
    // Sends getNews then ping, both with the probe's callback.
    void sendPair() {
        // getNews is added first and ping second; results() lists its rows in the same order,
        // because results are paired with commands by position.
        GetNewsCmd* news = sender()->getGetNewsCmd();
        PingCmd* ping = sender()->getPingCmd();
        news->setCallBackParams(m_probe.get(), cmd_selector(Probe::onCmd));
        ping->setCallBackParams(m_probe.get(), cmd_selector(Probe::onCmd));
        // The 2 is the number of commands that follow. A failed ASSERT leaves just this helper, so
        // the calling test goes on to its own finishBatch() check.
        ASSERT_TRUE(sender()->sendCommands(2, news, ping));
    }
    // Has to run before the frame that dispatches the batch. The updater gets a raw pointer, and
    // m_screen keeps the layer alive behind it.
    void armFinal() {
        m_screen->log = &m_probe->log;
        updater()->setFinalCallBackParams(m_screen.get(), callfunc_selector(Screen::onFinal));
    }
    // Both objects live as long as the fixture, since commands and updater are handed raw pointers
    // to them. gtest builds a new fixture for each test, so the log starts empty.
    engine::RefPtr<Probe> m_probe = Probe::make();
    engine::RefPtr<Screen> m_screen = Screen::make();
};

// Builds the reply for sendPair(). The ping's number comes last and so becomes the batch's number,
// unless getNews carries a server-wide one.
GameServerPeer::Json results(int newsErrno, int pingErrno) {
    return GameServerPeer::Json::array(
        {{{"cmd", "getNews"}, {"errno", newsErrno}}, {{"cmd", "ping"}, {"errno", pingErrno}}});
}

// Runs the same pair of commands through each error number. A number ends the batch in one of two
// ways: a box with no callback at all, or both callbacks and then the final one with no box.
TEST_F(NetworkUpdaterTest, EachErrorNumberEndsTheBatchInItsBoxOrItsCallbacks) {
    struct Case {
        int errorNO;
        const std::type_info* box;  // null: the callbacks run
        const char* key;
    };
    // 12 has no constant and no box of its own, so it stands for the numbers that fall to the
    // general box. The rows with a null box are results the callbacks handle themselves, even
    // though most of their numbers are errors.
    const Case cases[] = {
        {ERRNO_NO_NETWORK, &typeid(ConnectionErrorMsgBox), "no_network_error"},
        {ERRNO_CONNECTION_FAILED, &typeid(ConnectionErrorMsgBox), "connection_error"},
        {ERRNO_BAD_PARAMS, &typeid(ConnectionErrorMsgBox), "error_params"},
        {ERRNO_SERVER_MAINTAIN, &typeid(ServerMaintainMsgBox), "server_under_maintain"},
        {ERRNO_APK_EXPIRED, &typeid(ApkExpireMsgBox), "apk_expired"},
        {ERRNO_SESSION_INVALID, &typeid(SessionInvalidMsgBox), "session_invalid"},
        {12, &typeid(OtherErrorMsgBox), "other_error"},
        {ERRNO_OK, nullptr, nullptr},
        {ERRNO_DATA_UPDATE, nullptr, nullptr},
        {ERRNO_PLAYER_NOT_FOUND, nullptr, nullptr},
        {ERRNO_CANNOT_ADD_SELF, nullptr, nullptr},
        {ERRNO_ALREADY_FRIEND, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorNO);
        m_probe->log.clear();
        m_hasNetwork = c.errorNO != ERRNO_NO_NETWORK;
        // For the connection failure just the online endpoint is closed and the IP one still
        // answers. The box is expected all the same: one failed attempt ends the batch, and the
        // other endpoint is left for a retry.
        useSettings(c.errorNO == ERRNO_CONNECTION_FAILED ? closedUrl() : m_peer.url(), m_peer.url());
        sender()->reset();
        // The two skipped rows fail before any request gets to the peer, so there is no reply to
        // prepare for them.
        if (c.errorNO != ERRNO_NO_NETWORK && c.errorNO != ERRNO_CONNECTION_FAILED)
            m_peer.replyResults(results(ERRNO_OK, c.errorNO));
        int newsErrno = -100;
        // newsErrno takes the number from the ping's record, which is the row results() gives the
        // case's number to. It starts at -100, a value no case uses, so a callback that never ran
        // cannot look like a match.
        m_probe->onRead = [&](Cmd* cmd) {
            if (cmd->getName() == "ping") newsErrno = cmd->getBaseOutput().errorNO;
        };
        armFinal();
        sendPair();
        ASSERT_TRUE(finishBatch());
        EXPECT_EQ(updater()->getWaitingPane(), nullptr);
        UIMessageBox* box = errorBox();
        if (c.box) {
            ASSERT_NE(box, nullptr);
            // typeid compares the exact class, so a box of a derived or sibling class fails here
            // where a dynamic_cast might let it through.
            EXPECT_EQ(typeid(*box), *c.box);
            const char* text = LocalizationManager::getInstance()->getLocalizedString(c.key);
            ASSERT_NE(text, nullptr);
            ASSERT_NE(box->getTextLabel(), nullptr);
            EXPECT_EQ(box->getTextLabel()->getString(), text);
            EXPECT_EQ(box->getZOrder(), NetworkUpdater::WAITINGPANE_Z_ORDER);
            EXPECT_TRUE(m_probe->log.empty());  // neither the callbacks nor the final one
            // Nothing of this row may reach the next one: a box left on the scene would be found
            // again by errorBox(), and a failed batch still waiting would make the next
            // sendCommands refuse its commands.
            box->removeFromParentAndCleanup(true);
            sender()->abandonFailedBatch();
            updater()->clearFinalCallBack();
        } else {
            EXPECT_EQ(box, nullptr);
            EXPECT_EQ(m_probe->log, (std::vector<std::string>{"cmd:getNews", "cmd:ping", "final"}));
            EXPECT_EQ(newsErrno, c.errorNO);  // for the callbacks to read
        }
    }
}

// A ping on its own is the exception to the boxes. With both endpoints closed its callback still
// runs, so the caller learns the outcome from the command; the same failure with getNews in the
// batch opens the connection box and runs no callback.
TEST_F(NetworkUpdaterTest, APingBatchNeverOpensABox) {
    useSettings(closedUrl(), closedUrl());
    PingCmd* ping = sender()->getPingCmd();
    ping->setCallBackParams(m_probe.get(), cmd_selector(Probe::onCmd));
    ASSERT_TRUE(sender()->sendCommands(1, ping));
    ASSERT_TRUE(finishBatch());
    EXPECT_EQ(errorBox(), nullptr);
    EXPECT_EQ(m_probe->log, std::vector<std::string>{"cmd:ping"});
}

TEST_F(NetworkUpdaterTest, AnEmptyBatchThatFailsOpensTheConnectionBox) {
    useSettings(closedUrl(), closedUrl());
    // The null command is accepted and leaves the batch without commands. The exception for a ping
    // batch must not cover it, although "every command is a ping" holds for an empty list too.
    ASSERT_TRUE(sender()->sendCommands(1, nullptr));
    ASSERT_TRUE(finishBatch());
    EXPECT_NE(dynamic_cast<ConnectionErrorMsgBox*>(errorBox()), nullptr);
}

// The final callback runs once, after the batch's callbacks; a batch sent from a callback is not
// part of the pass, and a final callback armed for it waits for it.
TEST_F(NetworkUpdaterTest, CallbacksRunInBatchOrderThenTheFinalCallbackOnce) {
    m_screen->log = &m_probe->log;
    const engine::RefPtr<Screen> next = Screen::make();
    next->log = &m_probe->log;
    bool chained = false;
    // chained lets just the first ping send a further batch. Without it the ping of the last
    // sendPair() below would send another buyItem and arm a callback again.
    m_probe->onRead = [&](Cmd* cmd) {
        if (cmd->getName() != "ping" || chained) return;
        chained = true;
        m_probe->log.push_back("send");
        // Armed while the pass over the first batch is still running, so the updater has to keep
        // this callback apart from the one that pass is about to run.
        updater()->setFinalCallBackParams(next.get(), callfunc_selector(Screen::onFinal));
        BuyItemCmd* item = sender()->getBuyItemCmd(1);
        item->setCallBackParams(m_probe.get(), cmd_selector(Probe::onCmd));
        EXPECT_TRUE(sender()->sendCommands(1, item));
    };
    armFinal();
    sendPair();
    ASSERT_TRUE(finishBatch());
    // Both screens write the same word, so the count tells them apart: one "final" after the first
    // batch, although two callbacks were armed by then, and a second one after buyItem.
    EXPECT_EQ(m_probe->log, (std::vector<std::string>{"cmd:getNews", "cmd:ping", "send", "final"}));
    ASSERT_TRUE(finishBatch());
    EXPECT_EQ(m_probe->log,
              (std::vector<std::string>{"cmd:getNews", "cmd:ping", "send", "final", "cmd:buyItem", "final"}));
    sendPair();
    ASSERT_TRUE(finishBatch());
    EXPECT_EQ(m_probe->log.back(), "cmd:ping");  // disarmed after its one run
}

TEST_F(NetworkUpdaterTest, TheWaitingPaneIsUpWhileTheBatchRuns) {
    sendPair();
    // The pane is expected as soon as the batch is sent, before a frame has run.
    WaitingPane* pane = updater()->getWaitingPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->getParent(), m_scene);
    EXPECT_EQ(pane->getZOrder(), NetworkUpdater::WAITINGPANE_Z_ORDER);
    ASSERT_TRUE(finishBatch());
    EXPECT_EQ(updater()->getWaitingPane(), nullptr);
    EXPECT_EQ(pane->getParent(), nullptr);

    // Kept for one batch: it goes with the next completed one.
    updater()->setKeepWaitingPane();
    sendPair();
    ASSERT_TRUE(finishBatch());
    EXPECT_NE(updater()->getWaitingPane(), nullptr);
    sendPair();
    ASSERT_TRUE(finishBatch());
    EXPECT_EQ(updater()->getWaitingPane(), nullptr);
}

// Retry sends the same commands under a new key; their records start afresh, so rows of the
// failed attempt are not counted twice, and the final callback armed before still runs.
TEST_F(NetworkUpdaterTest, RetryResendsTheFailedBatchAndItsCallbacksRunOnce) {
    // The getMails result is good and fills one mail row before 827 from buyItem fails the batch,
    // so the mail record is no longer empty when the retry starts.
    const Json reply =
        Json::array({{{"cmd", "getMails"}, {"errno", 0}, {"data", {{{"mid", 1}, {"sender", "a"}}}}},
                     {{"cmd", "buyItem"}, {"errno", 827}}});
    m_peer.replyResults(reply);
    std::size_t mails = 0;
    // The count is copied out inside the callback because the probe deletes the command right
    // after it.
    m_probe->onRead = [&](Cmd* cmd) {
        if (auto* m = dynamic_cast<GetMailsCmd*>(cmd)) mails = m->getOutput()->mails.size();
    };
    GetMailsCmd* getMails = sender()->getGetMailsCmd();
    BuyItemCmd* item = sender()->getBuyItemCmd(2);
    getMails->setCallBackParams(m_probe.get(), cmd_selector(Probe::onCmd));
    item->setCallBackParams(m_probe.get(), cmd_selector(Probe::onCmd));
    armFinal();
    ASSERT_TRUE(sender()->sendCommands(2, getMails, item));
    ASSERT_TRUE(finishBatch());
    ConnectionErrorMsgBox* box = dynamic_cast<ConnectionErrorMsgBox*>(errorBox());
    ASSERT_NE(box, nullptr);

    // The retry's reply brings the same mail row again. A record that kept the first attempt's row
    // would end with 1 + 1 = 2 mails; the test expects 1.
    m_peer.replyResults(Json::array({reply[0], {{"cmd", "buyItem"}, {"errno", 0}}}));
    tapButton(box, 0);  // retry
    EXPECT_NE(updater()->getWaitingPane(), nullptr);
    ASSERT_TRUE(finishBatch());
    EXPECT_EQ(errorBox(), nullptr);
    EXPECT_EQ(m_probe->log, (std::vector<std::string>{"cmd:getMails", "cmd:buyItem", "final"}));
    EXPECT_EQ(mails, 1u);
    // Two requests in all, one for each attempt. The commands are equal, while the key differs
    // because a new one is taken for each send.
    const auto envelopes = m_peer.envelopes();
    ASSERT_EQ(envelopes.size(), 2u);
    EXPECT_EQ(envelopes[0]["cmds"], envelopes[1]["cmds"]);
    EXPECT_NE(envelopes[0]["key"], envelopes[1]["key"]);
}

TEST_F(NetworkUpdaterTest, BackOnTheConnectionBoxRetries) {
    useSettings(closedUrl(), closedUrl());
    sendPair();
    ASSERT_TRUE(finishBatch());
    ASSERT_NE(errorBox(), nullptr);
    // Changed while the box is already open, so the retry has to read the endpoints at the time it
    // is sent, not those of the failed attempt.
    useSettings(closedUrl(), m_peer.url());  // the retry goes to the IP endpoint
    backKey();
    ASSERT_TRUE(finishBatch());
    EXPECT_EQ(errorBox(), nullptr);
    EXPECT_EQ(m_probe->log, (std::vector<std::string>{"cmd:getNews", "cmd:ping"}));
}

TEST_F(NetworkUpdaterTest, CancelDropsTheBatchWithoutItsCallbacksAndDisarmsTheFinalOne) {
    useSettings(closedUrl(), closedUrl());
    // Declared before the command because Counted keeps a pointer to it and writes through it on
    // deletion. The test never deletes the command itself: sendCommands takes it over.
    int deleted = 0;
    auto* news = new Counted<GetNewsCmd>(&deleted);
    news->setCallBackParams(m_probe.get(), cmd_selector(Probe::onCmd));
    armFinal();
    ASSERT_TRUE(sender()->sendCommands(1, news));
    ASSERT_TRUE(finishBatch());
    auto* box = dynamic_cast<ConnectionErrorMsgBox*>(errorBox());
    ASSERT_NE(box, nullptr);
    tapButton(box, 1);  // cancel
    frame();
    EXPECT_EQ(errorBox(), nullptr);
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(sender()->hasFailedBatch());

    useSettings(m_peer.url(), m_peer.url());
    // Nothing is armed for this pair, so a final callback left over from the cancelled batch would
    // show up as a third entry in the log.
    sendPair();
    ASSERT_TRUE(finishBatch());
    EXPECT_EQ(m_probe->log, (std::vector<std::string>{"cmd:getNews", "cmd:ping"}));  // no "final"
}

// While a failed batch waits in its box, a new batch is refused (its commands released), so the
// retry sends the batch the box is about; a box that leaves the scene without a retry drops its
// batch as cancel does, and the sender takes batches again.
TEST_F(NetworkUpdaterTest, ANewBatchIsRefusedWhileAFailedOneWaitsInItsBox) {
    // Both rounds build the same state, a failed getNews waiting in its box, and differ just in
    // how the box goes: by its retry button or by leaving the scene.
    for (const bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "retried" : "box removed");
        m_probe->log.clear();
        sender()->reset();
        useSettings(closedUrl(), closedUrl());
        int deleted = 0;
        auto* failed = new Counted<GetNewsCmd>(&deleted);
        failed->setCallBackParams(m_probe.get(), cmd_selector(Probe::onCmd));
        armFinal();
        ASSERT_TRUE(sender()->sendCommands(1, failed));
        ASSERT_TRUE(finishBatch());
        auto* box = dynamic_cast<ConnectionErrorMsgBox*>(errorBox());
        ASSERT_NE(box, nullptr);

        auto* refused = new Counted<BuyItemCmd>(&deleted);
        refused->setCallBackParams(m_probe.get(), cmd_selector(Probe::onCmd));
        EXPECT_FALSE(sender()->sendCommands(1, refused));
        // The 1 is the refused buyItem, released on the spot; the failed getNews is still held for
        // the retry.
        EXPECT_EQ(deleted, 1);
        // The accessibility check is turned down as well while the batch waits: its answer is
        // false and arrives with the next frame, with no transfer to wait for, and the failed
        // batch stays in place.
        sender()->isServerAccessible(m_probe.get(), static_cast<CmdSender::SEL_PingHandler>(&Probe::onPing));
        frame();
        EXPECT_EQ(m_probe->log, std::vector<std::string>{"ping:false"});
        EXPECT_TRUE(sender()->hasFailedBatch());

        useSettings(closedUrl(), m_peer.url());
        // Taken before the retry so that exactly one more request is expected, the one that
        // carries getNews. A refused command that was sent after all would break the count.
        const std::size_t before = m_peer.requests().size();
        if (retry) {
            tapButton(box, 0);
            ASSERT_TRUE(finishBatch());
            EXPECT_EQ(m_probe->log, (std::vector<std::string>{"ping:false", "cmd:getNews", "final"}));
            ASSERT_EQ(m_peer.envelopes().size(), before + 1);
            EXPECT_EQ(m_peer.envelopes().back()["cmds"][0]["cmd"], "getNews");
            continue;
        }
        box->removeFromParentAndCleanup(true);
        EXPECT_FALSE(sender()->hasFailedBatch());
        // The refused command and now the failed one: removing the box released it without running
        // its callback.
        EXPECT_EQ(deleted, 2);
        sendPair();
        ASSERT_TRUE(finishBatch());
        EXPECT_EQ(m_probe->log,
                  (std::vector<std::string>{"ping:false", "cmd:getNews", "cmd:ping"}));  // no "final"
    }
}

// One way to leave a box that ends the game. what becomes part of the test's name, so it may hold
// no spaces or punctuation; button is ignored when back is true.
struct EndingCase {
    const char* what;
    int errorNO;
    bool back;           // Back instead of a tap
    std::size_t button;  // the button tapped
};

class EndingBoxTest : public NetworkUpdaterTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EndingBoxTest, EndsTheGame) {
    const EndingCase& c = GetParam();
    const bool expired = c.errorNO == ERRNO_APK_EXPIRED;
    // The package address is read from the reply to checkDataVersion, so the expired case has to
    // send that command; for the other numbers getNews is enough.
    if (expired) {
        // The new package's address is handed on only from an allowed https host.
        useSettings(m_peer.url(), m_peer.url(), R"({"apk_download_hosts": "apk.test"})");
        m_peer.replyResults(GameServerPeer::Json::array(
            {{{"cmd", "checkDataVersion"}, {"errno", 407}, {"apk_url", "https://apk.test/new"}}}));
        ASSERT_TRUE(sender()->sendCommands(1, sender()->getCheckDataVersionCmd()));
    } else {
        m_peer.replyResults(GameServerPeer::Json::array({{{"cmd", "getNews"}, {"errno", c.errorNO}}}));
        ASSERT_TRUE(sender()->sendCommands(1, sender()->getGetNewsCmd()));
    }
    ASSERT_TRUE(finishBatch());
    UIMessageBox* box = errorBox();
    ASSERT_NE(box, nullptr);
    // Forgets the Java calls made while the batch ran, so the loop below sees just what the button
    // or Back caused.
    m_java->clearCalls();
    if (c.back)
        backKey();
    else
        tapButton(box, c.button);
    EXPECT_TRUE(engine::Director::getInstance()->isPurgeRequested());
    bool downloaded = false;
    // The method name is compared first, so args.at(0) is reached for the download call alone and
    // cannot throw for a call without arguments.
    for (const auto& call : m_java->calls())
        downloaded = downloaded || (call.method == JniUtils::ACTIVITY_DOWNLOAD_NEW_APK_METHOD_NAME &&
                                    call.args.at(0).asString() == "https://apk.test/new");
    EXPECT_EQ(downloaded, expired);
    // A static that outlives the test; left filled, it would carry this address into the next
    // case.
    GameConstants::s_newApkUrl.clear();
}

// Index 0 ends the game in the maintenance, session and package boxes, while in the general box
// the button that ends it is index 1.
INSTANTIATE_TEST_SUITE_P(
    Boxes, EndingBoxTest,
    ::testing::Values(EndingCase{"MaintenanceBack", 503, true, 0}, EndingCase{"MaintenanceOk", 503, false, 0},
                      EndingCase{"SessionOk", 406, false, 0}, EndingCase{"OtherErrorExit", 12, false, 1},
                      EndingCase{"PackageRefresh", 407, false, 0}, EndingCase{"PackageBack", 407, true, 0}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return info.param.what; });

// What a reply sets for the whole process is published by the per-frame step, not by the worker.
TEST_F(NetworkUpdaterTest, TheServerClockIsPublishedOnTheRenderingThread) {
    // The clock is a process-wide static that earlier tests may have set, so the test compares
    // with its present value and not with zero.
    const int64_t before = TimeUtils::s_serverTimeNow;
    m_peer.replyResults(
        Json::array({{{"cmd", "getWeeklyRank"},
                      {"errno", 0},
                      {"data", {{{"owner", "w"}, {"time_now", 4242}, {"time_next", 9999}}}}}}));
    ASSERT_TRUE(sender()->sendCommands(1, sender()->getGetWeeklyRankCmd()));
    // The worker has finished and parsed the reply at this point, but no frame has dispatched it,
    // so the static must still hold the old value.
    ASSERT_TRUE(waitUntilDone());
    EXPECT_EQ(TimeUtils::s_serverTimeNow, before);
    frame();
    EXPECT_EQ(TimeUtils::s_serverTimeNow, 4242);
    EXPECT_EQ(TimeUtils::s_nextCalcRankTime, 9999);
    // The difference is device time minus server time, here getDeviceTime() - 4242. The device
    // clock may move on between the frame and this check, hence the tolerance of 5.
    EXPECT_NEAR(static_cast<double>(TimeUtils::s_phoneServerTimeDiff),
                double(TimeUtils::getDeviceTime() - 4242), 5.0);
}

}  // namespace
