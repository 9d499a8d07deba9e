#pragma once

#include <string>

#include "net/AtomicText.h"

// The player's side of the battle server. For now the start-up part: the addresses, the VS level,
// the best VS time and the folder of battle-report files.
class ReportManager {
public:
    // The battle script (match requests, report uploads) and the two prefixes of a report's
    // download address. The HTTP client replaces all four with their fallback forms after a
    // transport failure; any thread may read them.
    static AtomicText REPORT_URL;
    static AtomicText UPLOAD_REPORT_URL;
    static AtomicText REPORT_REQUEST_BASE_URL;
    static AtomicText REPORT_REQUEST_BASE_URL_BACKUP;

    // Start-up: the four addresses on the primary battle-server host; the VS level
    // ("battle_mission", default 1) and the best VS time ("battle_time", default 0); the writable
    // directory as the report folder.
    static void init();

    static int s_battleLevel;
    static int s_bestTime;
    static std::string s_reportDir;
};
