/*
 * Puts the world, the command processor and the battle service behind HTTP on the loopback
 * address. The constructor builds these parts in order of need, each listen call opens one more
 * port with its own thread and worker pool, and stop ends them all. The listeners share one
 * processor and one battle service, so calls reach these from several threads at once.
 */
#include "tools/localserver/LocalServer.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>

#include "tools/localserver/BatchProcessor.h"
#include "tools/localserver/Clock.h"
#include "tools/localserver/PackFacts.h"
#include "tools/localserver/World.h"
#include "tools/localserver/WorldSeed.h"
#include "tools/localserver/battle/BattleStore.h"

namespace localserver {

namespace {
constexpr const char* HOST = "127.0.0.1";
// A kept-alive connection holds its worker thread in httplib, so the short idle limit below frees
// workers for new clients.
constexpr std::size_t WORKER_THREADS = 16;
constexpr time_t KEEP_ALIVE_SECONDS = 2;
// The battle server's paths: its script (match requests and uploads) and the prefix of a report's
// download address.
constexpr const char* BATTLE_SCRIPT_PATH = "/zombies/battle/game/Battle.php";
constexpr const char* BATTLE_REPORT_PATH = "/zombies/battle/upload/s3/r/d/";

// An absent parameter and an empty one read the same.
std::string param(const httplib::Request& req, const char* key) {
    return req.has_param(key) ? req.get_param_value(key) : std::string();
}

std::string part(const httplib::Request& req, const char* key) {
    return req.has_file(key) ? req.get_file_value(key).content : std::string();
}

void answer(httplib::Response& res, const BattleService::Answer& answer) {
    res.status = answer.status;
    res.set_content(answer.body, answer.contentType.c_str());
}
}  // namespace

LocalServer::LocalServer(LocalServerConfig config) : m_config(std::move(config)) {
    // Comes first, because the world and the processor below are given a reference to this clock.
    if (!m_config.clock) m_config.clock = std::make_shared<SystemClock>();
    // The processor and the battle service keep this callback, which points at the server object,
    // so the object must stay where it is while they exist.
    const auto logLine = [this](const std::string& line) { log(line); };
    m_pack = std::make_unique<PackFacts>(
        m_config.resourceDir.empty() ? PackFacts() : PackFacts::load(m_config.resourceDir, logLine));
    // Lives only until the constructor ends; the world gets a null pointer when no world file is
    // configured.
    std::unique_ptr<WorldSeed> seed;
    if (!m_config.worldFile.empty()) seed = std::make_unique<WorldSeed>(WorldSeed::load(m_config.worldFile));
    m_world = std::make_unique<World>(m_config.storeDir, seed.get(), *m_config.clock);
    m_processor =
        std::make_unique<BatchProcessor>(*m_world, *m_pack, *m_config.clock, m_config.maxBodyBytes, logLine);
    m_battleStore = std::make_unique<BattleStore>(m_config.storeDir);
    m_battle = std::make_unique<BattleService>(*m_battleStore, m_config.battle, logLine);
}

LocalServer::~LocalServer() {
    // The listener threads use the members through this, so they must be joined before the members
    // are destroyed.
    stop();
}

void LocalServer::log(const std::string& line) const {
    if (m_config.log)
        m_config.log(line);
    else
        std::fprintf(stderr, "localserver: %s\n", line.c_str());
}

int LocalServer::listen(int port) {
    Listener listener;
    listener.server = std::make_unique<httplib::Server>();
    // Refers to the heap object, so it stays valid for the thread after the listener is moved into
    // m_listeners.
    httplib::Server& server = *listener.server;
    server.new_task_queue = [] { return new httplib::ThreadPool(WORKER_THREADS); };
    server.set_keep_alive_timeout(KEEP_ALIVE_SECONDS);
    server.set_payload_max_length(m_config.maxBodyBytes);
    for (const std::string& path : m_config.paths) {
        server.Post(path, [this](const httplib::Request& req, httplib::Response& res) {
            const BatchProcessor::Answer answer = m_processor->process(req.body);
            res.status = answer.status;
            res.set_content(answer.body, answer.status == 200 ? "application/json" : "text/plain");
        });
    }
    server.Get(BATTLE_SCRIPT_PATH, [this](const httplib::Request& req, httplib::Response& res) {
        answer(res, m_battle->match(param(req, "function"), param(req, "level"), param(req, "scene")));
    });
    server.Post(BATTLE_SCRIPT_PATH, [this](const httplib::Request& req, httplib::Response& res) {
        if (!req.is_multipart_form_data()) {
            // A post that is not multipart goes on with empty fields, so the battle service
            // chooses the answer.
            answer(res, m_battle->upload("", ""));
            return;
        }
        answer(res, m_battle->upload(part(req, "function"), part(req, "file")));
    });
    // The id is only a key of the store's index.
    server.Get(std::string(BATTLE_REPORT_PATH) + "([^/]*)",
               [this](const httplib::Request& req, httplib::Response& res) {
                   answer(res, m_battle->download(req.matches[1]));
               });
    // A body over the cap is refused by the HTTP layer before it reaches the processor.
    server.set_error_handler([this](const httplib::Request&, httplib::Response& res) {
        // Only a 413 is rewritten, into the same 400 and wording the processor uses for its own
        // size check; other error answers keep their body.
        if (res.status == 413) {
            log("refused a request: the body is over " + std::to_string(m_config.maxBodyBytes) + " bytes");
            res.status = 400;
            res.set_content("the body is over " + std::to_string(m_config.maxBodyBytes) + " bytes\n",
                            "text/plain");
        }
    });
    // Port 0 lets the system pick a free port, and the caller learns which from the return value.
    // Binding before the thread starts lets a failure be returned as -1.
    const int bound =
        port == 0 ? server.bind_to_any_port(HOST) : (server.bind_to_port(HOST, port) ? port : -1);
    if (bound < 0) return -1;
    listener.thread = std::thread([&server] { server.listen_after_bind(); });
    // Waits up to about two seconds (1000 times 2 ms) for the server to run, because httplib's
    // stop has no effect on one that is not running yet.
    for (int i = 0; i < 1000 && !server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    m_listeners.push_back(std::move(listener));
    return bound;
}

void LocalServer::stop() {
    // All servers are told to stop before the first join, so they wind down together. A second
    // call finds an empty list and does nothing, which lets the destructor follow an explicit
    // stop.
    for (Listener& listener : m_listeners)
        listener.server->stop();
    for (Listener& listener : m_listeners)
        if (listener.thread.joinable()) listener.thread.join();
    m_listeners.clear();
}

}  // namespace localserver
