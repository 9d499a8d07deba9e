// The battle-server client against a local battle server.
#include "vs/ReportManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "VsTest.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "frame/Preferences.h"
#include "frame/Settings.h"
#include "net/BaseNet.h"
#include "peers/BattleServerPeer.h"
#include "vs/BasicReport.h"
#include "vs/BattleMission.h"
#include "vs/ReportStamp.h"

namespace {

using testing_support::BattleServerPeer;
using Reply = BattleServerPeer::Reply;

// The id a fresh profile gets in these tests: the first GUID from Java, a dash and the wall
// clock's seconds.
constexpr const char* DEVICE_ID = "guid-1-1700000000";

std::string fixture(const std::string& name) {
    return std::string(BC_VS_FIXTURE_DIR) + "/" + name;
}

// Polls until the condition holds, as the network's results arrive while the test goes on. The
// condition is checked before the first sleep, so one that already holds returns at once; after 20
// seconds the answer is false. The steady clock keeps the deadline free of changes to the wall
// clock.
bool waitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A gate holds the reply back until the test calls open(), which makes the states in between
// observable.
Reply bodyReply(int status, const std::string& body, std::shared_ptr<BattleServerPeer::Gate> gate = nullptr) {
    Reply reply;
    reply.status = status;
    reply.body = body;
    reply.gate = std::move(gate);
    return reply;
}

class ReportManagerTest : public VsTest {
protected:
    void SetUp() override {
        VsTest::SetUp();
        // The peer has to be running before host() is used for the settings.
        m_peer.start();
        // Both addresses lead to the same peer, so a second try from the backup address arrives
        // there too.
        useHosts(m_peer.host(), m_peer.host());
        m_valid = readFile(fixture("valid.gz"));
    }
    void TearDown() override {
        // Requests are ended before the base fixture is taken down, since cancelAll() waits for
        // running callbacks and these use the files and settings of the test.
        BaseNet::cancelAll();
        VsTest::TearDown();
    }

    // Points the client at two servers. The settings are loaded first, because init() builds the
    // report addresses from them; calling it again also undoes an earlier turn to the fallback
    // host.
    void useHosts(const std::string& primary, const std::string& fallback) {
        nlohmann::json values = {{Settings::BATTLE_SERVER_HOST, primary},
                                 {Settings::BATTLE_SERVER_FALLBACK_HOST, fallback},
                                 {Settings::DOWNLOAD_LIMIT_BYTES, 1048576},
                                 {Settings::REPORT_INFLATED_LIMIT_BYTES, 1048576}};
        Settings::getInstance()->loadTexts(values.dump(), "");
        ReportManager::init();
    }

    // A finished recording of `seconds` at `rate` frames per second whose last action came
    // `idleMs` before its last stamp.
    static engine::RefPtr<BasicReport> recording(int seconds, float rate = 60.f, int idleMs = 0) {
        auto report = engine::RefPtr<BasicReport>::adopt(new BasicReport());
        SingleReport& header = report->getHeader();
        header.version = SingleReport::REPORT_VERSION;
        // The battle's length is this field, not the span of the stamps: a recording of 200
        // seconds here still has stamps of just over one second when idleMs is 0.
        header.battleTime = static_cast<int16_t>(seconds);
        header.missionZombieSeed = 77;
        header.bossSeed = 78;
        header.sceneType = 1;
        // The order is id, level, bullets, total bullets.
        header.guns[0] = {5, 2, 30, 120};
        header.guns[1] = {12, 1, 8, 40};
        header.maxArmor = 90;
        report->addStamp(ReportStamp::make(0, EVT_CHANGE_HP, 0, 0, 130), 0, false);
        // The one stamp marked as an action. The idle time runs from here to the last stamp:
        // idleMs 10001 puts that stamp at 11001 ms.
        report->addStamp(ReportStamp::make(1000, EVT_SHOOT, 300, 20, 0), 1000, true);
        report->addStamp(ReportStamp::make(1000 + idleMs, EVT_TIME, 300, 20, 0), 1000 + idleMs, false);
        // Frame time is in seconds, so a rate of 20 gives 0.05.
        report->setMeanFrameTime(1.f / rate);
        return report;
    }

