// The local battle server: the game's battle-server client against it, its matching choices, the
// uploads it refuses, the downloads it serves, and the opponent it generates.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "VsTest.h"
#include "frame/Preferences.h"
#include "frame/Settings.h"
#include "net/BaseNet.h"
#include "tools/localserver/LocalServer.h"
#include "tools/localserver/battle/ReportGzip.h"
#include "tools/localserver/battle/ReportHeader.h"
#include "vs/BasicReport.h"
#include "vs/EventType.h"
#include "vs/ReportManager.h"
#include "vs/ReportReader.h"
#include "vs/ReportStamp.h"

namespace {

namespace fs = std::filesystem;

// A GET on this path asks for a match and a POST uploads a report. Downloads append the battle id
// to the second path.
constexpr const char* SCRIPT = "/zombies/battle/game/Battle.php";
constexpr const char* REPORTS = "/zombies/battle/upload/s3/r/d/";

std::string fixture(const std::string& name) {
    return std::string(BC_VS_FIXTURE_DIR) + "/" + name;
}

// Polls every millisecond for up to 20 seconds and returns false when the time is up. The
// condition is tested before the clock, so one that already holds succeeds at once. The calling
// thread sleeps in between, so other threads have to bring the condition about.
bool waitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The big-endian number of `width` bytes at `at`.
int64_t field(const std::string& bytes, std::size_t at, int width) {
    // The bytes are gathered in an unsigned number, where shifts and wrapping are well defined.
    uint64_t value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    // Two bytes FF FE give 65534. The top bit is set, so 65536 is taken off and the result is -2.
    // Eight bytes are left out because shifting by 64 is undefined, and the cast below already
    // gives them their sign.
    if (width < 8 && (value >> (8 * width - 1)) != 0) value -= uint64_t{1} << (8 * width);  // signed
    return static_cast<int64_t>(value);
}

// Runs the real server inside the test process, with its store in the test's writable folder.
// start can be called again in the middle of a test to change the matching options while the
// stored reports stay.
class BattleServerTest : public VsTest {
protected:
    void SetUp() override {
        VsTest::SetUp();
        start({});
    }
    void TearDown() override {
        // The game's requests are cancelled while the server they talk to still exists.
        BaseNet::cancelAll();
        // The server's log callback uses m_logMutex and m_serverLog. Both are declared after
        // m_server and so would be destroyed before it, which makes this explicit reset necessary.
        m_server.reset();
        VsTest::TearDown();
    }

    // A server on the same store (and port, once it has one) with these matching choices; the
    // game's battle-server host names it.
    void start(localserver::BattleService::Options options) {
        // The old server has to be gone before the new one opens the same store and port.
        m_server.reset();
        localserver::LocalServerConfig config;
        config.storeDir = store();
        config.battle = options;
        // The callback can run on the server's threads, so the log is shared and needs the lock.
        config.log = [this](const std::string& line) {
            std::lock_guard<std::mutex> lock(m_logMutex);
            m_serverLog.push_back(line);
        };
        m_server = std::make_unique<localserver::LocalServer>(config);
        // m_port is 0 on the first call and holds the port in use afterwards, so a restarted
        // server asks for the same one.
        m_port = m_server->listen(m_port);
        // A failure here returns from start alone and not from the test that called it.
        ASSERT_GT(m_port, 0);
        const std::string host = "127.0.0.1:" + std::to_string(m_port);
        // Both hosts name this server, so a retry on the fallback host stays on the local machine
        // too.
        nlohmann::json values = {{Settings::BATTLE_SERVER_HOST, host},
                                 {Settings::BATTLE_SERVER_FALLBACK_HOST, host},
                                 {Settings::DOWNLOAD_LIMIT_BYTES, 1048576},
                                 {Settings::REPORT_INFLATED_LIMIT_BYTES, 1048576}};
        Settings::getInstance()->loadTexts(values.dump(), "");
        ReportManager::init();
    }
    std::string store() const { return m_writable.file("store"); }
    // Each call makes a new client, so no connection is carried over a restart of the server.
    httplib::Client client() const { return httplib::Client("127.0.0.1", m_port); }

