// The local game server: batches of ten commands answered per second with eight clients at once,
// and one batch's round trip through the real client against it beside the same batch answered
// by the scripted test peer.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "frame/Settings.h"
#include "localserver/RawClient.h"
#include "net/CmdSender.h"
#include "net/NetworkUpdater.h"
#include "net/platform/JniUtils.h"
#include "peers/GameServerPeer.h"
#include "platform/testing/RecordingJavaBackend.h"
#include "tools/localserver/Base64.h"
#include "tools/localserver/LocalServer.h"

namespace {

namespace fs = std::filesystem;
using Json = RawClient::Json;

// A local server on a fresh store, removed afterwards.
struct BenchServer {
    BenchServer() {
        // The process id keeps two runs at the same time out of each other's directory; the
        // removal that follows clears what an earlier process with the same id left, so the store
        // starts empty.
        dir = fs::temp_directory_path() / ("bc-bench-localserver-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        localserver::LocalServerConfig config;
        config.storeDir = (dir / "store").string();
        // The sink drops every line, so writing log output does not add to the measured times.
        config.log = [](const std::string&) {};
        server = std::make_unique<localserver::LocalServer>(config);
        // Port 0 lets the system pick a free port; the number returned is what url() and the raw
        // clients connect to.
        port = server->listen(0);
    }
    ~BenchServer() {
        // The server has to go first: members are destroyed only after this body, so without the
        // reset the directory would be deleted under a running server.
        server.reset();
        fs::remove_all(dir);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/zombies/index.php"; }

    fs::path dir;
    std::unique_ptr<localserver::LocalServer> server;
    int port = -1;
};

// Builds exactly ten commands; the commands_per_s counter multiplies by a literal 10, so both must
// change together.
Json tenCommands(const std::string& receiver) {
    const Json mail = {
        {"cmd", "sendMail"}, {"receiver", receiver}, {"content", localserver::Base64::encode("ammo?")}};
    return Json::array({RawClient::summary(3),
                        mail,
                        {{"cmd", "getWeeklyRank"}},
                        {{"cmd", "getFriends"}},
                        {{"cmd", "getAllRequests"}},
                        {{"cmd", "getLastWeekRank"}},
                        {{"cmd", "searchFriend"}, {"pid", receiver}},
                        {{"cmd", "markRead"}, {"mid", 1}},
                        {{"cmd", "getHistoryRank"}},
                        {{"cmd", "ping"}}});
}

void BM_TenCommandBatchesEightClients(benchmark::State& state) {
    constexpr int CLIENTS = 8;
    constexpr int BATCHES_PER_CLIENT = 40;
    // Declared before the clients, so it is destroyed after them.
    BenchServer server;
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < CLIENTS; ++i) {
        // Every account is signed in before the first batch, since each client's commands name
        // another client's id.
        clients.push_back(std::make_unique<RawClient>(server.port));
        if (!clients.back()->registerAndLogin()) {
            state.SkipWithError("cannot sign in");
            return;
        }
    }
    double seconds = 0;
    long long batches = 0;
    // Atomic because the eight client threads may count failures at the same moment.
    std::atomic<int> failed{0};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> threads;
        for (int i = 0; i < CLIENTS; ++i) {
            // i is copied because the loop goes on changing it while the thread runs; the rest may
            // be held by reference, as the threads are joined before it goes out of scope.
            threads.emplace_back([&, i] {
                // The clients form a ring: client 0 names client 1, and client 7 names (7 + 1) % 8
                // = 0, so none writes to itself.
                const Json cmds = tenCommands(clients[(i + 1) % CLIENTS]->id());
                for (int b = 0; b < BATCHES_PER_CLIENT; ++b)
                    if (clients[i]->post(cmds).is_null()) ++failed;
            });
        }
        // The clock is read after the last join, so the time covers starting the threads and
        // waiting for the slowest client.
        for (std::thread& t : threads)
            t.join();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // 8 * 40 = 320 batches an iteration, 960 over the three.
        batches += CLIENTS * BATCHES_PER_CLIENT;
    }
    if (failed.load() > 0) state.SkipWithError("a batch was not answered");
    // For example, 960 batches in 2 seconds give 480 batches and 4800 commands per second.
    state.counters["batches_per_s"] = seconds > 0 ? batches / seconds : 0;
    state.counters["commands_per_s"] = seconds > 0 ? 10 * batches / seconds : 0;
}
// Real time, because the work is done in other threads while this one mostly waits in join.
BENCHMARK(BM_TenCommandBatchesEightClients)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One batch through the real client (worker thread, libcurl, parse, per-frame completion).
void roundTrip(CmdSender* sender) {
    // The leading 3 is the number of commands that follow and must match them.
    sender->sendCommands(3, sender->getGetWeeklyRankCmd(), sender->getGetMailsCmd(), sender->getPingCmd());
    // Yielding instead of sleeping keeps a sleep's granularity out of the measured trip.
    while (!sender->hasCompletedBatch())
        std::this_thread::yield();
    NetworkUpdater::getInstance()->update();
}

// Each iteration times one trip to either server with the same sender and commands, so a slow
// spell of the machine tends to touch both sums.
void BM_RoundTripBesideScriptedPeer(benchmark::State& state) {
    engine::setLogSink([](const char*, const std::string&) {});
    BenchServer local;
    testing_support::GameServerPeer scripted;
    scripted.start();
    RawClient account(local.port);
    if (!account.registerAndLogin()) {
        state.SkipWithError("cannot sign in");
        return;
    }
    // The Java side the sender asks: the version, a fresh key, the network, and the profile's
    // account id, so the client speaks for the registered player.
    auto java = std::make_shared<platform::RecordingJavaBackend>();
    // The JNI signature of a method without arguments that returns a String, which is why the
    // version and the network state are answered as text.
    const char* text = "()Ljava/lang/String;";
    java->answer(JniUtils::ACTIVITY_CLASS_NAME, JniUtils::ACTIVITY_GET_APP_VERSION_CODE_METHOD_NAME, text,
                 platform::JavaValue("17"));
    java->answer(JniUtils::ACTIVITY_CLASS_NAME, JniUtils::ACTIVITY_HAS_NETWORK_METHOD_NAME, text,
                 platform::JavaValue("true"));
    // Counts up to give k1, k2 and so on, a different key for every call; it is declared before
    // javaScope and so outlives it.
    int keys = 0;
    java->answer(
        JniUtils::ACTIVITY_CLASS_NAME, JniUtils::ACTIVITY_GET_NEW_GUID_METHOD_NAME, text,
        [&keys](const platform::JavaArgs&) { return platform::JavaValue("k" + std::to_string(++keys)); });
    const std::string id = account.id();
    java->answer(
        "com/mirel/framework/PreferencesHelper", "getStringForKey",
        "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", [id](const platform::JavaArgs& args) {
            // Any other key gets the caller's own default back, as if nothing were stored under
            // it.
            return platform::JavaValue(args[0].asString() == "prefs_user_id" ? id : args[1].asString());
        });
    platform::ScopedJavaBackend javaScope(java);

    CmdSender* sender = CmdSender::getInstance();
    // Both address settings get the same url, so the sender reaches the chosen server whichever of
    // them it reads.
    const auto useServer = [](const std::string& url) {
        Settings::getInstance()->loadTexts(
            Json{{Settings::GAME_SERVER_URL, url}, {Settings::GAME_SERVER_IP_URL, url}}.dump(), "");
    };
    sender->reset();
    double toLocal = 0;
    double toScripted = 0;
    for (auto _ : state) {
        // Set again each time, so the local trip starts with the registered account's session
        // whatever the previous trips left in the sender.
        sender->setSessionID(account.session());
        useServer(local.url());
        auto start = std::chrono::steady_clock::now();
        roundTrip(sender);
        toLocal += since(start);

        // Switching servers falls between the two timed stretches and counts in neither.
        useServer(scripted.url());
        start = std::chrono::steady_clock::now();
        roundTrip(sender);
        toScripted += since(start);
    }
    const double n = static_cast<double>(state.iterations());
    // The sums are in seconds: 0.5 over 200 iterations is 2.5 ms a trip.
    state.counters["local_server_ms"] = toLocal / n * 1e3;
    state.counters["scripted_peer_ms"] = toScripted / n * 1e3;
    // Above 1 the local server is the slower of the two.
    state.counters["local_per_scripted"] = toScripted > 0 ? toLocal / toScripted : 0;
    sender->reset();
    engine::setLogSink(nullptr);
}
BENCHMARK(BM_RoundTripBesideScriptedPeer)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();

}  // namespace
