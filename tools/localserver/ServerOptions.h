#pragma once

#include <cstddef>
#include <string>

// The program's command line:
//   localserver --store DIR [--port N] [--world FILE] [--resources DIR] [--max-body BYTES]
//               [--loose] [--bootstrap]
struct ServerOptions {
    static constexpr int DEFAULT_PORT = 48082;  // the port of the shipped game-server address

    int port = DEFAULT_PORT;  // 0 picks a free port
    std::string storeDir;
    std::string worldFile;    // empty: <resources>/localserver/world.json when it exists
    std::string resourceDir;  // empty: the pack of the build the program belongs to
    std::size_t maxBodyBytes = 1 << 20;
    bool looseMatch = false;  // a match may offer a report of the level from another scene
    bool bootstrap = false;   // a match with nothing that fits offers a generated opponent
    bool help = false;

    // False, with a message naming the argument, when the command line is wrong.
    static bool parse(int argc, const char* const* argv, ServerOptions& out, std::string& error);
    static std::string usage(const std::string& program);
};