    // The battle id a match answers; "" when it is not a 200 with one.
    std::string match(int level, int scene) {
        const std::string query = std::string(SCRIPT) +
                                  "?deviceid=d&function=1&level=" + std::to_string(level) +
                                  "&scene=" + std::to_string(scene) + "&time=0&version=4";
        const httplib::Result reply = client().Get(query);
        if (!reply || reply->status != 200) return "";
        // With exceptions turned off, a body that is not JSON becomes a discarded value. That is
        // no object, so the result is "" instead of a throw.
        const nlohmann::json body = nlohmann::json::parse(reply->body, nullptr, false);
        // When nothing fits, the server answers with the text "null", which tests can tell from
        // the "" of a failed request.
        return body.is_object() && body.contains("battleid") ? body["battleid"].get<std::string>() : "";
    }
    // The status of an upload of these bytes as the part "file".
    int upload(const std::string& gzip, const std::string& function = "2") {
        // The function part is a parameter so that a test can send a good report under the wrong
        // function. The result is -1 when no HTTP answer came at all, which no expected status can
        // equal.
        httplib::MultipartFormDataItems items = {{"function", function, "", ""},
                                                 {"deviceid", "d", "", ""},
                                                 {"file", gzip, "report.gz", "application/octet-stream"}};
        const httplib::Result reply = client().Post(SCRIPT, items);
        return reply ? reply->status : -1;
    }
    // Like upload, but returns the battle id the server gave the report, or "" when it was
    // refused. It sends no deviceid part.
    std::string uploadedId(const std::string& gzip) {
        httplib::MultipartFormDataItems items = {{"function", "2", "", ""},
                                                 {"file", gzip, "report.gz", "application/octet-stream"}};
        const httplib::Result reply = client().Post(SCRIPT, items);
        if (!reply || reply->status != 200) return "";
        return nlohmann::json::parse(reply->body)["battleid"].get<std::string>();
    }
    std::pair<int, std::string> download(const std::string& id) {
        const httplib::Result reply = client().Get(REPORTS + id);
        if (!reply) return {-1, ""};
        return {reply->status, reply->body};
    }
    // The stored report files.
    std::vector<std::string> storedFiles() const {
        // The folder may not exist before the first report is stored, and that counts as no files.
        // Directory order is unspecified, so taking element 0 makes sense only when there is a
        // single file.
        std::vector<std::string> found;
        const fs::path folder = fs::path(store()) / "battle";
        if (!fs::is_directory(folder)) return found;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".gz") found.push_back(entry.path().string());
        return found;
    }
    // Waits for exactly this result. A download that ends in another one is noticed only after the
    // full 20 seconds.
    static bool waitResult(int result) {
        return waitFor([result] { return ReportManager::getReportDownloadResult() == result; });
    }
    // A report of the server's own writing.
    static std::string report(int level, int scene, const std::string& name = "Zed") {
        // The level and scene are not checked here, so tests can also build reports that must be
        // refused. The eight zero bytes after the header take the room of one stamp.
        localserver::ReportHeader header;
        header.level = level;
        header.sceneType = scene;
        header.battleTime = 70;
        header.deviceId = "someone";
        header.name = name;
        header.guns[0] = {3, 1, 20, 80};
        return localserver::ReportGzip::deflate(header.write() + std::string(8, '\0'));
    }

    std::unique_ptr<localserver::LocalServer> m_server;
    int m_port = 0;
    std::mutex m_logMutex;
    std::vector<std::string> m_serverLog;
};

// A finished recording of a minute at level 3 in scene 2.
engine::RefPtr<BasicReport> recording() {
    // adopt takes over the reference that new created, so the report is freed with its last
    // RefPtr.
    auto report = engine::RefPtr<BasicReport>::adopt(new BasicReport());
    // The level, the name and the device id are not set here. The upload test stores level 3 in
    // the preferences and then expects all three in the file.
    SingleReport& header = report->getHeader();
    header.version = SingleReport::REPORT_VERSION;
    header.battleTime = 60;
    header.missionZombieSeed = 1234;
    header.bossSeed = 1235;
    header.sceneType = 2;
    header.buffMask = 5;
    header.gunSlot = 1;
    header.guns[0] = {5, 2, 30, 120};
    header.guns[1] = {12, 1, 8, 40};
    header.maxArmor = 90;
    // Health starts at 130, a shot follows at 55 seconds, and health reaches 0 at 60 seconds,
    // which agrees with the battle time in the header.
    report->addStamp(ReportStamp::make(0, EVT_CHANGE_HP, 0, 0, 130), 0, false);
    report->addStamp(ReportStamp::make(55000, EVT_SHOOT, 300, 20, 0), 55000, true);
    report->addStamp(ReportStamp::make(60000, EVT_CHANGE_HP, 310, 25, 0), 60000, false);
    report->setMeanFrameTime(1.f / 60.f);
    return report;
}

