/*
 * Signs in by sending one batch at a time and blocking the calling thread until it is answered.
 * Each step hands the sender a callback on one shared AccountStart object, dispatchWhenDone polls
 * for the end of the batch and lets the network updater deliver it, and the callback leaves its
 * result in a flag that run() then reads. The order is fixed: reachability, registration if there
 * is no player id, then login.
 */
#include "desktop/AccountStart.h"

#include <chrono>
#include <thread>

#include "data/Player.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "frame/Settings.h"
#include "net/CmdSender.h"
#include "net/NetworkUpdater.h"
#include "vs/MailListLayer.h"

namespace {
constexpr const char* TAG = "AccountStart";
// Added to the two time-outs so that the sender's own limits run out first: with 5000 and 10000 ms
// the wait ends after 17000 ms.
constexpr int SLACK_MS = 2000;

// Waits for the batch in flight, then runs the per-frame completion once, as the first frame
// would: callbacks, or the error box the answer calls for.
bool dispatchWhenDone() {
    const Settings* settings = Settings::getInstance();
    const int limitMs =
        settings->getInt(Settings::GAME_SERVER_CONNECT_TIMEOUT_MS, CmdSender::DEFAULT_CONNECT_TIMEOUT_MS) +
        settings->getInt(Settings::GAME_SERVER_TIMEOUT_MS, CmdSender::DEFAULT_TIMEOUT_MS) + SLACK_MS;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    CmdSender* sender = CmdSender::getInstance();
    // Completion is tested before the deadline, so a batch that is already done is still delivered
    // when the time has just run out.
    while (!sender->hasCompletedBatch()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    NetworkUpdater::getInstance()->update();
    return true;
}
}  // namespace

AccountStart::Outcome AccountStart::run() {
    // The sender is given a bare pointer to this object; the reference held here keeps it alive on
    // every way out of run().
    const engine::RefPtr<AccountStart> start = engine::RefPtr<AccountStart>::adopt(new AccountStart());
    CmdSender* sender = CmdSender::getInstance();
    // dispatchWhenDone asks only whether a batch has completed, not which one, so a batch of
    // someone else's would be mistaken for the answer.
    if (!sender->isIdle()) {
        engine::log(TAG, "a batch is in flight already: no sign-in");
        return Outcome::FAILED;
    }
    sender->isServerAccessible(start.get(), static_cast<CmdSender::SEL_PingHandler>(&AccountStart::onPing));
    if (!dispatchWhenDone() || !start->m_reachable) {
        engine::log(TAG, "the game server at %s does not answer: online features are unavailable",
                    sender->getUsedServerUrl().c_str());
        return Outcome::OFFLINE;
    }
    if (Player::getPlayerID().empty()) {
        RegisterCmd* registration = sender->getRegisterCmd();
        registration->setCallBackParams(start.get(), cmd_selector(AccountStart::onRegister));
        if (!start->exchange(registration) || !start->m_registered) return Outcome::FAILED;
    }
    // Fetched only after onRegister has stored the new id and password.
    LoginCmd* login = sender->getLoginCmd();
    login->setCallBackParams(start.get(), cmd_selector(AccountStart::onLogin));
    if (!start->exchange(login) || !start->m_loggedIn) return Outcome::FAILED;
    return start->m_registered ? Outcome::REGISTERED_AND_LOGGED_IN : Outcome::LOGGED_IN;
}

// True means that an answer was dispatched, not that the server agreed. A refusal also returns
// true, which is why run() checks the flag as well.
bool AccountStart::exchange(Cmd* cmd) {
    if (!CmdSender::getInstance()->sendCommands(1, cmd)) return false;
    if (dispatchWhenDone()) return true;
    engine::log(TAG, "the game server did not answer \"%s\" in time", cmd->getName().c_str());
    return false;
}

void AccountStart::onPing(bool reachable) {
    m_reachable = reachable;
}

void AccountStart::onRegister(Cmd* cmd) {
    RegisterCmdOutput* out = static_cast<RegisterCmd*>(cmd)->getOutput();
    // An answer without an error but with an empty id or password counts as a refusal, so nothing
    // incomplete is stored.
    if (out->errorNO == 0 && !out->playerID.empty() && !out->password.empty()) {
        Player::setPlayerID(out->playerID);
        Player::setPassword(out->password);
        m_registered = true;
        engine::log(TAG, "registered on the game server as player %s", out->playerID.c_str());
    } else {
        engine::log(TAG, "the game server refused the registration (%d: %s)", out->errorNO,
                    out->error.c_str());
    }
    delete cmd;
}

void AccountStart::onLogin(Cmd* cmd) {
    LoginCmdOutput* out = static_cast<LoginCmd*>(cmd)->getOutput();
    if (out->login.errorNO == 0 && !out->login.sessionID.empty()) {
        m_loggedIn = true;
        // The reply's mails count as a fetch (the mail screens wait before they ask again), so
        // they are what those screens show.
        if (out->mails.errorNO == 0) {
            // Both lists are replaced, not added to. Mails and requests have their own error
            // numbers: if one part failed, its lists stay as they were and the login still counts.
            MailListLayer::s_myMailInfos = out->mails.mails;
            MailListLayer::s_adminMailInfos = out->mails.adminMails;
        }
        if (out->requests.errorNO == 0) MailListLayer::s_requestInfos = out->requests.requests;
        engine::log(TAG, "logged in on the game server as player %s", Player::getPlayerID().c_str());
    } else {
        engine::log(TAG, "the game server refused the login (%d: %s)", out->login.errorNO,
                    out->login.error.c_str());
    }
    // The callback disposes of the command on both branches, after the last use of its output.
    delete cmd;
}
