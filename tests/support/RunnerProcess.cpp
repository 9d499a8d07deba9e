#include "support/RunnerProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testing_support {

RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& outputFile, const std::vector<EnvVar>& env) {
    const pid_t child = fork();
    if (child == 0) {
        const int fd = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, STDOUT_FILENO);
        dup2(fd, STDERR_FILENO);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        for (const EnvVar& var : env) {
            if (var.value)
                setenv(var.name, var.value, 1);
            else
                unsetenv(var.name);
        }
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    RunResult run;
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
