#pragma once

#include <string>

// Writes a crash report when the process dies of a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGABRT, SIGTRAP): a text file "crash-<time>-<pid>.txt" in the report directory with the signal's
// number and name and a backtrace of the crashing thread (return addresses and symbols, never
// memory contents). The report is written with async-signal-safe calls only, on a stack of its
// own (so a stack overflow is reported too); then the signal is raised again with its default
// action, so the process ends as it would have without the handler.
class CrashHandler {
public:
    static constexpr const char* REPORT_PREFIX = "crash-";
    static constexpr const char* REPORT_SUFFIX = ".txt";

    // Installs the handler, once per process: true the first time; later calls change nothing.
    // False as well when the directory's path is too long to keep.
    static bool install(const std::string& reportDirectory);
    static bool isInstalled();
};
