/*
 * Matches the player with an opponent on the battle server and uploads the player's own finished
 * battles, keeping the VS level and best time in the preferences. init() has to run first, since
 * the addresses and file paths used later rest on what it sets. A match is a chain of callbacks:
 * downloadReport() asks, onMatchDone() takes the battle id, startDownload() fetches the file, and
 * onDownloadDone() checks it and puts it in place or turns to the backup address. The generation
 * passed along this chain, compared under s_matchMutex, keeps an outdated match from changing the
 * current result.
 */
#include "vs/ReportManager.h"

#include <cstdio>
#include <map>
#include <vector>

#include "battle/BaseMission.h"
#include "data/GameData.h"
#include "data/WallClock.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "frame/GZipStream.h"
#include "frame/JsonHelper.h"
#include "frame/Preferences.h"
#include "net/BattleId.h"
#include "net/BattleServerAddress.h"
#include "vs/BasicReport.h"
#include "vs/ReportReader.h"

namespace {
constexpr const char* TAG = "ReportManager";
// Reply texts reach the log cut to this length.
constexpr int MAX_LOGGED_TEXT = 16384;

std::string battleIdOf(const char* text) {
    const JsonNode reply = JsonNode::parse(text, nullptr, false);
    return JsonHelper::optString(reply, ReportManager::BATTLE_ID);
}
}  // namespace

AtomicText ReportManager::REPORT_URL;
AtomicText ReportManager::UPLOAD_REPORT_URL;
AtomicText ReportManager::REPORT_REQUEST_BASE_URL;
AtomicText ReportManager::REPORT_REQUEST_BASE_URL_BACKUP;
int ReportManager::s_iLevel = 1;
int ReportManager::s_iTime = 0;
std::string ReportManager::s_BaseDir;
std::string ReportManager::_uploadReportPath;
AtomicText ReportManager::s_sBattleId;
std::atomic<int> ReportManager::s_iDownloadResult{REPORT_DOWNLOAD_PENDING};
std::mutex ReportManager::s_matchMutex;
int ReportManager::s_generation = 0;

// Both download prefixes start out equal, so the second attempt goes to a different address only
// once one of them has been replaced.
void ReportManager::init() {
    const std::string host = BattleServerAddress::primaryHost();
    REPORT_URL.set(BattleServerAddress::scriptUrl(host));
    UPLOAD_REPORT_URL.set(BattleServerAddress::scriptUrl(host));
    REPORT_REQUEST_BASE_URL.set(BattleServerAddress::reportBaseUrl(host));
    REPORT_REQUEST_BASE_URL_BACKUP.set(BattleServerAddress::reportBaseUrl(host));
    s_iLevel = Preferences::getInstance()->getIntForKey(KEY_BATTLE_LEVEL, 1);
    s_iTime = Preferences::getInstance()->getIntForKey(KEY_TIME, 0);
    s_BaseDir = engine::FileUtils::getInstance()->getWritablePath();
}

void ReportManager::prepareUploadReport() {
    _uploadReportPath = s_BaseDir + UPLOAD_FILE_PREFIX + std::to_string(WallClock::now());
}

// Writes to the path that prepareUploadReport() set last, so that call has to come first. The
// stream is closed even after a failed write, and the result of closing counts too, because
// buffered compressed data may reach the file only then.
bool ReportManager::generateUploadReport(const uint8_t* bytes, std::size_t length) {
    std::unique_ptr<GZipStream> stream = GZipStream::open(_uploadReportPath, GZM_WRITE, BBO_BIG_ENDIAN);
    if (!stream) return false;
    const bool written = stream->writeBytes(bytes, static_cast<unsigned>(length));
    return stream->close() && written;
}

