/*
 * Runs the hub under a clock the test controls and, on request, against an in-process game server
 * whose incoming envelopes are recorded. startLocalServer() has to come before launchSignedIn(),
 * which registers and logs in when that server exists. The peer's responder stores an envelope and
 * then hands it to the batch processor; batches() and lastCommand() read the same list under the
 * same mutex. Replies arrive over later frames, so a test calls pump() before it looks at a
 * result.
 */
#include "VsScreenTest.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "data/Player.h"
#include "data/SaveKeys.h"
#include "data/WallClock.h"
#include "frame/Settings.h"
#include "net/CmdSender.h"
#include "net/ErrorNO.h"
#include "net/NetworkUpdater.h"
#include "tools/localserver/BatchProcessor.h"
#include "tools/localserver/LocalServer.h"
#include "vs/MailListLayer.h"

namespace {
// Answers the register and login of the sign-in.
class SignIn : public engine::Ref {
public:
    bool registered = false;
    bool loggedIn = false;
    // The callback deletes the command, so what the output holds is copied into Player first.
    // After an error `registered` stays false, which is how signIn() learns of it.
    void onRegister(Cmd* cmd) {
        auto* out = static_cast<RegisterCmd*>(cmd)->getOutput();
        if (out->errorNO == ERRNO_OK) {
            Player::setPlayerID(out->playerID);
            Player::setPassword(out->password);
            registered = true;
        }
        delete cmd;
    }
    // As the runner's sign-in: the login's mails and requests fill the mail caches.
    void onLogin(Cmd* cmd) {
        const LoginCmdOutput* out = static_cast<LoginCmd*>(cmd)->getOutput();
        loggedIn = out->login.errorNO == ERRNO_OK;
        // Mails and requests carry their own error numbers: if one of them fails, its cache keeps
        // what it had and the login still counts.
        if (loggedIn && out->mails.errorNO == ERRNO_OK) {
            MailListLayer::s_myMailInfos = out->mails.mails;
            MailListLayer::s_adminMailInfos = out->mails.adminMails;
        }
        if (loggedIn && out->requests.errorNO == ERRNO_OK)
            MailListLayer::s_requestInfos = out->requests.requests;
        delete cmd;
    }
};
}  // namespace

void VsScreenTest::SetUp() {
    MenuTest::SetUp();
    // The source reads m_wallNow at each call, so a test moves time by changing the member.
    WallClock::setSource([this] { return m_wallNow; });
}

void VsScreenTest::TearDown() {
    MenuTest::TearDown();
    // The source captures this fixture and must not outlive it.
    WallClock::setSource(nullptr);
}

void VsScreenTest::useGameServer(const std::string& url) {
    // The temporary stream closes at the end of the statement, so the file is complete before
    // load() reads it.
    std::ofstream(m_dataDir.file("settings.json"))
        << "{\"game_server_url\": \"" << url << "\", \"game_server_ip_url\": \"" << url << "\"}";
    Settings::getInstance()->load();
}

void VsScreenTest::startLocalServer() {
    localserver::LocalServerConfig config;
    config.storeDir = m_dataDir.file("localserver");
    config.worldFile = std::string(BC_RESOURCE_DIR) + "/localserver/world.json";
    config.resourceDir = BC_RESOURCE_DIR;
    config.log = [](const std::string&) {};
    m_server = std::make_unique<localserver::LocalServer>(config);
    // This raw pointer stays valid for the responder because m_server is declared before m_peer
    // and is therefore destroyed after it.
    localserver::BatchProcessor* processor = &m_server->processor();
    // The responder holds its own shares of the list and the mutex, which are declared after
    // m_peer and so leave the fixture before it.
    auto envelopes = m_envelopes;
    auto mutex = m_envelopeMutex;
    m_peer.setResponder([processor, envelopes, mutex](const nlohmann::ordered_json& envelope) {
        {
            // The lock ends before the batch is processed, so readers don't wait for the answer.
            std::lock_guard<std::mutex> lock(*mutex);
            envelopes->push_back(envelope);
        }
        const localserver::BatchProcessor::Answer answer = processor->process(envelope.dump());
        testing_support::GameServerPeer::Reply reply;
        reply.status = answer.status;
        reply.body = answer.body;
        return reply;
    });
    m_peer.start();
    useGameServer(m_peer.url());
}

