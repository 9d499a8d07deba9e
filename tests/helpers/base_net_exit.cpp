// Starts one GET and ends the program while the transfer is still in flight: the HTTP client's
// test checks that the process then exits cleanly and that the callback never runs.
//
//   base_net_exit <url> <file>
//
// It waits until <file> exists (the test's server makes it when the request arrives), then
// returns from main. The callback, if it ever ran, would print "called back" and touch a global
// that static destruction has already taken down.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "net/BaseNet.h"

namespace {
std::string s_lastReply = "none";

void onDone(REPONSE_CODE, const char* text, const char*) {
    s_lastReply = text ? text : "";
    std::printf("called back\n");
    std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <url> <file>\n", argv[0]);
        return 2;
    }
    engine::setLogSink([](const char*, const std::string&) {});
    BaseNet::request(argv[1], onDone, {}, REQUEST_GET);
    for (int i = 0; i < 2000 && !std::filesystem::exists(argv[2]); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::printf("in flight\n");
    return 0;
}