    std::vector<std::string> uploadFiles() const {
        std::vector<std::string> found;
        // rfind() from position 0 can match only at the start of the name, which makes it a prefix
        // test.
        for (const std::string& name : writableFiles())
            if (name.rfind(ReportManager::UPLOAD_FILE_PREFIX, 0) == 0) found.push_back(name);
        return found;
    }
    bool noUploadFileLeft() {
        // Waits, because the file is removed when the request ends, which may be after the server
        // has stored the upload.
        return waitFor([this] { return uploadFiles().empty(); });
    }
    static bool waitResult(int result) {
        // Suits a result that stays. One that is soon replaced can slip by between two polls, so a
        // test that looks for it must hold the next reply with a gate.
        return waitFor([result] { return ReportManager::getReportDownloadResult() == result; });
    }
    int countRequests(const std::string& pathPart) {
        int n = 0;
        for (const auto& seen : m_peer.requests())
            if (seen.target.find(pathPart) != std::string::npos) ++n;
        return n;
    }
    // Counts from the start of the test, not per match.
    int downloads() { return countRequests(BattleServerPeer::REPORT_PATH); }
    // Only the ready report may remain of a match.
    std::vector<std::string> matchFiles() const {
        std::vector<std::string> found;
        // Matches by prefix, so files of single downloads that begin with the ready report's name
        // are found as well as the ready report.
        for (const std::string& name : writableFiles())
            if (name.rfind(ReportManager::DOWNLOAD_FILE, 0) == 0) found.push_back(name);
        return found;
    }

