// The command sender against the local game server: the envelope, the one-batch rule, the
// endpoints, the transfer's edge cases and the network log.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <string>

#include "NetTest.h"
#include "engine/base/Log.h"
#include "frame/Settings.h"
#include "frame/widgets/WaitingPane.h"
#include "net/CmdSender.h"
#include "net/ErrorNO.h"
#include "net/NetworkUpdater.h"
#include "net/RespHandler.h"
#include "net/boxes/ConnectionErrorMsgBox.h"
#include "net/platform/JniUtils.h"

using testing_support::GameServerPeer;

namespace {

// One sender serves the whole process, so what a batch leaves behind, such as the endpoint in use
// or a failed batch, is still there for the next one until it is cleared.
CmdSender* sender() {
    return CmdSender::getInstance();
}

class CmdSenderTest : public NetTest {};

TEST_F(CmdSenderTest, EnvelopeMembersInOrderWithAFreshKeyOnEverySend) {
    m_prefs["prefs_user_id"] = "u-42";
    const engine::RefPtr<Probe> probe = Probe::make();
    for (int round = 0; round < 2; ++round) {
        // Made anew in each round, because the sender takes over the commands it is given and
        // deletes them when their batch is over.
        GetNewsCmd* news = sender()->getGetNewsCmd();
        BuyAmmoCmd* ammo = sender()->getBuyAmmoCmd(3);
        news->setCallBackParams(probe.get(), cmd_selector(Probe::onCmd));
        ammo->setCallBackParams(probe.get(), cmd_selector(Probe::onCmd));
        // The count covers the null as well: three arguments are passed, the null is skipped, and
        // two commands go out in the order given.
        ASSERT_TRUE(sender()->sendCommands(3, news, nullptr, ammo));
        ASSERT_TRUE(finishBatch());
    }
    const auto envelopes = m_peer.envelopes();
    ASSERT_EQ(envelopes.size(), 2u);
    for (const auto& envelope : envelopes) {
        std::vector<std::string> keys;
        for (auto it = envelope.begin(); it != envelope.end(); ++it)
            keys.push_back(it.key());
        EXPECT_EQ(keys, (std::vector<std::string>{"app version", "sessionid", "userid", "key", "cmds"}));
        EXPECT_EQ(envelope["app version"], "17");
        EXPECT_EQ(envelope["sessionid"], "");
        EXPECT_EQ(envelope["userid"], "u-42");
        EXPECT_EQ(envelope["cmds"].dump(), R"([{"cmd":"getNews"},{"cmd":"buyAmmo","gun_type":3}])");
    }
    // Both rounds send the same commands, so the key is what tells the two requests apart.
    EXPECT_NE(envelopes[0]["key"], envelopes[1]["key"]);
    // The callbacks run in the order of the commands within a batch.
    EXPECT_EQ(probe->log,
              (std::vector<std::string>{"cmd:getNews", "cmd:buyAmmo", "cmd:getNews", "cmd:buyAmmo"}));

    const auto seen = m_peer.requests();
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].contentType, "application/json");
    EXPECT_FALSE(seen[0].acceptEncoding.empty());  // compressed replies are welcome
}

// The null is dropped but the batch is not: one request still goes out, with an empty "cmds" list.
TEST_F(CmdSenderTest, ABatchOfOnlyNullCommandsSendsAnEmptyList) {
    ASSERT_TRUE(sender()->sendCommands(1, nullptr));
    ASSERT_TRUE(finishBatch());
    ASSERT_EQ(m_peer.envelopes().size(), 1u);
    EXPECT_EQ(m_peer.envelopes()[0]["cmds"], Json::array());
}

