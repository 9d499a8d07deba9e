// Writes preferences in an endless loop until it is killed: the preference-store test kills it at
// random moments and then checks that the file is still whole.
//
//   preference_writer <preference file>
//
// Every round raises "counter" by one and sets "payload" to a long text made from the counter,
// so a reader can tell a complete value from a torn one. "ready" goes to stdout once the first
// round is on disk.
#include <cstdio>
#include <string>

#include "platform/desktop/PreferenceStore.h"

namespace {
std::string payloadFor(int counter) {
    return std::string(20000, static_cast<char>('a' + counter % 26)) + ":" + std::to_string(counter);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <preference file>\n", argv[0]);
        return 2;
    }
    platform::PreferenceStore store(argv[1]);
    int counter = store.getInt("counter", 0);
    bool announced = false;
    for (;;) {
        ++counter;
        store.setInt("counter", counter);
        store.setString("payload", payloadFor(counter));
        if (!announced) {
            store.flush();
            std::printf("ready\n");
            std::fflush(stdout);
            announced = true;
        }
    }
}