    BattleServerPeer m_peer;
    std::string m_valid;
};

TEST_F(ReportManagerTest, BattleTimeAndLevelDecideTheStoredLevelTheBestTimeAndTheUpload) {
    // A running total, because the peer keeps the uploads of earlier rounds.
    std::size_t uploads = 0;
    for (int level : {1, 14, 15}) {
        // The times lie on both sides of the three limits: 30 s for the upload, 181 s for the
        // level-up and 360 s for the longest upload.
        for (int seconds : {29, 30, 180, 181, 360, 361}) {
            SCOPED_TRACE("level " + std::to_string(level) + ", " + std::to_string(seconds) + " s");
            Preferences::getInstance()->setIntForKey(ReportManager::KEY_BATTLE_LEVEL, level);
            // A best time of 100 lies between the limits, so 30 s leaves it as it is and 180 s
            // replaces it.
            Preferences::getInstance()->setIntForKey(ReportManager::KEY_TIME, 100);
            // Loads the level and time just stored; without it the values of the previous round
            // would still count.
            ReportManager::init();
            engine::RefPtr<BasicReport> report = recording(seconds);
            ReportManager::uploadReport(report.get());

            // At level 14, 181 s gives level 15 and a best time of 0. At level 15 the level stays
            // and 181 becomes the best time. 361 s at level 1 still raises the level, though that
            // report is not uploaded.
            const bool levelUp = seconds >= 181 && level <= 14;
            const int level2 = levelUp ? level + 1 : level;
            const int best = levelUp ? 0 : std::max(100, seconds);
            EXPECT_EQ(ReportManager::s_iLevel, level2);
            EXPECT_EQ(ReportManager::s_iTime, best);
            // The stored values must follow the ones in memory, as init() reads them back.
            EXPECT_EQ(m_java->intAt(ReportManager::KEY_BATTLE_LEVEL), level2);
            EXPECT_EQ(m_java->intAt(ReportManager::KEY_TIME), best);

            const bool uploaded = seconds >= 30 && seconds <= 360;
            if (!uploaded) {
                EXPECT_TRUE(uploadFiles().empty()) << "no file for a report that is not uploaded";
                EXPECT_EQ(m_peer.uploads().size(), uploads);
                continue;
            }
            ++uploads;
            // The later rounds build on this total, so a wrong count ends the test here.
            ASSERT_TRUE(waitFor([&] { return m_peer.uploads().size() == uploads; }));
            EXPECT_TRUE(noUploadFileLeft());
            const BattleServerPeer::Report stored = m_peer.uploads().back().report;
            // A battle of 181 s at level 14 is sent as level 14, although the player already
            // stands at 15.
            EXPECT_EQ(stored.level, level) << "the level the battle was fought at";
            EXPECT_EQ(stored.battleTime, seconds);
        }
    }
}

TEST_F(ReportManagerTest, FrameRateIdleTimeAndTheLevelCapGateTheUpload) {
    // Each refused row breaks one rule and keeps the others: a mean rate under 30, more than 10000
    // ms without an action, or a level past 15. The recording's 200 s are within the upload's
    // range.
    const struct {
        float rate;
        int idleMs;
        int level;
        bool uploaded;
    } cases[] = {
        {29.5f, 0, 3, false},    {30.5f, 0, 3, true},  {60.f, 10000, 3, true},
        {60.f, 10001, 3, false}, {60.f, 0, 16, false},  // a stored level past the last one
    };
    std::size_t uploads = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " fps, idle " + std::to_string(c.idleMs) + ", level " +
                     std::to_string(c.level));
        Preferences::getInstance()->setIntForKey(ReportManager::KEY_BATTLE_LEVEL, c.level);
        ReportManager::init();
        engine::RefPtr<BasicReport> report = recording(200, c.rate, c.idleMs);
        ReportManager::uploadReport(report.get());
        if (c.uploaded) ++uploads;
        // For a refused row the total is already right, so the wait returns at its first check.
        ASSERT_TRUE(waitFor([&] { return m_peer.uploads().size() == uploads; }));
        EXPECT_TRUE(noUploadFileLeft());
    }
    // A level-up counts even for a report that is not uploaded.
    Preferences::getInstance()->setIntForKey(ReportManager::KEY_BATTLE_LEVEL, 4);
    Preferences::getInstance()->setIntForKey(ReportManager::KEY_TIME, 150);
    ReportManager::init();
    // 20 frames per second bars the upload, but 200 s is enough to go from level 4 to 5 and set
    // the best time back to 0.
    engine::RefPtr<BasicReport> slow = recording(200, 20.f);
    ReportManager::uploadReport(slow.get());
    EXPECT_EQ(m_java->intAt(ReportManager::KEY_BATTLE_LEVEL), 5);
    EXPECT_EQ(m_java->intAt(ReportManager::KEY_TIME), 0);
    EXPECT_EQ(m_peer.uploads().size(), uploads);
}

TEST_F(ReportManagerTest, TheUploadIsTheRecordingAsTheServerReadsIt) {
    // Characters of three bytes beside plain ones show that the name travels as UTF-8, unchanged.
    Player::setPlayerName("\u50f5\u5c38 Ann");
    engine::RefPtr<BasicReport> report = recording(95);
    ReportManager::uploadReport(report.get());
    ASSERT_TRUE(waitFor([this] { return m_peer.uploads().size() == 1; }));
    // Copied out of the peer, as the reference below points into it.
    const BattleServerPeer::Upload upload = m_peer.uploads()[0];
    // Function 2 is the upload; the match query sends 1.
    EXPECT_EQ(upload.function, "2");
    EXPECT_EQ(upload.deviceId, DEVICE_ID);

    const BattleServerPeer::Report& stored = upload.report;
    EXPECT_EQ(stored.version, 4);
    // recording() sets no level; uploadReport() enters the player's own, which is 1 on a fresh
    // profile.
    EXPECT_EQ(stored.level, 1);
    EXPECT_EQ(stored.deviceId, DEVICE_ID);
    EXPECT_EQ(stored.name, "\u50f5\u5c38 Ann");
    EXPECT_EQ(stored.missionZombieSeed, 77);
    EXPECT_EQ(stored.bossSeed, 78);
    EXPECT_EQ(stored.sceneType, 1);
    EXPECT_EQ(stored.guns[0].id, 5);
    EXPECT_EQ(stored.guns[1].totalBullets, 40);
    EXPECT_EQ(stored.maxArmor, 90);
    EXPECT_EQ(stored.stamps, report->getStamps());
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(report->genBinary(bytes));
    // Writing the recording once more gives the bytes that were sent, because the level is in the
    // header by now and neither the device id nor the name has changed.
    EXPECT_EQ(stored.inflated, std::string(bytes.begin(), bytes.end()));
    EXPECT_TRUE(noUploadFileLeft());
}

