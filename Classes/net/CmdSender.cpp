/*
 * Sends one batch of commands at a time to the game server. `send` claims the single slot by
 * moving the state from IDLE to IN_FLIGHT, builds the JSON request and starts a worker, which
 * posts it, fills the commands' records and stores DONE. `takeCompletedBatch` then hands the batch
 * out and frees the slot. The batch is shared without a lock, so the state decides which side may
 * touch it. Failures before the transfer also end in DONE and are collected the same way.
 */
#include "net/CmdSender.h"

#include <chrono>
#include <exception>
#include <system_error>

#include "data/Player.h"
#include "engine/base/Log.h"
#include "frame/Settings.h"
#include "net/ErrorNO.h"
#include "net/JsonText.h"
#include "net/NetworkLog.h"
#include "net/NetworkUpdater.h"
#include "net/RespHandler.h"
#include "net/platform/JniUtils.h"

namespace {
constexpr const char* TAG = "CmdSender";
constexpr const char* DEFAULT_ONLINE_URL = "http://127.0.0.1:48082/zombies/index.php";
constexpr const char* DEFAULT_TEST_URL = "http://127.0.0.1:10080/zombies/index.php";

// A setting of 0 or less counts as unset, so it never reaches the transfer as a time-out.
long timeoutSetting(const char* key, int fallback) {
    const int value = Settings::getInstance()->getInt(key, fallback);
    return value > 0 ? value : fallback;
}

std::size_t replyLimit() {
    const int value =
        Settings::getInstance()->getInt(Settings::REPLY_LIMIT_BYTES, Settings::DEFAULT_REPLY_LIMIT_BYTES);
    // The sign is tested before the cast: -1 would otherwise become the largest size_t and lift
    // the cap.
    return static_cast<std::size_t>(value > 0 ? value : Settings::DEFAULT_REPLY_LIMIT_BYTES);
}

// At process exit, a worker in flight is stopped and waited for before the objects it uses go.
struct ExitGuard {
    CmdSender* sender;
    ~ExitGuard() { sender->shutdown(); }
};
}  // namespace

CmdSender* CmdSender::getInstance() {
    // Made first, so they are destroyed after the guard has stopped the worker.
    static RespHandler* s_handler = RespHandler::getInstance();
    static Settings* s_settings = Settings::getInstance();
    // Held by a plain pointer, whose end destroys nothing, so the guard has to stop the worker at
    // exit.
    static CmdSender* s_instance = new CmdSender();
    static ExitGuard s_guard{s_instance};
    (void)s_handler;
    (void)s_settings;
    return s_instance;
}

CmdSender::CmdSender() = default;

CmdSender::~CmdSender() {
    shutdown();
}

std::string CmdSender::onlineServerUrl() {
    return Settings::getInstance()->getString(Settings::GAME_SERVER_URL, DEFAULT_ONLINE_URL);
}

std::string CmdSender::ipServerUrl() {
    return Settings::getInstance()->getString(Settings::GAME_SERVER_IP_URL, DEFAULT_ONLINE_URL);
}

std::string CmdSender::testServerUrl() {
    return Settings::getInstance()->getString(Settings::GAME_SERVER_TEST_URL, DEFAULT_TEST_URL);
}

std::string CmdSender::getUsedServerUrl() const {
    // Chosen anew for each send, so a retry follows a switch of endpoint made since the first
    // attempt.
    return m_onIpEndpoint ? ipServerUrl() : onlineServerUrl();
}

bool CmdSender::sendCommands(std::vector<Cmd*>& list) {
    std::vector<Cmd*> commands;
    // Null entries are dropped here, yet the length logged below still counts them.
    for (Cmd* cmd : list)
        if (cmd) commands.push_back(cmd);
    engine::log(TAG, "length:%d", static_cast<int>(list.size()));
    return send(std::make_unique<CmdBatch>(std::move(commands)));
}