void ReportManager::uploadReport(BasicReport* report) {
    if (!report) return;
    prepareUploadReport();
    const std::string path = _uploadReportPath;
    // Stamped before the level can rise: a 200 s battle at level 3 is reported as level 3, and
    // afterwards the level is 4 with a best time of 0. At level 15 the first branch no longer
    // applies, so the same battle can only improve the best time.
    report->getHeader().level = static_cast<int16_t>(s_iLevel);

    const int time = report->getBattleTime();
    if (time >= LEVEL_UP_TIME && s_iLevel <= MAX_LEVEL - 1) {
        ++s_iLevel;
        s_iTime = 0;
    } else if (time > s_iTime) {
        s_iTime = time;
    }
    Preferences::getInstance()->setIntForKey(KEY_BATTLE_LEVEL, s_iLevel);
    Preferences::getInstance()->setIntForKey(KEY_TIME, s_iTime);

    // Level and time are already stored here, so a battle that fails these gates still counts for
    // the player: 400 s raises the level but is not uploaded. The limits themselves pass, so 30 s
    // and 360 s are both accepted. No file exists yet, which is why nothing is removed on this
    // return.
    if (report->getNoteRate() < MIN_NOTE_RATE || report->getNoActionTime() > MAX_NO_ACTION_TIME ||
        time > MAX_UPLOAD_TIME || time < MIN_UPLOAD_TIME || s_iLevel > MAX_LEVEL)
        return;

    std::vector<uint8_t> bytes;
    if (!report->genBinary(bytes)) {
        engine::log(TAG, "report not uploaded: its header cannot hold the device id");
        return;
    }
    // A failed write can leave a partial file behind, so it is removed here; after a successful
    // one the removal is left to onUploadDone().
    if (!generateUploadReport(bytes.data(), bytes.size())) {
        std::remove(path.c_str());
        return;
    }
    const std::map<std::string, std::string> params = {{"function", "2"},
                                                       {"deviceid", report->getHeader().deviceId}};
    BaseNet::request(UPLOAD_REPORT_URL.get().c_str(), onUploadDone, params, REQUEST_UPLOAD, path.c_str());
}

void ReportManager::onUploadDone(REPONSE_CODE, const char* text, const char* path) {
    if (text) engine::log(TAG, "upload report: %.*s", MAX_LOGGED_TEXT, text);
    // The file of this request: a later battle may already have made another.
    if (path) std::remove(path);
}

// Comparing and storing under one lock matters: otherwise a new match could begin between the two
// steps and receive the old match's result.
bool ReportManager::setResult(int generation, int result) {
    std::lock_guard<std::mutex> lock(s_matchMutex);
    if (generation != s_generation) return false;
    s_iDownloadResult.store(result, std::memory_order_release);
    return true;
}

void ReportManager::downloadReport() {
    const BaseMission* mission = GameData::getCurrentMission();
    if (!mission) engine::log(TAG, "match report: no current mission; asking for scene 0");
    downloadReport(mission ? static_cast<int>(mission->getSceneType()) : 0);
}

void ReportManager::downloadReport(int sceneType) {
    int generation = 0;
    {
        // The new number, the removal of the old report and the pending result form one step under
        // the lock. A late download therefore finishes either before it, and its file is removed
        // here, or after it, and is turned away by its old number.
        std::lock_guard<std::mutex> lock(s_matchMutex);
        generation = ++s_generation;
        std::remove(getDownloadedReportPath().c_str());
        s_iDownloadResult.store(REPORT_DOWNLOAD_PENDING, std::memory_order_release);
    }
    s_sBattleId.set("");
    const std::map<std::string, std::string> params = {
        {"function", "1"},
        {"deviceid", SingleReport::getDeviceId()},
        {"time", std::to_string(s_iTime)},
        {"level", std::to_string(s_iLevel)},
        {"version", REPORT_VERSION_PARAM},
        {"scene", std::to_string(sceneType)},
    };
    // The callback holds its own copy of the generation, so it still knows which match it belongs
    // to after s_generation has moved on.
    BaseNet::request(
        REPORT_URL.get().c_str(),
        [generation](REPONSE_CODE code, const char* text, const char*) {
            onMatchDone(generation, code, text);
        },
        params, REQUEST_GET);
}

