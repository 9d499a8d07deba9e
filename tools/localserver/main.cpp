// The local game server as a program: answers the game's batches and the battle server's requests
// on 127.0.0.1 from the store folder until it is interrupted (SIGINT or SIGTERM).
#include <signal.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/localserver/LocalServer.h"
#include "tools/localserver/ServerOptions.h"

namespace {
namespace fs = std::filesystem;

// The pack of the build this program is part of: <build>/tools/localserver/../../resources.
std::string defaultResourceDir() {
    char self[PATH_MAX] = {0};
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (n <= 0) return "resources";
    return (fs::path(std::string(self, static_cast<std::size_t>(n))).parent_path() / ".." / ".." /
            "resources")
        .lexically_normal()
        .string();
}
}  // namespace

int main(int argc, char** argv) {
    ServerOptions options;
    std::string error;
    if (!ServerOptions::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "%slocalserver: %s\n", ServerOptions::usage(argv[0]).c_str(), error.c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", ServerOptions::usage(argv[0]).c_str());
        return 0;
    }
    localserver::LocalServerConfig config;
    config.storeDir = options.storeDir;
    config.resourceDir = options.resourceDir.empty() ? defaultResourceDir() : options.resourceDir;
    config.worldFile = options.worldFile;
    if (config.worldFile.empty()) {
        const fs::path packWorld = fs::path(config.resourceDir) / "localserver" / "world.json";
        if (fs::is_regular_file(packWorld)) config.worldFile = packWorld.string();
    }
    config.maxBodyBytes = options.maxBodyBytes;
    config.battle.loose = options.looseMatch;
    config.battle.bootstrap = options.bootstrap;

    // Wait for the stop signals on this thread; the listener threads must not take them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        localserver::LocalServer server(config);
        const int port = server.listen(options.port);
        if (port < 0) {
            std::fprintf(stderr, "localserver: cannot listen on 127.0.0.1:%d\n", options.port);
            return 1;
        }
        std::printf("localserver: listening on http://127.0.0.1:%d%s (store %s)\n", port,
                    localserver::LocalServerConfig::DEFAULT_PATH, config.storeDir.c_str());
        std::printf("localserver: the battle server on the same port%s%s\n",
                    config.battle.loose ? ", loose" : "",
                    config.battle.bootstrap ? ", with generated opponents" : "");
        std::fflush(stdout);
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.stop();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "localserver: %s\n", failure.what());
        return 1;
    }
    return 0;
}
