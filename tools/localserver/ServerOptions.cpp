/*
 * Turns the command line into a ServerOptions and supplies the usage text. parse walks the
 * arguments once, stops at the first bad one with a message in error, and checks for the store
 * folder only after the loop. A repeated option keeps its last value. After a false return, out
 * may hold the options read so far.
 */
#include "tools/localserver/ServerOptions.h"

namespace {
// Takes digits only, so signs and blanks are refused. The cap of 12 characters keeps stoll from
// overflowing before the range is tested.
bool parseNumber(const std::string& text, long long low, long long high, long long& out) {
    if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    out = std::stoll(text);
    return out >= low && out <= high;
}
}  // namespace

bool ServerOptions::parse(int argc, const char* const* argv, ServerOptions& out, std::string& error) {
    out = ServerOptions();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string value;
        // Moves i onto the value so that the loop goes on behind it: with --port at 1, the value
        // is read at 2 and the loop continues at 3. The next argument is taken as it stands, even
        // one that looks like an option.
        const auto takeValue = [&]() {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            value = argv[++i];
            return true;
        };
        long long number = 0;
        if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--loose") {
            out.looseMatch = true;
        } else if (arg == "--bootstrap") {
            out.bootstrap = true;
        } else if (arg == "--port") {
            if (!takeValue()) return false;
            if (!parseNumber(value, 0, 65535, number)) {
                error = "--port wants a port from 0 to 65535, not \"" + value + "\"";
                return false;
            }
            out.port = static_cast<int>(number);
        } else if (arg == "--store" || arg == "--world" || arg == "--resources") {
            if (!takeValue()) return false;
            if (value.empty()) {
                error = arg + " needs a path";
                return false;
            }
            (arg == "--store" ? out.storeDir : arg == "--world" ? out.worldFile : out.resourceDir) = value;
        } else if (arg == "--max-body") {
            if (!takeValue()) return false;
            // The upper bound is the 1073741824 of the message; change both together.
            if (!parseNumber(value, 1024, 1LL << 30, number)) {
                error = "--max-body wants a number of bytes from 1024 to 1073741824, not \"" + value + "\"";
                return false;
            }
            out.maxBodyBytes = static_cast<std::size_t>(number);
        } else {
            error = "unknown argument \"" + arg + "\"";
            return false;
        }
    }
    // Help lifts the need for a store but not the other checks: "--help --foo" still fails on the
    // unknown argument.
    if (out.storeDir.empty() && !out.help) {
        error = "--store is needed: the folder the world is kept in";
        return false;
    }
    return true;
}

// The defaults are plain text here, so a changed one must be edited by hand.
std::string ServerOptions::usage(const std::string& program) {
    return "usage: " + program +
           " --store DIR [--port N] [--world FILE] [--resources DIR] [--max-body BYTES]\n"
           "       [--loose] [--bootstrap]\n"
           "  --store DIR        the folder of the world (made when missing)\n"
           "  --port N           the port on 127.0.0.1 (default 48082; 0 picks a free one)\n"
           "  --world FILE       the world a fresh store starts with (default: the pack's\n"
           "                     localserver/world.json)\n"
           "  --resources DIR    the game's resource pack: forbidden names and tuning data\n"
           "                     (default: the pack of this build)\n"
           "  --max-body BYTES   the largest request body answered (default 1048576)\n"
           "  --loose            the battle server offers a report of the level from another scene\n"
           "                     when it has none of the scene asked for\n"
           "  --bootstrap        the battle server offers a generated opponent when no stored\n"
           "                     report fits (else it answers that there is none)\n";
}
