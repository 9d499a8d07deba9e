#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

#include "net/AtomicText.h"
#include "net/BaseNet.h"

class BasicReport;

// The outcome of the last match request and report download, polled by the matching screen.
enum REPORT_DOWNLOAD_RESULT {
    REPORT_DOWNLOAD_PENDING = 0,      // the match request or the download is under way
    REPORT_DOWNLOAD_RETRYING = 1,     // the first download failed; the backup address is tried
    REPORT_DOWNLOAD_FAILED = 2,       // the match failed, or both downloads did
    REPORT_DOWNLOAD_READY = 3,        // the opponent's report is in DOWNLOAD_FILE, checked
    REPORT_DOWNLOAD_NO_OPPONENT = 4,  // the server had no report to offer
};

// The player's side of the battle server, all static: the VS level and the best battle time at
// it (in the preferences), the upload of a finished battle's report, and the match request and
// report download that find an opponent.
//
// One match at a time: each downloadReport() starts a new generation, which its requests carry.
// A request of an older generation changes nothing when it ends and removes the file it
// downloaded. A download goes to a file of its own generation and becomes DOWNLOAD_FILE only once
// it has been read as a report (ReportReader); a file that fails counts as a failed download.
class ReportManager {
public:
    static constexpr const char* KEY_BATTLE_LEVEL = "battle_mission";
    static constexpr const char* KEY_TIME = "battle_time";
    static constexpr const char* BATTLE_ID = "battleid";  // the match reply's key
    static constexpr const char* NO_OPPONENT_ID = "null";
    static constexpr const char* UPLOAD_FILE_PREFIX = "user-temp1.";
    static constexpr const char* DOWNLOAD_FILE = "user-temp2";

    static constexpr int MAX_LEVEL = 15;
    static constexpr int LEVEL_UP_TIME = 181;  // s: a battle this long raises the level
    // What a report must show to be uploaded.
    static constexpr int MIN_UPLOAD_TIME = 30;  // s
    static constexpr int MAX_UPLOAD_TIME = 360;
    static constexpr float MIN_NOTE_RATE = 30.f;      // frames per second
    static constexpr int MAX_NO_ACTION_TIME = 10000;  // ms
    static constexpr const char* REPORT_VERSION_PARAM = "4";

    // The battle script (match requests, report uploads) and the two prefixes of a report's
    // download address. The HTTP client replaces all four with their fallback forms after a
    // transport failure; any thread may read them.
    static AtomicText REPORT_URL;
    static AtomicText UPLOAD_REPORT_URL;
    static AtomicText REPORT_REQUEST_BASE_URL;
    static AtomicText REPORT_REQUEST_BASE_URL_BACKUP;

    // Start-up: the four addresses on the primary battle-server host; the VS level
    // (KEY_BATTLE_LEVEL, default 1) and the best time (KEY_TIME, default 0); the writable
    // directory as the folder of report files.
    static void init();

    static int getReportLevel() { return s_iLevel; }
    static int getReportDownloadResult() { return s_iDownloadResult.load(std::memory_order_acquire); }
    // Where a ready opponent's report is.
    static std::string getDownloadedReportPath() { return s_BaseDir + DOWNLOAD_FILE; }

    // At the end of a recorded battle: stamps the level into the header, raises the level after
    // a battle of LEVEL_UP_TIME or more (else keeps the best time), stores both, and uploads the
    // report when it passes the upload gates. Its file is removed whatever happens.
    static void uploadReport(BasicReport* report);
    // Starts a match for the scene of the current mission (the VS mission the entry panel made):
    // removes DOWNLOAD_FILE, sets the result pending and asks the server for an opponent; a
    // report offered is downloaded (a second time from the backup address when the first fails).
    static void downloadReport();
    // The same for a scene given.
    static void downloadReport(int sceneType);

    // The upload's file: s_BaseDir + UPLOAD_FILE_PREFIX + the unix time.
    static void prepareUploadReport();
    // Writes the bytes to the upload's file as gzip; false when that failed.
    static bool generateUploadReport(const uint8_t* bytes, std::size_t length);

    static int s_iLevel;
    static int s_iTime;  // s
    static std::string s_BaseDir;
    static std::string _uploadReportPath;
    // The battle id of the last match reply of the current match.
    static AtomicText s_sBattleId;

private:
    static void onUploadDone(REPONSE_CODE code, const char* text, const char* path);
    static void onMatchDone(int generation, REPONSE_CODE code, const char* text);
    static void onDownloadDone(int generation, const std::string& battleId, bool fromBackup,
                               REPONSE_CODE code, const char* text, const char* path);
    static void startDownload(int generation, const std::string& battleId, bool fromBackup);
    // Stores the result when the generation is still the current one.
    static bool setResult(int generation, int result);

    static std::atomic<int> s_iDownloadResult;
    // Guards the generation together with the result and DOWNLOAD_FILE, so that a request ending
    // while a new match starts cannot leave its outcome in the new one.
    static std::mutex s_matchMutex;
    static int s_generation;
};