TEST_F(BattleServerTest, AnUploadOfTheGameIsStoredInTheReportLayoutAndIsTheNextMatch) {
    Preferences::getInstance()->setIntForKey(ReportManager::KEY_BATTLE_LEVEL, 3);
    ReportManager::init();
    engine::RefPtr<BasicReport> battle = recording();
    ReportManager::uploadReport(battle.get());
    // The upload runs in the background, so the stored file is the sign that it has arrived.
    ASSERT_TRUE(waitFor([this] { return storedFiles().size() == 1; }));

    // The stored file, inflated by the gzip tool, read at the format's offsets.
    const std::optional<std::string> inflated = gzipTool(storedFiles()[0]);
    ASSERT_TRUE(inflated);
    const std::string& b = *inflated;
    // A header of 256 bytes, then three stamps of 8 bytes each.
    ASSERT_EQ(b.size(), 256u + 3 * 8);
    const std::string deviceId = SingleReport::getDeviceId();
    // The device id has no fixed length, so the offsets of all later fields shift by it.
    const std::size_t l1 = deviceId.size();
    EXPECT_EQ(field(b, 0, 2), 4);
    EXPECT_EQ(field(b, 2, 2), 3) << "the level fought at";
    EXPECT_EQ(field(b, 4, 2), 60);
    EXPECT_EQ(field(b, 6, 2), static_cast<int64_t>(l1));
    EXPECT_EQ(b.substr(8, l1), deviceId);
    EXPECT_EQ(field(b, 8 + l1, 4), 3);
    EXPECT_EQ(b.substr(12 + l1, 3), "Zed");
    // The fields before this point take 8 bytes, the device id, 4 bytes for the length of the name
    // and 3 for "Zed", which makes 15 + l1.
    const std::size_t at = 15 + l1;
    EXPECT_EQ(field(b, at, 8), 1234);
    EXPECT_EQ(field(b, at + 8, 8), 1235);
    EXPECT_EQ(field(b, at + 16, 2), 2) << "scene";
    EXPECT_EQ(field(b, at + 18, 2), 5) << "buffs";
    EXPECT_EQ(field(b, at + 20, 1), 1) << "slot";
    EXPECT_EQ(field(b, at + 21, 1), 5);
    EXPECT_EQ(field(b, at + 22, 1), 2);
    EXPECT_EQ(field(b, at + 23, 2), 30);
    EXPECT_EQ(field(b, at + 25, 2), 120);
    EXPECT_EQ(field(b, at + 27, 1), 12);
    // Each gun takes six bytes, so the first starts at 21, the second at 27, and the armour
    // follows at 33.
    EXPECT_EQ(field(b, at + 33, 4), 90) << "armour";
    // Finding the first non-zero byte at exactly 256 shows that the rest of the header is padding
    // and that the stamps start right after it.
    EXPECT_EQ(b.find_first_not_of('\0', at + 37), 256u) << "zeros up to the stamps";
    // The second stamp lies at 256 + 8. field returns a signed number, so it is cast back before
    // the comparison.
    EXPECT_EQ(static_cast<uint64_t>(field(b, 264, 8)), ReportStamp::make(55000, EVT_SHOOT, 300, 20, 0));

    // The game's next match at that level and scene gets it back, byte for byte.
    ReportManager::downloadReport(2);
    ASSERT_TRUE(waitResult(REPORT_DOWNLOAD_READY));
    EXPECT_EQ(readFile(ReportManager::getDownloadedReportPath()), readFile(storedFiles()[0]));
}