TEST_F(ReportManagerTest, TheUploadFileIsRemovedOnEveryPath) {
    // Refused by the server.
    m_peer.scriptUpload(bodyReply(500, "no"));
    engine::RefPtr<BasicReport> refused = recording(60);
    ReportManager::uploadReport(refused.get());
    EXPECT_TRUE(noUploadFileLeft());
    // Shows that the request did reach the server, so the removal above followed a refusal and not
    // an upload that was never tried.
    EXPECT_TRUE(waitFor([this] { return countRequests(BattleServerPeer::SCRIPT_PATH) == 1; }));

    // A device id that leaves the name no room: nothing is written or sent.
    Preferences::getInstance()->setStringForKey(SingleReport::KEY_DEVICE_ID, std::string(207, 'd'));
    engine::RefPtr<BasicReport> tooLong = recording(60);
    ReportManager::uploadReport(tooLong.get());
    EXPECT_TRUE(uploadFiles().empty());
    EXPECT_TRUE(logged("report not uploaded"));
    // Put back so that the next recordings can be written and fail for their own reasons.
    Preferences::getInstance()->setStringForKey(SingleReport::KEY_DEVICE_ID, DEVICE_ID);

    // A folder the file cannot be written in.
    ReportManager::s_BaseDir = m_writable.file("missing/");
    engine::RefPtr<BasicReport> unwritable = recording(60);
    ReportManager::uploadReport(unwritable.get());
    EXPECT_TRUE(logged("Cannot open gzip file"));
    // The slash at the end is needed, as in the path above: file names are appended directly.
    ReportManager::s_BaseDir = m_writable.path() + "/";

    // No server.
    useHosts("127.0.0.1:" + std::to_string(testing_support::HttpPeer::refusingPort()), m_peer.host());
    engine::RefPtr<BasicReport> unreachable = recording(60);
    ReportManager::uploadReport(unreachable.get());
    EXPECT_TRUE(noUploadFileLeft());
    // The peer is the fallback here, yet it gets nothing: a failed upload is not sent again to the
    // other host. The upload answered with 500 is not in the list either.
    EXPECT_TRUE(m_peer.uploads().empty());
}

TEST_F(ReportManagerTest, TheMatchQueryCarriesItsKeysInOrder) {
    Preferences::getInstance()->setIntForKey(ReportManager::KEY_BATTLE_LEVEL, 3);
    Preferences::getInstance()->setIntForKey(ReportManager::KEY_TIME, 95);
    ReportManager::init();
    // The scene is the VS mission's.
    GameData::initBattleMission();
    GameData::getBattleMission()->setSceneType(ST_DUSK_TOWN);
    // Called without a scene, it takes the one of the current mission.
    ReportManager::downloadReport();
    // The mission is global and would otherwise reach the next test.
    GameData::deleteBattleMission();
    GameData::setBattleGame(false);
    ASSERT_TRUE(waitResult(REPORT_DOWNLOAD_NO_OPPONENT));
    const auto seen = m_peer.requests();
    // One request in total: with no opponent there is nothing to download.
    ASSERT_EQ(seen.size(), 1u);
    // The whole target is compared, so a change in the order of the keys fails too. The scene 2 is
    // ST_DUSK_TOWN set above.
    EXPECT_EQ(seen[0].target, std::string(BattleServerPeer::SCRIPT_PATH) + "?deviceid=" + DEVICE_ID +
                                  "&function=1&level=3&scene=2&time=95&version=4");
    EXPECT_TRUE(matchFiles().empty());
}

