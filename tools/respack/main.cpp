// respack: builds the resource pack from the text sources in resources/.
//   respack --source <resources> --out <pack> --font-dir <folder> [--stamp <file>]
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "tools/respack/PackBuilder.h"

// Returns 2 for a bad command line, 1 when the build throws and 0 on success, so a calling script
// can tell them apart. If an option is repeated, its last value counts.
int main(int argc, char** argv) {
    respack::PackOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // Every option takes a value, so this is tested before the name is looked at: an unknown
        // option in last place is reported as needing a value.
        if (i + 1 >= argc) {
            std::fprintf(stderr, "respack: %s needs a value\n", flag.c_str());
            return 2;
        }
        const char* value = argv[++i];
        if (flag == "--source") {
            options.sourceDir = value;
        } else if (flag == "--out") {
            options.outDir = value;
        } else if (flag == "--font-dir") {
            options.fontDir = value;
        } else if (flag == "--stamp") {
            options.stampFile = value;
        } else {
            std::fprintf(stderr, "respack: unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    // The stamp file is optional and so isn't tested here.
    if (options.sourceDir.empty() || options.outDir.empty() || options.fontDir.empty()) {
        std::fprintf(
            stderr,
            "usage: respack --source <resources> --out <pack> --font-dir <folder> [--stamp <file>]\n");
        return 2;
    }
    // A broken source surfaces as an exception, and its message becomes the one line printed.
    try {
        const auto written = respack::PackBuilder(options).run();
        std::printf("respack: %zu files in %s\n", written.size(), options.outDir.string().c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "respack: %s\n", error.what());
        return 1;
    }
    return 0;
}