// A batch offered while another is in flight, or done but not yet dispatched, is refused: it is
// not sent, its callbacks never run, and its commands are deleted rather than left to leak.
TEST_F(CmdSenderTest, RefusesABatchWhileOneIsInFlightOrWaitsForDispatch) {
    const engine::RefPtr<Probe> probe = Probe::make();
    // In the first round the second batch is offered while the transfer is still running. In the
    // second round the transfer has ended, but no frame has yet handed out its results.
    for (const bool inFlight : {true, false}) {
        SCOPED_TRACE(inFlight ? "in flight" : "waiting for dispatch");
        m_peer.reply([] {
            GameServerPeer::Reply slow =
                GameServerPeer::resultsReply(Json::array({{{"cmd", "getNews"}, {"errno", 0}}}));
            // Long enough for the first batch to be still in flight when the second one is
            // offered.
            slow.delayMs = 300;
            return slow;
        }());
        // The peer keeps its requests over both rounds, so the check below counts from here.
        const std::size_t before = m_peer.requests().size();
        GetNewsCmd* first = sender()->getGetNewsCmd();
        first->setCallBackParams(probe.get(), cmd_selector(Probe::onCmd));
        ASSERT_TRUE(sender()->sendCommands(1, first));
        if (!inFlight) {
            ASSERT_TRUE(waitUntilDone());
        }

        int deleted = 0;
        auto* second = new Counted<PingCmd>(&deleted);
        second->setCallBackParams(probe.get(), cmd_selector(Probe::onCmd));
        EXPECT_FALSE(sender()->sendCommands(1, second));
        // Already deleted when sendCommands returns, so after a refusal the caller must not touch
        // its command again.
        EXPECT_EQ(deleted, 1);

        ASSERT_TRUE(finishBatch());
        // Extra frames give a batch that was queued instead of refused the time to reach the peer
        // before the requests are counted.
        frames(3);
        EXPECT_EQ(m_peer.requests().size(), before + 1);
        // Both commands report to the same probe, so a callback of the refused ping would show up
        // in this log.
        EXPECT_EQ(probe->log.back(), "cmd:getNews");
        probe->log.clear();
    }
}

// After one transfer fails, every later batch goes to the IP endpoint, even once the online one
// answers again.
TEST_F(CmdSenderTest, SwitchesToTheIpEndpointForGoodAfterATransportFailure) {
    GameServerPeer online;
    online.start();
    // The first address is the online endpoint, the second the IP endpoint. Nothing answers at the
    // first, so this batch fails and causes the switch.
    useSettings(closedUrl(), m_peer.url());
    ASSERT_TRUE(sender()->sendCommands(1, sender()->getGetNewsCmd()));
    ASSERT_TRUE(finishBatch());
    EXPECT_EQ(RespHandler::getInstance()->getLastErrorNO(), ERRNO_CONNECTION_FAILED);
    EXPECT_NE(dynamic_cast<ConnectionErrorMsgBox*>(errorBox()), nullptr);
    // A failed batch is held after its box appears. It is given up here so that the sender can
    // take a new one.
    sender()->abandonFailedBatch();

    // The online address now works, yet it must get no request. Two batches are sent to show that
    // the switch lasts beyond the first one after the failure.
    useSettings(online.url(), m_peer.url());
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(sender()->sendCommands(1, sender()->getGetNewsCmd()));
        ASSERT_TRUE(finishBatch());
    }
    EXPECT_EQ(online.requests().size(), 0u);
    EXPECT_EQ(m_peer.requests().size(), 2u);
}

TEST_F(CmdSenderTest, DecodesAGzipReply) {
    GameServerPeer::Reply reply = GameServerPeer::resultsReply(
        Json::array({{{"cmd", "getNews"}, {"errno", 0}, {"version", 9}, {"url", "http://news/9"}}}));
    reply.gzip = true;
    m_peer.reply(reply);
    const engine::RefPtr<Probe> probe = Probe::make();
    int version = 0;
    std::string url;
    // The output is copied out inside the callback, because the command is deleted with its batch
    // and can't be read after finishBatch.
    probe->onRead = [&](Cmd* cmd) {
        version = static_cast<GetNewsCmd*>(cmd)->getOutput()->version;
        url = static_cast<GetNewsCmd*>(cmd)->getOutput()->url;
    };
    GetNewsCmd* news = sender()->getGetNewsCmd();
    news->setCallBackParams(probe.get(), cmd_selector(Probe::onCmd));
    ASSERT_TRUE(sender()->sendCommands(1, news));
    ASSERT_TRUE(finishBatch());
    EXPECT_EQ(version, 9);
    EXPECT_EQ(url, "http://news/9");
}

