#include "support/RunnerProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace testing_support {

namespace {

// The environment the program gets: this process's, with SDL on its dummy audio and offscreen
// video drivers and then the test's own changes (a null value removes the variable).
std::vector<std::string> childEnvironment(const std::vector<EnvVar>& env) {
    std::vector<EnvVar> changes = {{"SDL_AUDIODRIVER", "dummy"}, {"SDL_VIDEODRIVER", "offscreen"}};
    changes.insert(changes.end(), env.begin(), env.end());
    std::vector<std::string> made;
    for (char** entry = environ; *entry; ++entry)
        made.emplace_back(*entry);
    for (const EnvVar& change : changes) {
        const std::string prefix = std::string(change.name) + "=";
        made.erase(std::remove_if(made.begin(), made.end(),
                                  [&](const std::string& entry) { return entry.rfind(prefix, 0) == 0; }),
                   made.end());
        if (change.value) made.push_back(prefix + change.value);
    }
    return made;
}

}  // namespace

// posix_spawn rather than fork and exec: tests start runners from several threads at once, and a
// forked child of a threaded process may not allocate or touch the environment before exec (a
// lock another thread held at the fork stays held in the child for ever).
RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& outputFile, const std::vector<EnvVar>& env) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> environment = childEnvironment(env);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    RunResult run;
    if (spawned != 0) {
        run.exitCode = 127;
        run.output = "cannot start " + program + ": " + std::strerror(spawned);
        return run;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.output = readFile(outputFile);
    return run;
}

RunResult runRunner(const std::vector<std::string>& args, const std::string& outputFile,
                    const std::vector<EnvVar>& env) {
    return runProgram(BC_RUNNER, args, outputFile, env);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace testing_support