TEST_F(BattleServerTest, WithNothingThatFitsTheGameGetsAGeneratedOpponentOfItsLevelAndScene) {
    // Loose matching is off and generating is on. The store is empty, so a match at level 7 and
    // scene 4 has to be generated.
    start({false, true, 1 << 20});
    Preferences::getInstance()->setIntForKey(ReportManager::KEY_BATTLE_LEVEL, 7);
    ReportManager::init();
    ReportManager::downloadReport(4);
    ASSERT_TRUE(waitResult(REPORT_DOWNLOAD_READY));
    const std::string id = ReportManager::s_sBattleId.get();

    SingleReport header;
    std::vector<uint64_t> stamps;
    // Reading the download with the game's own reader shows that the client accepts what the
    // server generates.
    ASSERT_EQ(ReportReader::read(ReportManager::getDownloadedReportPath(), header, stamps),
              ReportReader::REPORT_OK);
    EXPECT_EQ(header.version, 4);
    EXPECT_EQ(header.level, 7);
    EXPECT_EQ(header.sceneType, 4);
    EXPECT_EQ(header.battleTime, 60);
    EXPECT_EQ(header.gunSlot, 0);
    EXPECT_EQ(header.guns[0].id, 1) << "a handgun in the held slot";
    ASSERT_FALSE(stamps.empty());
    EXPECT_EQ(ReportStamp::getType(stamps.front()), EVT_CHANGE_HP);
    EXPECT_EQ(ReportStamp::getExt(stamps.front()), 100);
    EXPECT_EQ(ReportStamp::getType(stamps.back()), EVT_CHANGE_HP);
    EXPECT_EQ(ReportStamp::getExt(stamps.back()), 0) << "dies";
    EXPECT_EQ(ReportStamp::getTime(stamps.back()), 60000u) << "after a minute";

    // Shots now and then, each empty magazine reloaded, on the recorder's clock.
    int shots = 0;
    // Goes up when a reload starts and down when it ends, so a shot is allowed only while it is 0.
    int reloading = 0;
    uint32_t last = 0;
    uint32_t widestGap = 0;
    for (uint64_t stamp : stamps) {
        const uint32_t t = ReportStamp::getTime(stamp);
        ASSERT_GE(t, last);
        // The times are unsigned. Without the order check above, a step backwards would wrap to a
        // huge gap.
        widestGap = std::max(widestGap, t - last);
        last = t;
        switch (ReportStamp::getType(stamp)) {
            case EVT_SHOOT:
                EXPECT_EQ(reloading, 0) << "no shot while reloading";
                ++shots;
                break;
            case EVT_RELOAD:
                ++reloading;
                break;
            case EVT_RELOAD_DONE:
                --reloading;
                break;
            default:
                break;
        }
    }
    EXPECT_GE(shots, 20);
    EXPECT_LE(shots, 80);
    // 50 ms plus a frame of 1/60 second is 66.7 ms, rounded up to 67.
    EXPECT_LE(widestGap, 67u) << "a time stamp at least every 50 ms and a frame";

    // Stored: the same match gets the same opponent, another scene another one.
    ReportManager::downloadReport(4);
    ASSERT_TRUE(waitResult(REPORT_DOWNLOAD_READY));
    // The same id again means that the opponent was kept and not generated anew.
    EXPECT_EQ(ReportManager::s_sBattleId.get(), id);
    ReportManager::downloadReport(5);
    ASSERT_TRUE(waitResult(REPORT_DOWNLOAD_READY));
    EXPECT_NE(ReportManager::s_sBattleId.get(), id);
}

TEST_F(BattleServerTest, AMatchOffersTheSceneThenWhenLooseTheLevelThenAGeneratedOneThenNone) {
    EXPECT_EQ(match(3, 2), "null");
    // The two uploads have the same content. They must still get different ids, which the last
    // line of the test checks, or the choice of the newest would prove nothing.
    const std::string older = uploadedId(report(3, 2));
    const std::string newer = uploadedId(report(3, 2));
    ASSERT_FALSE(newer.empty());
    EXPECT_EQ(match(3, 2), newer) << "the newest of the level and scene";
    EXPECT_EQ(match(3, 1), "null") << "another scene, not loose";
    EXPECT_EQ(match(4, 2), "null") << "another level";

    // The first flag allows loose matches and the second generated opponents. The restart keeps
    // the store, so both uploads are still there.
    start({true, false, 1 << 20});
    EXPECT_EQ(match(3, 1), newer) << "loose: the level in any scene";
    EXPECT_EQ(match(4, 1), "null");

    start({true, true, 1 << 20});
    EXPECT_EQ(match(3, 5), newer) << "an upload before a generated one";
    // No upload has level 4, so even a loose search finds nothing and a report is generated and
    // stored.
    const std::string generated = match(4, 1);
    EXPECT_NE(generated, "null");
    EXPECT_NE(generated, newer);

    start({true, false, 1 << 20});
    // The one report at level 4 is the generated one for scene 1, and the loose search does not
    // count it for scene 3.
    EXPECT_EQ(match(4, 3), "null") << "loose takes uploads only";
    EXPECT_EQ(match(4, 1), generated) << "a generated one stays for its level and scene";
    EXPECT_NE(older, newer);
}

