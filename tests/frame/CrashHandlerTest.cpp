/*
 * Checks the crash handler by letting real signals kill a forked child, so that the test process
 * survives to inspect what was left behind. crashInChild installs the handler and crashes inside
 * the child, then hands the wait status to the parent, which reads the reports from a temporary
 * folder. The handler is installed only in children, so no test leaves it active for the next one.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "frame/CrashHandler.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Runs `crash` in a child that installed the handler first; returns how the child ended.
int crashInChild(const std::function<void()>& install, const std::function<void()>& crash) {
    const pid_t child = fork();
    if (child == 0) {
        install();
        crash();
        // Ends the child here; returning would let it carry on with the test body as a second copy
        // of the test program. _exit also skips the exit handlers inherited from the parent.
        _exit(0);  // not reached when the crash works
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

std::vector<fs::path> reportsIn(const std::string& dir) {
    std::vector<fs::path> reports;
    // rfind with position 0 can match only at the start of the name, so this is a prefix test.
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind(CrashHandler::REPORT_PREFIX, 0) == 0)
            reports.push_back(entry.path());
    return reports;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Volatile forces a read on each call, so the compiler cannot assume that the recursion has no
// end.
volatile bool s_neverStop = false;

// Recurses until the stack runs out.
int overflow(int depth) {
    if (s_neverStop) return 0;
    // Keeps at least a kilobyte of stack in use per call, so 8 MB are gone within about 8,000
    // calls. Adding frame[0] after the inner call keeps it from becoming a tail call, which could
    // run as a loop.
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    return overflow(depth + 1) + frame[0];
}

struct Crash {
    const char* name;
    int signal;
    std::function<void()> run;
};

TEST(CrashHandlerTest, ReportsTheSignalAndABacktraceThenDiesOfIt) {
    // The last case leaves no room on the normal stack, so its report can be written only if the
    // handler runs on an alternate signal stack.
    const Crash crashes[] = {
        {"SIGSEGV", SIGSEGV, [] { std::raise(SIGSEGV); }},
        {"SIGSEGV", SIGSEGV,
         [] {
             // Address 16 lies in the first page, which is normally unmapped, so the write faults;
             // volatile keeps the store from being optimised away.
             volatile int* wild = reinterpret_cast<volatile int*>(static_cast<std::uintptr_t>(16));
             *wild = 1;
         }},
        {"SIGABRT", SIGABRT, [] { std::abort(); }},
        {"SIGFPE", SIGFPE, [] { std::raise(SIGFPE); }},
        {"SIGBUS", SIGBUS, [] { std::raise(SIGBUS); }},
        {"SIGSEGV", SIGSEGV, [] { overflow(0); }},
    };
    for (const Crash& crash : crashes) {
        SCOPED_TRACE(crash.name);
        testing_support::TempDir dir;
        const int status = crashInChild([&] { CrashHandler::install(dir.path()); }, crash.run);
        // Death by the original signal is required: a handler that wrote its report and then
        // called exit would fail here.
        ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
        EXPECT_EQ(WTERMSIG(status), crash.signal);

        const auto reports = reportsIn(dir.path());
        ASSERT_EQ(reports.size(), 1u);
        const std::string name = reports[0].filename().string();
        EXPECT_EQ(name.substr(name.size() - 4), ".txt");
        const std::string report = readFile(reports[0]);
        EXPECT_NE(report.find("signal: " + std::to_string(crash.signal) + " (" + crash.name + ")\n"),
                  std::string::npos)
            << report;
        const std::size_t trace = report.find("backtrace:\n");
        ASSERT_NE(trace, std::string::npos) << report;
        // At least one frame follows, and it names this program.
        EXPECT_NE(report.find("frame_tests", trace), std::string::npos) << report;
        // No group or other bit may be set: mode 0600 passes, 0640 does not.
        EXPECT_EQ(fs::status(reports[0]).permissions() & (fs::perms::group_all | fs::perms::others_all),
                  fs::perms::none);
    }
}

TEST(CrashHandlerTest, SecondInstallChangesNothing) {
    testing_support::TempDir first;
    testing_support::TempDir second;
    const int status = crashInChild(
        [&] {
            const bool installed = CrashHandler::install(first.path());
            const bool again = CrashHandler::install(second.path());
            // A failed expectation in the child would not reach the parent, so the result travels
            // as a normal exit, which the WIFSIGNALED check then rejects.
            if (!installed || again || !CrashHandler::isInstalled()) _exit(3);
        },
        [] { std::raise(SIGSEGV); });
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(reportsIn(first.path()).size(), 1u);
    EXPECT_TRUE(reportsIn(second.path()).empty());
}

TEST(CrashHandlerTest, AProcessThatDoesNotCrashWritesNothing) {
    testing_support::TempDir dir;
    const int status = crashInChild([&] { CrashHandler::install(dir.path()); }, [] {});
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(reportsIn(dir.path()).empty());
}

}  // namespace