// Replies that are no answer: each ends the batch with the connection error for every command,
// so the player gets the connection box and no callback runs.
TEST_F(CmdSenderTest, AReplyThatIsNoAnswerFailsTheWholeBatch) {
    struct Case {
        const char* what;
        GameServerPeer::Reply reply;
    };
    GameServerPeer::Reply redirect;
    // The request count below tells whether the redirect was followed: a second request would make
    // it before + 2.
    redirect.status = 302;
    redirect.location = GameServerPeer::ELSEWHERE;
    GameServerPeer::Reply notJson;
    notJson.body = "<html>busy</html>";
    // The body alone would pass as a good answer, so this case fails on its status only.
    GameServerPeer::Reply serverError =
        GameServerPeer::resultsReply(Json::array({{{"cmd", "getNews"}, {"errno", 0}}}));
    serverError.status = 500;
    GameServerPeer::Reply noResults;
    // The member is called "result", not "results", so there is no list of answers to find.
    noResults.body = R"({"result":[]})";
    GameServerPeer::Reply resultsNotArray;
    resultsNotArray.body = R"({"results":{"cmd":"getNews"}})";
    GameServerPeer::Reply array;
    // The entry is a good one, but it stands at the top level instead of inside an object's
    // "results".
    array.body = R"([{"cmd":"getNews","errno":0}])";
    GameServerPeer::Reply slow =
        GameServerPeer::resultsReply(Json::array({{{"cmd", "getNews"}, {"errno", 0}}}));
    // Three times the 500 ms time-out set in the loop, so the sender gives up well before this
    // reply arrives.
    slow.delayMs = 1500;
    const Case cases[] = {{"302, not followed", redirect},
                          {"not JSON", notJson},
                          {"HTTP 500 with a valid body", serverError},
                          {"no results", noResults},
                          {"results not an array", resultsNotArray},
                          {"a JSON array", array},
                          {"slower than the time-out", slow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both endpoints are the same peer. The first failure moves the sender to the IP endpoint,
        // and the later cases still have to reach the peer that holds their reply.
        useSettings(m_peer.url(), m_peer.url(), R"({"game_server_timeout_ms": 500})");
        const std::size_t before = m_peer.requests().size();
        m_peer.reply(c.reply);
        const engine::RefPtr<Probe> probe = Probe::make();
        GetNewsCmd* news = sender()->getGetNewsCmd();
        news->setCallBackParams(probe.get(), cmd_selector(Probe::onCmd));
        ASSERT_TRUE(sender()->sendCommands(1, news));
        ASSERT_TRUE(finishBatch());
        EXPECT_EQ(RespHandler::getInstance()->getLastErrorNO(), ERRNO_CONNECTION_FAILED);
        EXPECT_TRUE(probe->log.empty());
        EXPECT_NE(dynamic_cast<ConnectionErrorMsgBox*>(errorBox()), nullptr);
        EXPECT_EQ(m_peer.requests().size(), before + 1);  // nothing followed the redirect
        // The failed batch keeps its envelope, which is read on the next line, so the test stops
        // here if there is none.
        ASSERT_TRUE(sender()->hasFailedBatch());
        EXPECT_EQ(sender()->getEnvelope()["cmds"][0]["cmd"], "getNews");
        // Box and batch are both cleared, so that the next case can't pass on the box of this one
        // and the sender is free again.
        errorBox()->removeFromParentAndCleanup(true);
        sender()->abandonFailedBatch();
    }
}

TEST_F(CmdSenderTest, WithoutNetworkNothingIsSentAndTheConnectionBoxFollows) {
    m_hasNetwork = false;
    // The batch counts as accepted even without a network. The waiting pane is up at once, and the
    // error follows on the next frame, which also takes the pane away.
    ASSERT_TRUE(sender()->sendCommands(1, sender()->getGetNewsCmd()));
    EXPECT_NE(NetworkUpdater::getInstance()->getWaitingPane(), nullptr);
    frame();
    EXPECT_EQ(RespHandler::getInstance()->getLastErrorNO(), ERRNO_NO_NETWORK);
    EXPECT_NE(dynamic_cast<ConnectionErrorMsgBox*>(errorBox()), nullptr);
    EXPECT_EQ(NetworkUpdater::getInstance()->getWaitingPane(), nullptr);
    EXPECT_EQ(m_peer.requests().size(), 0u);
}

// The last error number starts afresh with each batch: an empty batch whose reply parses nothing
// leaves 0, not the failure of the batch before.
TEST_F(CmdSenderTest, TheErrorNumberStartsAfreshWithEachBatch) {
    // Both endpoints are closed, so the first batch is certain to leave an error number behind.
    useSettings(closedUrl(), closedUrl());
    ASSERT_TRUE(sender()->sendCommands(1, sender()->getGetNewsCmd()));
    ASSERT_TRUE(finishBatch());
    ASSERT_EQ(RespHandler::getInstance()->getLastErrorNO(), ERRNO_CONNECTION_FAILED);
    errorBox()->removeFromParentAndCleanup(true);
    sender()->abandonFailedBatch();

    useSettings(m_peer.url(), m_peer.url());
    sender()->reset();  // back on the online endpoint
    m_peer.replyResults(Json::array());
    // With no command and no result, nothing in this batch sets the error number. The 0 checked
    // below can come only from the reset at its start.
    ASSERT_TRUE(sender()->sendCommands(1, nullptr));
    ASSERT_TRUE(finishBatch());
    EXPECT_EQ(RespHandler::getInstance()->getLastErrorNO(), ERRNO_OK);
    EXPECT_EQ(errorBox(), nullptr);
}

// A screen may close while its batch is in flight: the batch keeps the callback target alive.
TEST_F(CmdSenderTest, KeepsTheCallbackTargetAliveForItsBatch) {
    auto* probe = new Probe();  // one reference: the screen's
    // Kept outside the probe, which may be gone once the batch has let go of it. Its own log can't
    // be read at the end of this test.
    bool ran = false;
    probe->onRead = [&](Cmd*) { ran = true; };
    GetNewsCmd* news = sender()->getGetNewsCmd();
    news->setCallBackParams(probe, cmd_selector(Probe::onCmd));
    ASSERT_TRUE(sender()->sendCommands(1, news));
    // From here on the test holds no reference and must not use the pointer again. If the batch
    // did not hold one either, the callback would run on a deleted object.
    probe->release();  // the screen is gone; only the batch holds it now
    ASSERT_TRUE(finishBatch());
    EXPECT_TRUE(ran);
}

TEST_F(CmdSenderTest, TheReachabilityTestAnswersWithoutABox) {
    const engine::RefPtr<Probe> probe = Probe::make();
    // The cast turns a pointer to a Probe method into the sender's general handler type. That is
    // valid because the target passed with it really is a Probe.
    sender()->isServerAccessible(probe.get(), static_cast<CmdSender::SEL_PingHandler>(&Probe::onPing));
    ASSERT_TRUE(finishBatch());
    // Nothing has to be abandoned between the two tests: a failed one is answered through its
    // handler with false, and shows neither a box nor a waiting pane.
    useSettings(closedUrl(), closedUrl());
    sender()->isServerAccessible(probe.get(), static_cast<CmdSender::SEL_PingHandler>(&Probe::onPing));
    ASSERT_TRUE(finishBatch());
    EXPECT_EQ(probe->log, (std::vector<std::string>{"ping:true", "ping:false"}));
    EXPECT_EQ(errorBox(), nullptr);
    EXPECT_EQ(NetworkUpdater::getInstance()->getWaitingPane(), nullptr);
}

// A reachability test refused because a batch is in flight still gets its answer, on the next
// frame: "not reachable".
TEST_F(CmdSenderTest, ARefusedReachabilityTestAnswersFalseOnTheNextFrame) {
    GameServerPeer::Reply slow =
        GameServerPeer::resultsReply(Json::array({{{"cmd", "getNews"}, {"errno", 0}}}));
    // Keeps the first batch in flight, so that the test that follows is refused.
    slow.delayMs = 300;
    m_peer.reply(slow);
    ASSERT_TRUE(sender()->sendCommands(1, sender()->getGetNewsCmd()));
    const engine::RefPtr<Probe> probe = Probe::make();
    sender()->isServerAccessible(probe.get(), static_cast<CmdSender::SEL_PingHandler>(&Probe::onPing));
    // The answer is not given from inside the call, so a caller can finish its own work before the
    // handler runs.
    EXPECT_TRUE(probe->log.empty());
    frame();
    EXPECT_EQ(probe->log, std::vector<std::string>{"ping:false"});
    ASSERT_TRUE(finishBatch());
    // Still one entry: the end of the other batch does not answer the refused test a second time.
    EXPECT_EQ(probe->log, std::vector<std::string>{"ping:false"});
}

// The log is off unless a setting turns it on; when on, no account key, request key or session id
// reaches it.
TEST_F(CmdSenderTest, TheNetworkLogNeverShowsSecrets) {
    std::vector<std::string> lines;
    // Guards the lines against a log call from another thread while the test reads or clears them.
    std::mutex linesMutex;
    engine::setLogSink([&](const char*, const std::string& line) {
        std::lock_guard<std::mutex> lock(linesMutex);
        lines.push_back(line);
    });
    // The stored key and the key in the server's reply differ, so a failure shows which of the two
    // reached the log.
    m_prefs["prefs_user_key"] = "ACCOUNT-KEY-1";
    m_peer.replyResults(Json::array(
        {{{"cmd", "register"}, {"errno", 0}, {"Player ID", "p9"}, {"Password", "ACCOUNT-KEY-2"}}}));
    ASSERT_TRUE(sender()->sendCommands(1, sender()->getRegisterCmd()));
    ASSERT_TRUE(finishBatch());
    {
        // The block ends the lock before the next batch is sent. The sink takes the same mutex, so
        // holding it longer would block the first line logged.
        std::lock_guard<std::mutex> lock(linesMutex);
        EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("Request Command") != std::string::npos ||
                   l.find("server response") != std::string::npos;
        }));
        lines.clear();
    }

    useSettings(m_peer.url(), m_peer.url(), R"({"network_log": true})");
    m_peer.replyResults(Json::array({{{"cmd", "login"}, {"errno", 0}, {"sessionid", "SESSION-3"}}}));
    // Login comes first so that a session id exists. The register batch after it then carries
    // SESSION-3 in its envelope and gives the log a chance to show it.
    ASSERT_TRUE(sender()->sendCommands(1, sender()->getLoginCmd()));
    ASSERT_TRUE(finishBatch());
    EXPECT_EQ(sender()->getSessionID(), "SESSION-3");
    m_peer.replyResults(Json::array(
        {{{"cmd", "register"}, {"errno", 0}, {"Player ID", "p9"}, {"Password", "ACCOUNT-KEY-2"}}}));
    ASSERT_TRUE(sender()->sendCommands(1, sender()->getRegisterCmd()));
    ASSERT_TRUE(finishBatch());
    // The sink refers to local variables, so it has to be removed before they go. It also means
    // that the lines can be read below without the lock.
    engine::setLogSink(nullptr);

    ASSERT_EQ(m_peer.envelopes().size(), 3u);
    // The request key is new for each send, so it has to be taken from the envelope that arrived:
    // index 2 is the second register batch.
    const std::string guid = m_peer.envelopes()[2]["key"];
    EXPECT_EQ(m_peer.envelopes()[2]["sessionid"], "SESSION-3");
    // These two show that requests and replies really were logged. Without them an empty log would
    // pass the search for secrets.
    bool sawRequest = false;
    bool sawReply = false;
    for (const std::string& line : lines) {
        sawRequest = sawRequest || line.find("m_commandNode:") != std::string::npos;
        sawReply = sawReply || line.find("server response:") != std::string::npos;
        for (const std::string& secret :
             {std::string("ACCOUNT-KEY-1"), std::string("ACCOUNT-KEY-2"), std::string("SESSION-3"), guid})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    EXPECT_TRUE(sawRequest);
    EXPECT_TRUE(sawReply);
}

