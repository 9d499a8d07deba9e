// Whole-process start-up of the desktop runner to its first drawn frame: the benchmark starts the
// runner binary headless with a script that quits right after the first frame, and waits for it.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Each iteration spawns the runner as a separate process and waits for it to exit, so the measured
// time covers process creation, loading, the first frame and shutdown. Scratch owns a temporary
// folder with the runner's script and its data folder, and removes it at the end. A run that
// doesn't exit with 0 stops the benchmark with an error.
extern char** environ;

namespace {

namespace fs = std::filesystem;

class Scratch {
public:
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "bc-bench-XXXXXX").string();
        // mkdtemp replaces the X's in the string's own buffer, so pattern then holds the real
        // path.
        if (::mkdtemp(pattern.data())) m_path = pattern;
        std::ofstream(m_path + "/first_frame.txt") << "wait 1\nquit\n";
    }
    ~Scratch() {
        // With an error_code, remove_all reports a failure without throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

int runToFirstFrame(const Scratch& scratch) {
    const std::string script = scratch.path() + "/first_frame.txt";
    const std::string data = scratch.path() + "/data";
    std::vector<std::string> args = {BC_RUNNER, "--headless", "--script", script, "--data-dir", data};
    // These pointers lead into args, which must not be changed until the spawn has returned.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, BC_RUNNER, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // -1 stands for a runner that could not be started, and below for one ended by a signal;
    // otherwise the exit code is returned.
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    // The final 0 keeps a driver already set in the environment. The child inherits the value, so
    // it is set before spawning.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // One folder serves all iterations, so later runs find the data that earlier ones left.
    Scratch scratch;
    for (auto _ : state) {
        if (runToFirstFrame(scratch) != 0) {
            state.SkipWithError("the runner failed");
            break;
        }
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
