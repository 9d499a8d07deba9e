// Writes the hub-ready profile into a data folder for the runner:
//
//   hub_profile --data-dir DIR [--date YYYY-MM-DD]
//
// The profile is dated today (or the date given: a run with --seed starts on 2024-06-15), so the
// game's new-day check leaves the streak, the daily kills and the open login reward as written.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/hubprofile/HubProfile.h"

namespace {
int usage(const char* program) {
    std::fprintf(stderr, "usage: %s --data-dir DIR [--date YYYY-MM-DD]\n", program);
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::string dataDir;
    hubprofile::HubProfile::Day day = hubprofile::HubProfile::today();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--data-dir") == 0 && i + 1 < argc) {
            dataDir = argv[++i];
        } else if (std::strcmp(argv[i], "--date") == 0 && i + 1 < argc) {
            if (!hubprofile::HubProfile::parseDay(argv[++i], day)) {
                std::fprintf(stderr, "%s: \"%s\" is not a date YYYY-MM-DD\n", argv[0], argv[i]);
                return 2;
            }
        } else {
            return usage(argv[0]);
        }
    }
    if (dataDir.empty()) return usage(argv[0]);
    std::string error;
    if (!hubprofile::HubProfile::write(dataDir, day, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
        return 1;
    }
    std::printf("wrote the hub profile dated %d, day %d, into %s\n", day.year, day.dayOfYear + 1,
                dataDir.c_str());
    return 0;
}