// A typed text with a byte that is not UTF-8 still goes out: the byte travels as U+FFFD.
TEST_F(CmdSenderTest, ATextThatIsNotUtf8IsSentWithTheReplacementCharacter) {
    const engine::RefPtr<Probe> probe = Probe::make();
    // The literal is split because a hex escape takes in all hex digits that follow: "\xff42"
    // would be one escape, not a byte and "42". The code is not sent as base64, so the bad byte
    // gets as far as the JSON text.
    GetCDkeyRewardCmd* gift = sender()->getGetCDkeyRewardCmd(
        "GIFT\xff"
        "42");
    gift->setCallBackParams(probe.get(), cmd_selector(Probe::onCmd));
    ASSERT_TRUE(sender()->sendCommands(1, gift));
    ASSERT_TRUE(finishBatch());
    ASSERT_EQ(m_peer.envelopes().size(), 1u);
    // U+FFFD is the three bytes EF BF BD in UTF-8, so the one bad byte grows to three and the text
    // around it stays as it was.
    EXPECT_EQ(m_peer.envelopes()[0]["cmds"][0]["cdkey"],
              "GIFT\xef\xbf\xbd"
              "42");
    EXPECT_EQ(probe->log, std::vector<std::string>{"cmd:getCDkeyReward"});
}

