// The game-server transport: parsing a large reply into its records, and one batch's round trip
// to a local server next to the same request made by the curl command-line tool.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/base/Log.h"
#include "frame/Settings.h"
#include "frame/Utils.h"
#include "net/CmdSender.h"
#include "net/NetworkUpdater.h"
#include "net/RespHandler.h"
#include "peers/GameServerPeer.h"

// Two benchmarks cover the client's transport. The first feeds one prepared reply to RespHandler
// again and again, with no socket involved, so it times parsing alone. The second sends a
// two-command batch through CmdSender to a GameServerPeer in this process, waits for the worker
// and completes the batch with NetworkUpdater's update(). It then posts the same envelope with a
// spawned curl process and sets the two mean times side by side. The round trip works on
// process-wide singletons, so it resets the sender at both ends and puts the log sink back when
// done.
extern char** environ;

namespace {

using testing_support::GameServerPeer;
using Json = GameServerPeer::Json;

// A weekly ranking of 200 rows and a mail box of 100 mails, as one reply.
std::string largeReply() {
    Json ranks = Json::array();
    for (int i = 0; i < 200; ++i)
        ranks.push_back({{"owner", "p" + std::to_string(i)},
                         {"week_index", 40},
                         {"last_update", 1700000000 + i},
                         {"kill", 900 - i},
                         {"critical_hit", 30},
                         {"head_shot", 60},
                         {"mission", 12},
                         {"boss_kill", 2},
                         {"battle_count", 20},
                         {"battle_win", 11},
                         {"level", 25},
                         {"owner_name", Utils::Utf8ToBase64("Player " + std::to_string(i))},
                         {"time_now", 1700000000},
                         {"time_next", 1700600000}});
    Json mails = Json::array();
    // Mails 0, 10, 20 and so on to 90 carry the sender "0", ten of the hundred. The parse
    // benchmark's check relies on this share.
    for (int i = 0; i < 100; ++i)
        mails.push_back({{"mid", i},
                         {"sender", i % 10 == 0 ? "0" : "p" + std::to_string(i)},
                         {"receiver", "me"},
                         {"content", Utils::Utf8ToBase64("Meet me at the gate at dawn, bring ammo. #" +
                                                         std::to_string(i))},
                         {"when", 1700000000 + i},
                         {"unread", i % 2},
                         {"sender_name", Utils::Utf8ToBase64("Sender")},
                         {"receiver_name", Utils::Utf8ToBase64("Me")}});
    return Json{{"results", Json::array({{{"cmd", "getWeeklyRank"}, {"errno", 0}, {"data", ranks}},
                                         {{"cmd", "getMails"}, {"errno", 0}, {"data", mails}}})}}
        .dump();
}

void BM_ParseRanksAndMails(benchmark::State& state) {
    const std::string reply = largeReply();
    RespHandler* handler = RespHandler::getInstance();
    for (auto _ : state) {
        // New commands are made for each pass, so the sizes checked below come from this parse and
        // not from an earlier one.
        GetWeeklyRankCmd ranks;
        GetMailsCmd mails;
        // The batch lists the commands in the order of the reply's results: the ranking first,
        // then the mails.
        const std::vector<Cmd*> batch{&ranks, &mails};
        handler->beginBatch();
        handler->handleResponse(reply, batch);
        benchmark::DoNotOptimize(ranks.getOutput()->ranks.data());
        // All 200 rows must arrive, but 90 of the 100 mails: the number left without the ten whose
        // sender is "0". Changing largeReply() means changing these counts too.
        if (ranks.getOutput()->ranks.size() != 200 || mails.getOutput()->mails.size() != 90)
            state.SkipWithError("bad parse");
    }
    // The throughput counts the reply's JSON text, so a pass over a 100,000-byte reply adds
    // 100,000 bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
}
BENCHMARK(BM_ParseRanksAndMails)->Unit(benchmark::kMicrosecond);

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// One iteration: a batch through the real client (worker thread, libcurl, parse, per-frame
// completion), then the same envelope posted by the curl tool. Counters give the mean of each and
// their ratio.
void BM_RoundTripAgainstCurlTool(benchmark::State& state) {
    engine::setLogSink([](const char*, const std::string&) {});
    GameServerPeer peer;
    peer.start();
    Settings::getInstance()->loadTexts(
        Json{{Settings::GAME_SERVER_URL, peer.url()}, {Settings::GAME_SERVER_IP_URL, peer.url()}}.dump(), "");
    CmdSender* sender = CmdSender::getInstance();
    sender->reset();

    // The envelope the client sends, for the tool to send too.
    sender->sendCommands(2, sender->getGetWeeklyRankCmd(), sender->getGetNewsCmd());
    // Yielding instead of sleeping keeps a timer's granularity out of the measured latency.
    while (!sender->hasCompletedBatch())
        std::this_thread::yield();
    NetworkUpdater::getInstance()->update();
    const std::string bodyPath = "/tmp/bc_bench_envelope.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before curl reads it.
    std::ofstream(bodyPath, std::ios::binary) << sender->getEnvelope().dump();
    const std::string url = peer.url();
    // A leading "@" makes curl's --data-binary read the body from the named file, byte for byte.
    const std::string data = "@" + bodyPath;
    // The array points into data and url, so both strings must stay alive and unchanged through
    // the loop; the closing null ends the list for posix_spawn.
    const char* argv[] = {BC_CURL_TOOL,
                          "-s",
                          "-o",
                          "/dev/null",
                          "-X",
                          "POST",
                          "-H",
                          "Content-Type: application/json",
                          "--data-binary",
                          data.c_str(),
                          url.c_str(),
                          nullptr};

    double client = 0;
    double tool = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        sender->sendCommands(2, sender->getGetWeeklyRankCmd(), sender->getGetNewsCmd());
        while (!sender->hasCompletedBatch())
            std::this_thread::yield();
        NetworkUpdater::getInstance()->update();
        client += seconds(std::chrono::steady_clock::now() - start);

        start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        // posix_spawn returns an error number rather than -1, hence the comparison with zero. The
        // tool's time includes creating the process, its start-up and its exit.
        if (posix_spawn(&pid, BC_CURL_TOOL, nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
            state.SkipWithError("curl could not be started");
            break;
        }
        int status = 0;
        // Waiting ends the measured span and also reaps the child, so no dead processes pile up
        // over the iterations.
        waitpid(pid, &status, 0);
        tool += seconds(std::chrono::steady_clock::now() - start);
    }
    const double n = static_cast<double>(state.iterations());
    // Seconds over all iterations become mean milliseconds: 0.4 s over 200 iterations gives 2 ms.
    state.counters["client_ms"] = client / n * 1e3;
    state.counters["curl_tool_ms"] = tool / n * 1e3;
    state.counters["client_per_tool"] = tool > 0 ? client / tool : 0;
    sender->reset();
    std::remove(bodyPath.c_str());
    engine::setLogSink(nullptr);
}
// Real time is used because the work happens on other threads and in a child process, which this
// thread's CPU time would miss.
BENCHMARK(BM_RoundTripAgainstCurlTool)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();

}  // namespace