// Ends the match with a result, or goes on to the download with a checked id. A missing reply text
// counts as a failure even when the code is RC_OK.
void ReportManager::onMatchDone(int generation, REPONSE_CODE code, const char* text) {
    if (code != RC_OK || !text) {
        setResult(generation, REPORT_DOWNLOAD_FAILED);
        return;
    }
    engine::log(TAG, "match report: %.*s", MAX_LOGGED_TEXT, text);
    const std::string battleId = battleIdOf(text);
    {
        std::lock_guard<std::mutex> lock(s_matchMutex);
        if (generation != s_generation) return;
        s_sBattleId.set(battleId);
    }
    // Tested before the id check, so that having no opponent gets its own result instead of
    // counting as a failure.
    if (battleId == NO_OPPONENT_ID) {
        setResult(generation, REPORT_DOWNLOAD_NO_OPPONENT);
        return;
    }
    // The id goes into the download address: anything but a plain one (an empty one too) ends
    // the match.
    if (!BattleId::isValid(battleId)) {
        engine::log(TAG, "match report: not a battle id; the match failed");
        setResult(generation, REPORT_DOWNLOAD_FAILED);
        return;
    }
    startDownload(generation, battleId, false);
}

void ReportManager::startDownload(int generation, const std::string& battleId, bool fromBackup) {
    const std::string base =
        fromBackup ? REPORT_REQUEST_BASE_URL_BACKUP.get() : REPORT_REQUEST_BASE_URL.get();
    // The generation in the name keeps overlapping matches apart: match 3 downloads to
    // "user-temp2.3" while match 4 uses "user-temp2.4". Both attempts of one match share the name.
    const std::string file = s_BaseDir + DOWNLOAD_FILE + "." + std::to_string(generation);
    BaseNet::request(
        (base + battleId).c_str(),
        [generation, battleId, fromBackup](REPONSE_CODE code, const char* text, const char* path) {
            onDownloadDone(generation, battleId, fromBackup, code, text, path);
        },
        {}, REQUEST_DOWNLOAD, file.c_str());
}

void ReportManager::onDownloadDone(int generation, const std::string& battleId, bool fromBackup,
                                   REPONSE_CODE code, const char* text, const char* path) {
    const std::string file = path ? path : "";
    bool usable = false;
    // The file is read before the lock is taken, so inflating it does not hold up a new match. The
    // parsed header and stamps serve only as a check and are dropped.
    if (code == RC_OK && text && !file.empty()) {
        SingleReport header;
        std::vector<uint64_t> stamps;
        const ReportReader::Result result = ReportReader::read(file, header, stamps);
        usable = result == ReportReader::REPORT_OK;
        if (!usable)
            engine::log(TAG, "download report: %s refused, %s", battleId.c_str(),
                        ReportReader::describe(result));
    }
    {
        std::lock_guard<std::mutex> lock(s_matchMutex);
        if (generation != s_generation) {
            if (!file.empty()) std::remove(file.c_str());
            return;
        }
        if (usable) {
            // The rename comes before READY is stored, so whoever polls READY finds the whole
            // report under its final name. If it fails, the code below handles the download like
            // an unusable one.
            if (std::rename(file.c_str(), getDownloadedReportPath().c_str()) == 0) {
                engine::log(TAG, "download report: %s", getDownloadedReportPath().c_str());
                s_iDownloadResult.store(REPORT_DOWNLOAD_READY, std::memory_order_release);
                return;
            }
            engine::log(TAG, "download report: %s could not be put in place", battleId.c_str());
        }
        if (!file.empty()) std::remove(file.c_str());
        s_iDownloadResult.store(fromBackup ? REPORT_DOWNLOAD_FAILED : REPORT_DOWNLOAD_RETRYING,
                                std::memory_order_release);
        if (fromBackup) return;
    }
    // Reached only after a failed first attempt, with the lock released. If a newer match starts
    // meanwhile, this request still carries the old generation and its outcome is discarded.
    startDownload(generation, battleId, true);
}