bool CmdSender::send(std::unique_ptr<CmdBatch> batch) {
    // The retry of a failed batch takes it out first; any other batch would leave that box about
    // a batch that can no longer be sent.
    if (m_failedBatch) {
        engine::log(TAG, "a batch of %d commands was refused: a failed batch waits for its retry or cancel",
                    static_cast<int>(batch->commands().size()));
        return false;
    }
    State idle = State::IDLE;
    // Succeeds only from IDLE. DONE is refused as well, because m_batch still holds a batch that
    // nobody has collected.
    if (!m_state.compare_exchange_strong(idle, State::IN_FLIGHT, std::memory_order_acq_rel)) {
        engine::log(TAG, "a batch of %d commands was refused: another batch has not been dispatched yet",
                    static_cast<int>(batch->commands().size()));
        return false;  // the batch and its commands go here
    }
    // The previous worker ended before its batch was taken; this only reclaims the thread.
    if (m_worker.joinable()) m_worker.join();

    RespHandler* handler = RespHandler::getInstance();
    handler->beginBatch();
    m_batch = std::move(batch);
    try {
        for (Cmd* cmd : m_batch->commands())
            cmd->resetOutput();
        buildEnvelope(*m_batch);
        GameServerExchange::Request& request = m_batch->request;
        request.url = getUsedServerUrl();
        request.body = jsonText(m_envelope);
        request.connectTimeoutMs =
            timeoutSetting(Settings::GAME_SERVER_CONNECT_TIMEOUT_MS, DEFAULT_CONNECT_TIMEOUT_MS);
        request.timeoutMs = timeoutSetting(Settings::GAME_SERVER_TIMEOUT_MS, DEFAULT_TIMEOUT_MS);
        request.maxReplyBytes = replyLimit();
        NetworkUpdater::getInstance()->createWaitingPane();
        NetworkLog::logRequest(m_envelope);
    } catch (const std::exception& error) {
        // Nothing was sent; the batch ends like a failed transfer, so its box offers retry or cancel.
        engine::log(TAG, "the request of a batch of %d commands could not be made: %s",
                    static_cast<int>(m_batch->commands().size()), error.what());
        m_batch->failAll(ERRNO_CONNECTION_FAILED, "the request could not be made");
        handler->setLastErrorNO(ERRNO_CONNECTION_FAILED);
        // Without this store the state would stay IN_FLIGHT and every later send would be refused.
        m_state.store(State::DONE, std::memory_order_release);
        // True means the batch was accepted, not that it was sent; the caller learns of the
        // failure from the collected batch.
        return true;
    }

    // This path starts no thread, so `takeCompletedBatch` finds nothing to join and returns the
    // failed batch directly.
    if (!JniUtils::hasNetwork()) {
        m_batch->failAll(ERRNO_NO_NETWORK, "no network");
        handler->setLastErrorNO(ERRNO_NO_NETWORK);
        m_state.store(State::DONE, std::memory_order_release);
        return true;
    }
    try {
        // The worker gets a bare pointer while m_batch keeps ownership. That holds because both
        // `takeCompletedBatch` and `reset` join the worker before they move or destroy the batch.
        m_worker = std::thread(&CmdSender::threadFunc, this, m_batch.get());
    } catch (const std::system_error& error) {
        engine::log(TAG, "no worker thread for the batch: %s", error.what());
        m_batch->failAll(ERRNO_CONNECTION_FAILED, "no worker thread");
        handler->setLastErrorNO(ERRNO_CONNECTION_FAILED);
        m_state.store(State::DONE, std::memory_order_release);
    }
    return true;
}

void CmdSender::buildEnvelope(const CmdBatch& batch) {
    // Rebuilt from an empty object on every send, so a retry carries the current session and
    // player ids and a newly requested key.
    m_envelope = JsonNode::object();
    m_envelope["app version"] = JniUtils::getAppVersionCode();
    m_envelope["sessionid"] = m_sessionID;
    m_envelope["userid"] = Player::getPlayerID();
    m_envelope["key"] = JniUtils::getNewGUID();
    JsonNode cmds = JsonNode::array();
    for (const Cmd* cmd : batch.commands())
        cmds.push_back(cmd->getInput());
    m_envelope["cmds"] = std::move(cmds);
}

