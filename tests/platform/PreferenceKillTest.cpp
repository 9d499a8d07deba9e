#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/desktop/PreferenceStore.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

// Starts the writer on the file and returns its pid once it reports its first round on disk.
pid_t startWriter(const std::string& path) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::string program = PREFERENCE_WRITER;
    std::string file = path;
    char* argv[] = {program.data(), file.data(), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return -1;
    }
    std::string seen;
    char c = 0;
    while (seen.find("ready\n") == std::string::npos && ::read(pipeFds[0], &c, 1) == 1)
        seen += c;
    ::close(pipeFds[0]);
    return pid;
}

// The writer's "payload" for a counter value: 20000 times one letter, ":" and the value.
bool isWholePayload(const std::string& payload, int& value) {
    const auto colon = payload.find(':');
    if (colon != 20000) return false;
    value = std::stoi(payload.substr(colon + 1));
    return payload.find_first_not_of(static_cast<char>('a' + value % 26)) == colon;
}

TEST(PreferenceKillTest, AWriterKilledAtRandomMomentsNeverLeavesABrokenFile) {
    testing_support::TempDir dir;
    const std::string path = dir.file("preferences.json");
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> pauseMs(5, 60);
    int lastCounter = 0;
    for (int round = 0; round < 20; ++round) {
        const pid_t pid = startWriter(path);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs(random)));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself in round " << round;

        // The file holds a round that the writer had completely written, and nothing went back.
        platform::PreferenceStore store(path);
        const int counter = store.getInt("counter", -1);
        int payloadValue = -1;
        ASSERT_TRUE(isWholePayload(store.getString("payload", ""), payloadValue)) << "round " << round;
        EXPECT_GT(counter, lastCounter) << "round " << round;
        // The two keys are set one after the other, so a file may catch the writer between them.
        EXPECT_TRUE(payloadValue == counter || payloadValue == counter - 1)
            << "counter " << counter << ", payload of " << payloadValue;
        lastCounter = counter;
    }
}

}  // namespace