TEST_F(ReportManagerTest, AStoredReportOfTheLevelAndSceneIsDownloadedAndChecked) {
    // valid.gz: level 3, scene 2.
    const std::string id = m_peer.store(m_valid);
    Preferences::getInstance()->setIntForKey(ReportManager::KEY_BATTLE_LEVEL, 3);
    ReportManager::init();
    // Stands in for the ready report of a previous match.
    writeFile(ReportManager::getDownloadedReportPath(), "an earlier opponent");

    ReportManager::downloadReport(1);  // another scene
    ASSERT_TRUE(waitResult(REPORT_DOWNLOAD_NO_OPPONENT));
    EXPECT_TRUE(matchFiles().empty()) << "the earlier report goes when a match starts";

    ReportManager::downloadReport(2);
    ASSERT_TRUE(waitResult(REPORT_DOWNLOAD_READY));
    EXPECT_EQ(ReportManager::s_sBattleId.get(), id);
    // The report is kept as the gzip file the server sent, not inflated.
    EXPECT_EQ(readFile(ReportManager::getDownloadedReportPath()), m_valid);
    EXPECT_EQ(matchFiles(), std::vector<std::string>{ReportManager::DOWNLOAD_FILE});
    // The match for the other scene found nobody and so added no download.
    EXPECT_EQ(downloads(), 1);
}

TEST_F(ReportManagerTest, AFailedDownloadIsTriedOnceMoreFromTheBackupAddress) {
    // One gate holds the match reply and the other the second download, so that the pending and
    // retrying states last until the test has seen them.
    auto match = std::make_shared<BattleServerPeer::Gate>();
    auto second = std::make_shared<BattleServerPeer::Gate>();
    Reply matched = BattleServerPeer::matchReply("abc");
    matched.gate = match;
    m_peer.scriptMatch(matched);
    m_peer.scriptDownload(bodyReply(404, ""));
    m_peer.scriptDownload(bodyReply(200, m_valid, second));

    ReportManager::downloadReport(0);
    // Checked without waiting: the result is already pending when downloadReport() returns.
    EXPECT_EQ(ReportManager::getReportDownloadResult(), REPORT_DOWNLOAD_PENDING);
    match->open();
    ASSERT_TRUE(waitResult(REPORT_DOWNLOAD_RETRYING));
    second->open();
    ASSERT_TRUE(waitResult(REPORT_DOWNLOAD_READY));
    // The second try asks for the same battle id.
    EXPECT_EQ(countRequests(std::string(BattleServerPeer::REPORT_PATH) + "abc"), 2);
    EXPECT_EQ(readFile(ReportManager::getDownloadedReportPath()), m_valid);

    // Two failures end the match.
    m_peer.scriptMatch(BattleServerPeer::matchReply("abc"));
    m_peer.scriptDownload(bodyReply(404, ""));
    m_peer.scriptDownload(bodyReply(404, ""));
    ReportManager::downloadReport(0);
    ASSERT_TRUE(waitResult(REPORT_DOWNLOAD_FAILED));
    // Two tries of the first match and two of this one.
    EXPECT_EQ(downloads(), 4);
    EXPECT_TRUE(matchFiles().empty());
}