void CmdSender::threadFunc(CmdBatch* batch) {
    RespHandler* handler = RespHandler::getInstance();
    const GameServerExchange::Result result = GameServerExchange::post(batch->request, m_cancelling);
    // Tested before `transferred`, so an oversized reply can never reach the branch that asks for
    // the IP endpoint.
    if (result.tooLarge) {
        // The server did answer, so its endpoint stays; the batch has no reply it could use.
        engine::log(TAG, "the game server's reply passed the limit of %zu bytes; the transfer was stopped",
                    batch->request.maxReplyBytes);
        batch->failAll(ERRNO_CONNECTION_FAILED, result.error);
        handler->setLastErrorNO(ERRNO_CONNECTION_FAILED);
    } else if (!result.transferred) {
        engine::log(TAG, "the game server could not be reached (%s); the IP endpoint is used from now on",
                    result.error.c_str());
        // Only noted here: the worker does not write m_onIpEndpoint itself, and the note leaves
        // with the batch's effects below.
        handler->effects().switchToIpEndpoint = true;
        batch->failAll(ERRNO_CONNECTION_FAILED, result.error);
        handler->setLastErrorNO(ERRNO_CONNECTION_FAILED);
    } else if (result.status < 200 || result.status > 299) {
        // An error status such as 500 fails the batch but asks for no switch, since the endpoint
        // did answer.
        engine::log(TAG, "the game server answered with HTTP status %ld", result.status);
        batch->failAll(ERRNO_CONNECTION_FAILED, "HTTP status " + std::to_string(result.status));
        handler->setLastErrorNO(ERRNO_CONNECTION_FAILED);
    } else {
        NetworkLog::logReply(result.body);
        if (!handler->handleResponse(result.body, batch->commands())) {
            engine::log(TAG, "the game server's reply is not a JSON object with results");
            batch->failAll(ERRNO_CONNECTION_FAILED, "not a reply");
            handler->setLastErrorNO(ERRNO_CONNECTION_FAILED);
        }
    }
    // Copied before DONE is stored: the release makes the effects and the filled records visible
    // to the acquire in `takeCompletedBatch`.
    batch->effects = handler->effects();
    m_state.store(State::DONE, std::memory_order_release);
}

std::unique_ptr<CmdBatch> CmdSender::takeCompletedBatch() {
    // Null both when idle and while the worker is busy, so polling does not wait for a transfer.
    if (m_state.load(std::memory_order_acquire) != State::DONE) return nullptr;
    if (m_worker.joinable()) m_worker.join();  // it has ended already
    std::unique_ptr<CmdBatch> batch = std::move(m_batch);
    // Set only after m_batch was moved out, since a new send overwrites it. The slot is thus free
    // before the caller runs the callbacks, and one of them may send again.
    m_state.store(State::IDLE, std::memory_order_release);
    return batch;
}

bool CmdSender::resend() {
    if (!m_failedBatch) return false;
    // The move empties m_failedBatch before `send` tests it. If `send` still refuses, the batch
    // and its commands are deleted, so there is no second retry.
    return send(std::move(m_failedBatch));
}

void CmdSender::abandonFailedBatch() {
    // Deletes the commands without calling them back, and lets `send` accept other batches again.
    m_failedBatch.reset();
}

void CmdSender::isServerAccessible(engine::Ref* target, SEL_PingHandler member) {
    PingCmd* ping = getPingCmd();
    // The sender is the command's target, so the batch retains the sender and not the real asker;
    // the PingRequest holds that one until it is answered.
    ping->setCallBackParams(this, cmd_selector(CmdSender::pingNetworkCallback));
    PingRequest request{engine::RefPtr<engine::Ref>(target), member};
    // Storing the request after the send is in time, because the callback runs only once the batch
    // has been collected. A refused ping is queued, so its asker is not called from inside this
    // method.
    if (sendCommands(1, ping))
        m_ping = std::move(request);
    else
        m_refusedPings.push_back(std::move(request));
}

void CmdSender::pingNetworkCallback(Cmd* cmd) {
    auto* ping = dynamic_cast<PingCmd*>(cmd);
    const bool reachable = ping && ping->getOutput()->reachable;
    delete cmd;
    // Moved out and cleared before the call, so the asker can start another ping from its callback
    // without having that request wiped afterwards.
    PingRequest request = std::move(m_ping);
    m_ping = PingRequest();
    if (request.target && request.member) (request.target.get()->*request.member)(reachable);
}

void CmdSender::answerRefusedPings() {
    std::vector<PingRequest> refused;
    // Swapped out first: a ping refused during these calls joins the new list and waits for the
    // next pass, which keeps this loop finite.
    refused.swap(m_refusedPings);
    for (PingRequest& request : refused)
        if (request.target && request.member) (request.target.get()->*request.member)(false);
}

void CmdSender::shutdown() {
    m_cancelling.store(true, std::memory_order_release);
    if (m_worker.joinable()) m_worker.join();
    // Lowered only after the join, so the worker cannot miss it, and later sends work again. A
    // stopped worker still stores DONE, which leaves its batch to be collected.
    m_cancelling.store(false, std::memory_order_release);
}

void CmdSender::reset() {
    // Must come first, as the worker uses the batch through a bare pointer. The batches and
    // waiting pings are then dropped without any callback.
    shutdown();
    m_batch.reset();
    m_failedBatch.reset();
    m_state.store(State::IDLE, std::memory_order_release);
    m_envelope = JsonNode::object();
    m_sessionID.clear();
    m_onIpEndpoint = false;
    m_ping = PingRequest();
    m_refusedPings.clear();
}

void CmdSender::CmdSleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
