#pragma once

#include "net/AtomicText.h"

// The player's side of the battle server.
class ReportManager {
public:
    // The battle script (match requests, report uploads) and the two prefixes of a report's
    // download address. The HTTP client replaces all four with their fallback forms after a
    // transport failure; any thread may read them.
    static AtomicText REPORT_URL;
    static AtomicText UPLOAD_REPORT_URL;
    static AtomicText REPORT_REQUEST_BASE_URL;
    static AtomicText REPORT_REQUEST_BASE_URL_BACKUP;

    // Start-up: the four addresses on the primary battle-server host.
    static void init();
};
