// The server program killed (SIGKILL) at random moments while it answers batches: the world it
// leaves opens, is whole, and holds every batch that was answered, each whole or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "RawClient.h"
#include "WorldDump.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

// Starts the server on a free port with the store; its pid and port once it listens.
pid_t startServer(const std::string& store, int& port) {
    int out[2];
    if (::pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string program = LOCALSERVER_PROGRAM;
    std::string storeArg = store;
    std::string resources = BC_RESOURCE_DIR;
    char portArg[] = "0";
    char storeFlag[] = "--store", portFlag[] = "--port", resourcesFlag[] = "--resources";
    char* argv[] = {program.data(), storeFlag,     storeArg.data(),  portFlag,
                    portArg,        resourcesFlag, resources.data(), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return -1;
    }
    std::string seen;
    char c = 0;
    while (seen.find('\n') == std::string::npos && ::read(out[0], &c, 1) == 1)
        seen += c;
    ::close(out[0]);
    const std::string marker = "http://127.0.0.1:";
    const std::size_t at = seen.find(marker);
    port = at == std::string::npos ? -1 : std::atoi(seen.c_str() + at + marker.size());
    return pid;
}

TEST(KillTest, AServerKilledInTheMiddleOfBatchesKeepsEveryBatchItAnswered) {
    constexpr int PER_BATCH = 3;  // summaries of one kill each
    testing_support::TempDir dir;
    const std::string store = dir.file("store");
    const std::string world = store + "/world.sqlite";
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> pauseMs(5, 80);

    std::string id;
    std::string key;
    long long answeredKills = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int port = -1;
        const pid_t pid = startServer(store, port);
        ASSERT_GT(pid, 0);
        ASSERT_GT(port, 0);
        // One player throughout: registered in the first round, signed in again in every other.
        RawClient raw(port);
        if (round == 0) {
            ASSERT_TRUE(raw.registerPlayer());
            id = raw.id();
            key = raw.key();
        }
        raw.useAccount(id, key);
        ASSERT_TRUE(raw.login());

        std::atomic<long long> answered{0};
        std::atomic<bool> stop{false};
        std::thread client([&] {
            while (!stop.load()) {
                RawClient::Json cmds = RawClient::Json::array();
                for (int i = 0; i < PER_BATCH; ++i)
                    cmds.push_back(RawClient::summary(1));
                if (raw.post(cmds).is_null()) break;  // the server is gone
                answered += PER_BATCH;
            }
        });
        // Killed at a random moment once batches flow.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (answered.load() == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs(random)));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        stop = true;
        client.join();
        ASSERT_TRUE(WIFSIGNALED(status)) << "the server ended by itself";

        EXPECT_EQ(
            queryWorld(world, "SELECT COUNT(*) FROM pragma_integrity_check WHERE integrity_check <> 'ok'"),
            0);
        answeredKills += answered.load();
        const long long kills = queryWorld(world, "SELECT kill FROM players WHERE id = " + id);
        EXPECT_EQ(kills % PER_BATCH, 0) << "a batch was half applied";
        EXPECT_GE(kills, answeredKills) << "an answered batch was lost";
        // At most the batch in flight at the kill was applied without its answer.
        EXPECT_LE(kills, answeredKills + PER_BATCH);
        EXPECT_GT(answered.load(), 0) << "no batch was answered before the kill";
        answeredKills = kills;
    }
}

}  // namespace
