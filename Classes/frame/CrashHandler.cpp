#include "frame/CrashHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <ctime>

namespace {

constexpr int MAX_FRAMES = 64;
constexpr std::size_t ALT_STACK_SIZE = 256 * 1024;

struct FatalSignal {
    int number;
    const char* name;
};
constexpr FatalSignal FATAL_SIGNALS[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"},   {SIGFPE, "SIGFPE"},
    {SIGILL, "SIGILL"},   {SIGABRT, "SIGABRT"}, {SIGTRAP, "SIGTRAP"},
};

std::atomic<bool> s_installed{false};
volatile sig_atomic_t s_handling = 0;
char s_directory[PATH_MAX];  // ends with '/'
alignas(16) char s_altStack[ALT_STACK_SIZE];

// Everything below runs inside the signal handler: no allocation, no locks, no stdio.

const char* signalName(int number) {
    for (const FatalSignal& signal : FATAL_SIGNALS)
        if (signal.number == number) return signal.name;
    return "unknown";
}

// Appends `text` to the buffer at `used`, keeping room for the terminating zero.
void append(char* buffer, std::size_t size, std::size_t& used, const char* text) {
    while (*text && used + 1 < size)
        buffer[used++] = *text++;
    buffer[used] = '\0';
}

void appendNumber(char* buffer, std::size_t size, std::size_t& used, long long value) {
    char digits[24];
    int count = 0;
    unsigned long long magnitude =
        value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude && count < static_cast<int>(sizeof digits) - 1);
    if (value < 0) digits[count++] = '-';
    char text[sizeof digits + 1];
    for (int i = 0; i < count; ++i)
        text[i] = digits[count - 1 - i];
    text[count] = '\0';
    append(buffer, size, used, text);
}

void writeAll(int fd, const char* text, std::size_t length) {
    while (length > 0) {
        const ssize_t written = write(fd, text, length);
        if (written <= 0) return;
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}

void writeReport(int number) {
    char path[PATH_MAX + 64];
    std::size_t used = 0;
    path[0] = '\0';
    append(path, sizeof path, used, s_directory);
    append(path, sizeof path, used, CrashHandler::REPORT_PREFIX);
    appendNumber(path, sizeof path, used, static_cast<long long>(time(nullptr)));
    append(path, sizeof path, used, "-");
    appendNumber(path, sizeof path, used, static_cast<long long>(getpid()));
    append(path, sizeof path, used, CrashHandler::REPORT_SUFFIX);

    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return;

    char header[256];
    used = 0;
    header[0] = '\0';
    append(header, sizeof header, used, "crash report\nsignal: ");
    appendNumber(header, sizeof header, used, number);
    append(header, sizeof header, used, " (");
    append(header, sizeof header, used, signalName(number));
    append(header, sizeof header, used, ")\npid: ");
    appendNumber(header, sizeof header, used, static_cast<long long>(getpid()));
    append(header, sizeof header, used, "\nbacktrace:\n");
    writeAll(fd, header, used);

    void* frames[MAX_FRAMES];
    const int count = backtrace(frames, MAX_FRAMES);
    backtrace_symbols_fd(frames, count, fd);
    close(fd);
}

void reraise(int number) {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(number, &action, nullptr);
    // Still blocked while the handler runs: delivered with the default action when it returns (a
    // fault that returns faults again, and meets the default action too).
    raise(number);
}

void onFatalSignal(int number, siginfo_t*, void*) {
    if (!s_handling) {
        s_handling = 1;
        writeReport(number);
    }
    reraise(number);
}

}  // namespace

bool CrashHandler::install(const std::string& reportDirectory) {
    std::string directory = reportDirectory.empty() ? std::string("./") : reportDirectory;
    if (directory.back() != '/') directory.push_back('/');
    if (directory.size() >= sizeof s_directory) return false;
    if (s_installed.exchange(true)) return false;
    std::memcpy(s_directory, directory.c_str(), directory.size() + 1);

    // The first backtrace() loads the unwinder, which allocates: do it now, not in the handler.
    void* warmUp[1];
    backtrace(warmUp, 1);

    stack_t stack;
    std::memset(&stack, 0, sizeof stack);
    stack.ss_sp = s_altStack;
    stack.ss_size = sizeof s_altStack;
    sigaltstack(&stack, nullptr);

    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const FatalSignal& signal : FATAL_SIGNALS)
        sigaddset(&action.sa_mask, signal.number);
    for (const FatalSignal& signal : FATAL_SIGNALS)
        sigaction(signal.number, &action, nullptr);
    return true;
}

bool CrashHandler::isInstalled() {
    return s_installed.load();
}