TEST_F(BattleServerTest, AnUploadThatIsNoPlayableReportIsRefusedAndNotKept) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Levels 0 and 16 and scene 6 lie just outside the accepted values. The case with a tail is a
    // good report followed by four more bytes, so the whole upload has to be one gzip stream.
    const Case cases[] = {
        {"a plain file", readFile(fixture("plain.gz"))},
        {"a cut gzip", readFile(fixture("truncated.gz"))},
        {"inflating past the cap", readFile(fixture("inflates_past_limit.gz"))},
        {"only a header", readFile(fixture("short_256.gz"))},
        {"texts past the header", readFile(fixture("past_256.gz"))},
        {"a negative length", readFile(fixture("negative_name_len.gz"))},
        {"a name that is no UTF-8", readFile(fixture("bad_utf8.gz"))},
        {"gun 17", readFile(fixture("gun_17.gz"))},
        {"slot 2", readFile(fixture("slot_2.gz"))},
        {"level 0", report(0, 2)},
        {"level 16", report(16, 2)},
        {"scene 6", report(3, 6)},
        {"gzip and more", report(3, 2) + "tail"},
        {"nothing", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(upload(c.bytes), 400);
    }
    // The report itself is good here, so the refusal comes from the function number.
    EXPECT_EQ(upload(report(3, 2), "1"), 400) << "not the upload function";
    const httplib::Result plainPost =
        client().Post(SCRIPT, "function=2", "application/x-www-form-urlencoded");
    ASSERT_TRUE(plainPost);
    EXPECT_EQ(plainPost->status, 400) << "not a multipart form";
    EXPECT_TRUE(storedFiles().empty());
    EXPECT_EQ(match(3, 2), "null");
    // A good report goes through the same helper, which shows that the refusals above come from
    // the bytes and not from the way they were sent.
    EXPECT_EQ(upload(readFile(fixture("valid.gz"))), 200) << "the fixtures' good report is kept";
}

TEST_F(BattleServerTest, ADownloadServesOnlyIdsTheStoreMadeAndTheyOutliveTheServer) {
    const std::string gzip = readFile(fixture("valid.gz"));
    const std::string id = uploadedId(gzip);
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(download(id), std::make_pair(200, gzip));

    // The first id has the right length but was never given out. The others are encoded paths that
    // lead out of the report folder, a real id with the file's extension, and an empty id.
    for (const std::string& other :
         {std::string("0123456789abcdef0123456789abcdef"), std::string("..%2Fworld.sqlite"),
          std::string("..%2F..%2Fstore%2Fworld.sqlite"), id + ".gz", std::string("%2E%2E"),
          std::string("")}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(download(other).first, 404);
    }
    // The database that two of those paths name does exist, so their 404 does not come from a
    // missing file.
    EXPECT_TRUE(fs::exists(fs::path(store()) / "world.sqlite"));

    start({});
    EXPECT_EQ(download(id), std::make_pair(200, gzip));
    // The restarted server also finds the report by level and scene, so what matching needs
    // outlives the server as well as the file.
    EXPECT_EQ(match(3, 2), id);
}

TEST_F(BattleServerTest, AMatchWithoutItsFunctionLevelOrSceneIsRefused) {
    // The base leaves out the function, level and scene. Each query below adds them with one
    // missing, unreadable, or outside its accepted values.
    const std::string base = std::string(SCRIPT) + "?deviceid=d&time=0&version=4";
    for (const std::string& query :
         {std::string("&level=3&scene=2"), std::string("&function=2&level=3&scene=2"),
          std::string("&function=1&scene=2"), std::string("&function=1&level=0&scene=2"),
          std::string("&function=1&level=16&scene=2"), std::string("&function=1&level=x&scene=2"),
          std::string("&function=1&level=3"), std::string("&function=1&level=3&scene=6"),
          std::string("&function=1&level=3&scene=-1")}) {
        SCOPED_TRACE(query);
        const httplib::Result reply = client().Get(base + query);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 400);
    }
    // The server is still running and its threads may append to the log, so reading it takes the
    // same lock.
    std::lock_guard<std::mutex> lock(m_logMutex);
    EXPECT_FALSE(m_serverLog.empty()) << "each refusal is logged";
}

}  // namespace