BackgroundLayer* VsScreenTest::launchSignedIn() {
    seasonedProfile();
    setInt(SaveKeys::BOSS_COUNT, 1);
    setBool(SaveKeys::GUIDE_BATTLE, true);
    BackgroundLayer* h = launch();
    if (!h) return nullptr;
    // Without the local server the sign-in is skipped, and a test with a scripted peer decides
    // about the account itself.
    if (m_server && !signIn()) return nullptr;
    // Drops the register and login batches, so a test counts from zero.
    clearBatches();
    return h;
}

bool VsScreenTest::signIn() {
    const engine::RefPtr<SignIn> signIn = engine::RefPtr<SignIn>::adopt(new SignIn());
    CmdSender* sender = CmdSender::getInstance();
    // The login goes in a second batch, after the reply to the first has stored the player's ID.
    if (Player::getPlayerID().empty()) {
        RegisterCmd* registration = sender->getRegisterCmd();
        registration->setCallBackParams(signIn.get(), cmd_selector(SignIn::onRegister));
        if (!sender->sendCommands(1, registration)) return false;
        pump();
        if (!signIn->registered) return false;
    }
    LoginCmd* login = sender->getLoginCmd();
    login->setCallBackParams(signIn.get(), cmd_selector(SignIn::onLogin));
    if (!sender->sendCommands(1, login)) return false;
    pump();
    return signIn->loggedIn;
}

void VsScreenTest::pump() {
    CmdSender* sender = CmdSender::getInstance();
    // 5000 rounds of 2 ms make about 10 s; after that it gives up silently, and the caller's
    // checks show it.
    for (int i = 0; i < 5000 && !sender->isIdle(); ++i) {
        frame();
        if (!sender->isIdle()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    frame();
}

std::vector<std::vector<std::string>> VsScreenTest::batches() const {
    std::lock_guard<std::mutex> lock(*m_envelopeMutex);
    std::vector<std::vector<std::string>> names;
    for (const auto& envelope : *m_envelopes) {
        // An envelope without a command array still adds an empty list, so the count matches the
        // envelopes.
        std::vector<std::string> batch;
        if (envelope.contains("cmds") && envelope["cmds"].is_array())
            for (const auto& cmd : envelope["cmds"])
                batch.push_back(cmd.value("cmd", std::string()));
        names.push_back(batch);
    }
    return names;
}

nlohmann::ordered_json VsScreenTest::lastCommand(const std::string& name) const {
    std::lock_guard<std::mutex> lock(*m_envelopeMutex);
    // Searches from the newest envelope and its last command backwards, and returns a copy that
    // outlives the lock.
    for (auto e = m_envelopes->rbegin(); e != m_envelopes->rend(); ++e) {
        if (!e->contains("cmds")) continue;
        const auto& cmds = (*e)["cmds"];
        for (auto c = cmds.rbegin(); c != cmds.rend(); ++c)
            if (c->value("cmd", std::string()) == name) return *c;
    }
    return nullptr;
}

std::string VsScreenTest::coreutilsBase64(const std::string& text) {
    // The text goes through a file, so no shell quoting can change it.
    const std::string path = testing::TempDir() + "base64-input.txt";
    std::ofstream(path, std::ios::binary) << text;
    // -w0 turns off line wrapping, so the result has no newline to strip.
    FILE* pipe = popen(("base64 -w0 < '" + path + "'").c_str(), "r");
    if (!pipe) return "";
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    pclose(pipe);
    return out;
}

void VsScreenTest::typeInto(engine::EditBox* field, const std::string& text) {
    field->setText("");
    field->beginEditing();
    field->insertText(text);
    field->returnPressed();
}

void VsScreenTest::clearBatches() {
    std::lock_guard<std::mutex> lock(*m_envelopeMutex);
    // Empties the shared list in place: the responder would not see a new one.
    m_envelopes->clear();
}
