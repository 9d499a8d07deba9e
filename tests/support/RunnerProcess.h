#pragma once

#include <string>
#include <vector>

namespace testing_support {

// How a program started by a test ended, and what it printed.
struct RunResult {
    int exitCode = -1;   // the exit status, or 128 + the signal that ended it
    std::string output;  // stdout and stderr
};

// An environment variable of the started program; a null value unsets it.
struct EnvVar {
    const char* name;
    const char* value;
};

// Starts `program` with the arguments and waits for it, its stdout and stderr going to
// `outputFile`. It runs on SDL's dummy audio and offscreen video drivers unless `env` says
// otherwise.
RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& outputFile, const std::vector<EnvVar>& env = {});

// The real runner binary, started as runProgram starts a program.
RunResult runRunner(const std::vector<std::string>& args, const std::string& outputFile,
                    const std::vector<EnvVar>& env = {});

// A file's whole contents, byte for byte; empty when it cannot be read.
std::string readFile(const std::string& path);

}  // namespace testing_support