TEST_F(ReportManagerTest, AMatchReplyWithoutAPlainBattleIdFailsWithoutADownload) {
    // Ids with dots, slashes, a query or percent signs could change the address they are put into.
    // The rest are an empty id, a number, another key, a body that is not JSON, an array and an id
    // refused for its length of 65.
    const std::string replies[] = {
        R"({"battleid": "../x"})",
        R"({"battleid": ""})",
        R"({"battleid": "a/b"})",
        R"({"battleid": "r1?x=1"})",
        R"({"battleid": "%2e%2e"})",
        R"({"battleid": 5})",
        R"({"other": "r1"})",
        "<html>busy</html>",
        "[\"r1\"]",
        R"({"battleid": ")" + std::string(65, 'a') + R"("})",
    };
    for (const std::string& body : replies) {
        SCOPED_TRACE(body);
        m_peer.scriptMatch(bodyReply(200, body));
        ReportManager::downloadReport(0);
        // The previous round ended in the same result; the wait still means something because
        // downloadReport() sets it back to pending first.
        ASSERT_TRUE(waitResult(REPORT_DOWNLOAD_FAILED));
    }
    // No refused id got as far as a request.
    EXPECT_EQ(downloads(), 0);
    // A status other than 200 fails the match as well.
    m_peer.scriptMatch(bodyReply(503, R"({"battleid": "r1"})"));
    ReportManager::downloadReport(0);
    ASSERT_TRUE(waitResult(REPORT_DOWNLOAD_FAILED));
    EXPECT_EQ(downloads(), 0);
}

TEST_F(ReportManagerTest, ADownloadThatIsNoReportCountsAsAFailedOne) {
    // 1.5 MiB, half a MiB more than the download limit set in useHosts().
    std::string huge(1536 * 1024, '\0');
    for (std::size_t i = 0; i < huge.size(); ++i)
        huge[i] = static_cast<char>((i * 2654435761u) >> 13);
    // Each body fails at another step of the check. "plain" is a good report without its gzip
    // wrapping, and gun_17 is good gzip around a header that is not valid.
    const struct {
        const char* what;
        std::string body;
    } bad[] = {
        {"empty", ""},
        {"garbage", "<html>not found</html>"},
        {"plain", readFile(fixture("valid.bin"))},
        {"truncated", readFile(fixture("truncated.gz"))},
        {"inflating past the limit", readFile(fixture("inflates_past_limit.gz"))},
        {"past the download limit", huge},
        {"a header no battle makes", readFile(fixture("gun_17.gz"))},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.what);
        m_peer.scriptMatch(BattleServerPeer::matchReply("r9"));
        // First a bad body and then a good one: the second try saves the match, and nothing of the
        // bad file may be left beside the ready report.
        m_peer.scriptDownload(bodyReply(200, c.body));
        m_peer.scriptDownload(bodyReply(200, m_valid));
        ReportManager::downloadReport(0);
        ASSERT_TRUE(waitResult(REPORT_DOWNLOAD_READY));
        EXPECT_EQ(readFile(ReportManager::getDownloadedReportPath()), m_valid);
        EXPECT_EQ(matchFiles(), std::vector<std::string>{ReportManager::DOWNLOAD_FILE});

        m_peer.scriptMatch(BattleServerPeer::matchReply("r9"));
        // Bad both times: the match fails, and the ready report of the round above must be gone as
        // well.
        m_peer.scriptDownload(bodyReply(200, c.body));
        m_peer.scriptDownload(bodyReply(200, c.body));
        ReportManager::downloadReport(0);
        ASSERT_TRUE(waitResult(REPORT_DOWNLOAD_FAILED));
        EXPECT_TRUE(matchFiles().empty()) << "a refused file is removed";
    }
    // A too large download is this side's failure: the addresses stay.
    EXPECT_EQ(ReportManager::REPORT_URL.get().find(m_peer.host()), 7u);
}