// Whatever goes wrong while the envelope is made ends that batch as a transport failure, and
// the sender takes the next batch once the box is closed.
TEST_F(CmdSenderTest, AFailureWhileTheEnvelopeIsMadeEndsTheBatchAsATransportFailure) {
    // The request key is fetched from Java while the envelope is made, so an exception here
    // strikes before anything is sent.
    m_java->answer(
        JniUtils::ACTIVITY_CLASS_NAME, JniUtils::ACTIVITY_GET_NEW_GUID_METHOD_NAME, "()Ljava/lang/String;",
        [](const platform::JavaArgs&) -> platform::JavaValue { throw std::runtime_error("no key"); });
    const engine::RefPtr<Probe> probe = Probe::make();
    int deleted = 0;
    auto* news = new Counted<GetNewsCmd>(&deleted);
    news->setCallBackParams(probe.get(), cmd_selector(Probe::onCmd));
    EXPECT_NO_THROW(sender()->sendCommands(1, news));
    // One frame is enough, since there is no transfer to wait for.
    frame();
    EXPECT_EQ(m_peer.requests().size(), 0u);
    EXPECT_EQ(RespHandler::getInstance()->getLastErrorNO(), ERRNO_CONNECTION_FAILED);
    auto* box = dynamic_cast<ConnectionErrorMsgBox*>(errorBox());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(probe->log.empty());
    // Cancelling the box gives up the failed batch. The command has then been deleted exactly
    // once, and the sender is free.
    box->cancelCallback(nullptr);
    EXPECT_EQ(deleted, 1);

    // Takes the place of the answer that throws, so the next batch gets its key without a reset of
    // the sender.
    m_java->answer(JniUtils::ACTIVITY_CLASS_NAME, JniUtils::ACTIVITY_GET_NEW_GUID_METHOD_NAME,
                   "()Ljava/lang/String;", platform::JavaValue("guid-ok"));
    GetNewsCmd* next = sender()->getGetNewsCmd();
    next->setCallBackParams(probe.get(), cmd_selector(Probe::onCmd));
    ASSERT_TRUE(sender()->sendCommands(1, next));
    ASSERT_TRUE(finishBatch());
    EXPECT_EQ(probe->log, std::vector<std::string>{"cmd:getNews"});
}