TEST_F(ReportManagerTest, AClosedPrimaryPortTurnsTheClientToTheFallbackHost) {
    m_peer.store(m_valid);
    useHosts("127.0.0.1:" + std::to_string(testing_support::HttpPeer::refusingPort()), m_peer.host());
    Preferences::getInstance()->setIntForKey(ReportManager::KEY_BATTLE_LEVEL, 3);
    ReportManager::init();
    ReportManager::downloadReport(2);
    // The match that meets the closed port fails as a whole. It turns the addresses to the
    // fallback host, but that host serves the next match.
    ASSERT_TRUE(waitResult(REPORT_DOWNLOAD_FAILED));
    EXPECT_EQ(ReportManager::REPORT_URL.get(), "http://" + m_peer.host() + BattleServerPeer::SCRIPT_PATH);
    EXPECT_EQ(ReportManager::REPORT_REQUEST_BASE_URL_BACKUP.get(),
              "http://" + m_peer.host() + BattleServerPeer::REPORT_PATH);

    // No init() in between, as it would set the addresses back to the closed port.
    ReportManager::downloadReport(2);
    ASSERT_TRUE(waitResult(REPORT_DOWNLOAD_READY));
    EXPECT_EQ(readFile(ReportManager::getDownloadedReportPath()), m_valid);
}

TEST_F(ReportManagerTest, ASlowOldMatchCannotTouchANewOne) {
    // The first match's download is held back; a second match finds another report meanwhile.
    const std::string older = readFile(fixture("name_cjk.gz"));
    auto held = std::make_shared<BattleServerPeer::Gate>();
    m_peer.scriptMatch(BattleServerPeer::matchReply("old"));
    m_peer.scriptDownload(bodyReply(200, older, held));
    ReportManager::downloadReport(0);
    // The old download must be under way, with its scripted reply taken, before the new match
    // scripts its own; otherwise the two could swap replies.
    ASSERT_TRUE(waitFor([this] { return downloads() == 1; }));

    m_peer.scriptMatch(BattleServerPeer::matchReply("new"));
    m_peer.scriptDownload(bodyReply(200, m_valid));
    ReportManager::downloadReport(0);
    // The new match gets ready while the old download is still held.
    ASSERT_TRUE(waitResult(REPORT_DOWNLOAD_READY));
    EXPECT_EQ(ReportManager::s_sBattleId.get(), "new");

    held->open();
    // The old download lands in its own file, which its callback removes.
    ASSERT_TRUE(
        waitFor([this] { return matchFiles() == std::vector<std::string>{ReportManager::DOWNLOAD_FILE}; }));
    // The old callback has run by now, and result, file and battle id are still those of the new
    // match.
    EXPECT_EQ(ReportManager::getReportDownloadResult(), REPORT_DOWNLOAD_READY);
    EXPECT_EQ(readFile(ReportManager::getDownloadedReportPath()), m_valid);
    EXPECT_EQ(ReportManager::s_sBattleId.get(), "new");

    // An old match reply that comes late starts nothing.
    auto late = std::make_shared<BattleServerPeer::Gate>();
    Reply lateMatch = BattleServerPeer::matchReply("late");
    lateMatch.gate = late;
    m_peer.scriptMatch(lateMatch);
    ReportManager::downloadReport(0);
    // The third match request after "old" and "new". Once it is in, the late reply belongs to it
    // and the next script goes to the next match.
    ASSERT_TRUE(waitFor([this] { return countRequests(BattleServerPeer::SCRIPT_PATH) == 3; }));
    // The id "null" is how the server says that it found no opponent.
    m_peer.scriptMatch(BattleServerPeer::matchReply("null"));
    ReportManager::downloadReport(0);
    ASSERT_TRUE(waitResult(REPORT_DOWNLOAD_NO_OPPONENT));
    late->open();
    // The logged reply proves that the late answer did arrive, so the checks below do not pass
    // merely for being early.
    ASSERT_TRUE(waitFor([this] { return logged("match report: {\"battleid\":\"late\"}"); }));
    BaseNet::cancelAll();  // waits for the late callback to end
    EXPECT_EQ(ReportManager::getReportDownloadResult(), REPORT_DOWNLOAD_NO_OPPONENT);
    EXPECT_EQ(countRequests(std::string(BattleServerPeer::REPORT_PATH) + "late"), 0);
    // The ready report of the "new" match went when the later matches started.
    EXPECT_TRUE(matchFiles().empty());
}

}  // namespace