// Commands given beyond the count are not sent, and not leaked either.
TEST_F(CmdSenderTest, CommandsBeyondTheCountAreReleased) {
    // Both commands share this counter. It is 1 once sendCommands returns, for the extra one, and
    // 2 when the batch is over and the sent one has gone too.
    int deleted = 0;
    auto* sent = new Counted<GetNewsCmd>(&deleted);
    auto* extra = new Counted<PingCmd>(&deleted);
    ASSERT_TRUE(sender()->sendCommands(1, sent, extra));
    EXPECT_EQ(deleted, 1);
    ASSERT_TRUE(finishBatch());
    EXPECT_EQ(deleted, 2);
    ASSERT_EQ(m_peer.envelopes().size(), 1u);
    EXPECT_EQ(m_peer.envelopes()[0]["cmds"].dump(), R"([{"cmd":"getNews"}])");
}

// A reply nested 20,000 levels deep is refused while it is read, with the network log on too.
TEST_F(CmdSenderTest, AReplyNestedTooDeepIsRefusedBeforeItIsLogged) {
    std::vector<std::string> lines;
    std::mutex linesMutex;
    engine::setLogSink([&](const char*, const std::string& line) {
        std::lock_guard<std::mutex> lock(linesMutex);
        lines.push_back(line);
    });
    useSettings(m_peer.url(), m_peer.url(), R"({"network_log": true})");
    GameServerPeer::Reply deep;
    // The brackets are balanced, so the text is well-formed JSON and its depth is the one thing
    // that can get it refused.
    deep.body = R"({"results":[{"cmd":"getNews","errno":0,"x":)" + std::string(20000, '[') +
                std::string(20000, ']') + "}]}";
    m_peer.reply(deep);
    const engine::RefPtr<Probe> probe = Probe::make();
    GetNewsCmd* news = sender()->getGetNewsCmd();
    news->setCallBackParams(probe.get(), cmd_selector(Probe::onCmd));
    ASSERT_TRUE(sender()->sendCommands(1, news));
    ASSERT_TRUE(finishBatch());
    engine::setLogSink(nullptr);
    EXPECT_TRUE(probe->log.empty());
    EXPECT_EQ(RespHandler::getInstance()->getLastErrorNO(), ERRNO_CONNECTION_FAILED);
    EXPECT_NE(dynamic_cast<ConnectionErrorMsgBox*>(errorBox()), nullptr);
    // Three opening brackets in a row occur in the nested part of the body, so finding none shows
    // that it was not logged. The message is cut to 80 characters because a failing line could be
    // 40,000 long.
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("[[["), std::string::npos) << line.substr(0, 80);
}

// An https endpoint is spoken to in TLS only: the peer speaks plain HTTP, so it must never see
// an envelope.
TEST_F(CmdSenderTest, AnHttpsEndpointIsNotSpokenToInPlainHttp) {
    // Points at the plain HTTP peer's own port, for both endpoints. The connection finds a
    // listener but the TLS handshake can't succeed, and a switch to the other endpoint doesn't
    // lead to plain HTTP either.
    const std::string https = "https://127.0.0.1:" + std::to_string(m_peer.port()) + GameServerPeer::PATH;
    useSettings(https, https);
    ASSERT_TRUE(sender()->sendCommands(1, sender()->getGetNewsCmd()));
    ASSERT_TRUE(finishBatch());
    EXPECT_EQ(RespHandler::getInstance()->getLastErrorNO(), ERRNO_CONNECTION_FAILED);
    EXPECT_EQ(m_peer.envelopes().size(), 0u);
}

}  // namespace
