/*
 * Runs BaseNet's requests against an HttpPeer started inside each test and checks the result code,
 * text and path handed to the callback. A request's callback arrives on another thread, so Inbox
 * queues what it received and the test thread blocks in Inbox::wait until an outcome is there.
 * Inbox, Settings, the log sink and ReportManager's addresses are shared by the whole process, so
 * the fixture sets them up before each test and stops leftover requests before resetting them.
 * Many tests also look at ReportManager's addresses, because a failed connection moves them to the
 * fallback host while other failures must not. The last test starts a separate program, since it
 * checks what happens when a process ends during a transfer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "ReplyBodies.h"
#include "engine/base/Log.h"
#include "frame/Settings.h"
#include "net/BaseNet.h"
#include "peers/HttpPeer.h"
#include "support/TempDir.h"
#include "vs/ReportManager.h"

namespace {

using testing_support::HttpPeer;

// What one callback received.
struct Outcome {
    REPONSE_CODE code = RC_OK;
    // Optional keeps a null pointer apart from an empty string: a null argument leaves the member
    // without a value.
    std::optional<std::string> text;
    std::optional<std::string> path;
    std::thread::id thread;
};

// The callbacks are plain functions: they report here.
class Inbox {
public:
    // Runs on the thread that delivers the result. The strings are copied into the Outcome, so the
    // test can read them after this call has returned and the caller's pointers are gone.
    static void callback(REPONSE_CODE code, const char* text, const char* path) {
        Outcome outcome;
        outcome.code = code;
        if (text) outcome.text = text;
        if (path) outcome.path = path;
        outcome.thread = std::this_thread::get_id();
        std::lock_guard<std::mutex> lock(s_mutex);
        s_outcomes.push_back(outcome);
        s_changed.notify_all();
    }
    // An upload's callback that removes its own file, as the battle-report service does.
    static void removingCallback(REPONSE_CODE code, const char* text, const char* path) {
        // The file is removed before the outcome is queued. In the other order the test could wake
        // up from wait and check for the file while it still existed.
        if (path) std::remove(path);
        callback(code, text, path);
    }
    static std::optional<Outcome> wait() {
        std::unique_lock<std::mutex> lock(s_mutex);
        // The predicate is checked before sleeping, so an outcome queued before this call is found
        // at once instead of being missed. The timeout turns a callback that does not come into an
        // empty result, which the tests assert on, rather than a hang.
        if (!s_changed.wait_for(lock, std::chrono::seconds(20), [] { return !s_outcomes.empty(); }))
            return std::nullopt;
        // Takes the oldest outcome and leaves later ones queued, so a test that starts one request
        // at a time gets matching answers and pending() shows any surplus callback.
        Outcome outcome = s_outcomes.front();
        s_outcomes.pop_front();
        return outcome;
    }
    static std::size_t pending() {
        std::lock_guard<std::mutex> lock(s_mutex);
        return s_outcomes.size();
    }
    static void clear() {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_outcomes.clear();
    }

private:
    static std::mutex s_mutex;
    static std::condition_variable s_changed;
    static std::deque<Outcome> s_outcomes;
};
std::mutex Inbox::s_mutex;
std::condition_variable Inbox::s_changed;
std::deque<Outcome> Inbox::s_outcomes;

// Binary mode and the stream buffer keep zero bytes and line ends as they are. A file that cannot
// be opened gives an empty string, not an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, so it is flushed and closed when the statement ends, and the content
// is on disk before a request opens the file.
void writeFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// The addresses expected from the host names in SetUp's settings. The primary and fallback sets
// differ in the host alone, so a comparison shows which server is in use.
const std::string PRIMARY_SCRIPT = "http://primary.test:48082/zombies/battle/game/Battle.php";
const std::string PRIMARY_REPORTS = "http://primary.test:48082/zombies/battle/upload/s3/r/d/";
const std::string FALLBACK_SCRIPT = "http://fallback.test:48082/zombies/battle/game/Battle.php";
const std::string FALLBACK_REPORTS = "http://fallback.test:48082/zombies/battle/upload/s3/r/d/";

class BaseNetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogSink([](const char*, const std::string&) {});
        // The settings come before ReportManager::init, which the tests expect to yield addresses
        // with the primary host. The small download limit lets the size tests cross it with about
        // a kilobyte.
        Settings::getInstance()->loadTexts(
            R"({"battle_server_host": "primary.test", "battle_server_fallback_host": "fallback.test",
                "download_limit_bytes": 1000})",
            "");
        // The addresses are static, so a test that switched to the fallback would pass that state
        // on to the next one. Calling init here starts each test from the primary host.
        ReportManager::init();
        Inbox::clear();
    }
    void TearDown() override {
        // Comes first so that no request thread is still running while the settings and the log
        // sink are replaced, and none can add an outcome to the next test's inbox.
        BaseNet::cancelAll();
        Settings::getInstance()->loadTexts("", "");
        engine::setLogSink(nullptr);
    }

    // Sends one GET and returns the next outcome in the inbox. Nothing ties that outcome to this
    // URL, so an earlier request must not still be waiting for its callback.
    static std::optional<Outcome> get(const std::string& url,
                                      const std::map<std::string, std::string>& params = {}) {
        BaseNet::request(url.c_str(), Inbox::callback, params, REQUEST_GET);
        return Inbox::wait();
    }

    static void expectPrimaryEndpoints() {
        EXPECT_EQ(ReportManager::REPORT_URL.get(), PRIMARY_SCRIPT);
        EXPECT_EQ(ReportManager::UPLOAD_REPORT_URL.get(), PRIMARY_SCRIPT);
        EXPECT_EQ(ReportManager::REPORT_REQUEST_BASE_URL.get(), PRIMARY_REPORTS);
        EXPECT_EQ(ReportManager::REPORT_REQUEST_BASE_URL_BACKUP.get(), PRIMARY_REPORTS);
    }

    testing_support::TempDir m_dir;
};

// Each status is sent by the peer itself, so the code is expected to follow from the status line
// alone. Only 200 in this table counts as RC_OK: 201 and 204 are successes in HTTP but map to
// RC_HTTP_OTHER.
TEST_F(BaseNetTest, EveryHttpStatusBecomesItsResultCodeWithTheReplyBody) {
    HttpPeer peer;
    peer.get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        res.set_content("reply " + req.matches[1].str(), "text/plain");
    });
    peer.start();
    // The table includes the edges of the ranges, such as 399 and 599, and statuses next to those
    // with their own code: 403 and 404 are separate, while 400, 401 and 418 share RC_HTTP_OTHER.
    const struct {
        int status;
        REPONSE_CODE code;
    } cases[] = {{200, RC_OK},         {301, RC_HTTP_3XX},   {302, RC_HTTP_3XX},   {399, RC_HTTP_3XX},
                 {403, RC_HTTP_403},   {404, RC_HTTP_404},   {500, RC_HTTP_5XX},   {503, RC_HTTP_5XX},
                 {599, RC_HTTP_5XX},   {201, RC_HTTP_OTHER}, {204, RC_HTTP_OTHER}, {400, RC_HTTP_OTHER},
                 {401, RC_HTTP_OTHER}, {418, RC_HTTP_OTHER}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const auto outcome = get(peer.url("/status/" + std::to_string(c.status)));
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->code, c.code);
        // A 204 reply has no body in HTTP, so there is no text to compare.
        if (c.status != 204) {
            EXPECT_EQ(outcome->text.value_or("(none)"), "reply " + std::to_string(c.status));
        }
        EXPECT_FALSE(outcome->path);
        // The callback must not run on the thread that made the request, so code called from it
        // has to be ready for another thread.
        EXPECT_NE(outcome->thread, std::this_thread::get_id());
    }
    // Even a 5xx is an answer from a reachable server, so none of these replies may trigger the
    // switch to the fallback host.
    expectPrimaryEndpoints();
}

TEST_F(BaseNetTest, AnEmptyReplyBodyComesAsNoText) {
    HttpPeer peer;
    peer.get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
    peer.start();
    const auto outcome = get(peer.url("/empty"));
    ASSERT_TRUE(outcome);
    // The code stays RC_OK and the text pointer is null, not an empty string, so a callback has to
    // check the pointer even on success.
    EXPECT_EQ(outcome->code, RC_OK);
    EXPECT_FALSE(outcome->text);
}

TEST_F(BaseNetTest, AGetCarriesTheParametersInKeyOrderWithEveryValueEscaped) {
    HttpPeer peer;
    peer.get("/battle",
             [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "text/plain"); });
    peer.start();
    // The deviceid value contains "&level=99", which would reach the server as a second level
    // parameter if it were not escaped. The keys are given out of order; the map sorts them as
    // deviceid, level, version.
    ASSERT_TRUE(
        get(peer.url("/battle"), {{"version", "4"}, {"deviceid", "a b&level=99/\xC3\xA9"}, {"level", "3"}}));
    ASSERT_TRUE(get(peer.url("/battle")));
    const auto seen = peer.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].target, "/battle?deviceid=a%20b%26level%3D99%2F%C3%A9&level=3&version=4");
    EXPECT_EQ(seen[1].target, "/battle?");  // no parameters: the "?" alone
    // Every encoding libcurl can decode is offered.
    EXPECT_NE(seen[0].acceptEncoding.find("gzip"), std::string::npos) << seen[0].acceptEncoding;
}

TEST_F(BaseNetTest, APostSendsTheJoinedParametersAsItsBody) {
    HttpPeer peer;
    peer.post("/cmd", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content("got " + req.body, "text/plain");
    });
    peer.start();
    BaseNet::request(peer.url("/cmd").c_str(), Inbox::callback, {{"b", "x+y"}, {"a", "1"}}, REQUEST_POST);
    const auto outcome = Inbox::wait();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->code, RC_OK);
    // The map puts a before b although b was listed first. The plus must become %2B, because a
    // form decoder reads a bare plus as a space and the server would see "x y".
    EXPECT_EQ(outcome->text.value_or(""), "got a=1&b=x%2By");
    const auto seen = peer.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_FALSE(seen[0].acceptEncoding.empty());
}

TEST_F(BaseNetTest, ADownloadGoesToTheTmpFileAndReplacesThePathOnlyWhenComplete) {
    const std::string path = m_dir.file("user-temp2");
    const std::string tmp = path + ".tmp";
    writeFile(path, "old report");
    // Both observations are written by the peer's handler while it serves the request, and read
    // after the callback has arrived.
    bool tmpDuringTransfer = false;
    std::string pathDuringTransfer;
    HttpPeer peer;
    peer.get("/report/123", [&](const httplib::Request&, httplib::Response& res) {
        // The handler runs before any reply byte is sent, so this shows that the temporary file is
        // opened before the transfer and that the old file is still intact at that point.
        tmpDuringTransfer = std::filesystem::exists(tmp);
        pathDuringTransfer = readFile(path);
        // The explicit length of 10 counts the zero byte (3 + 1 + 6). Without it the string would
        // end after "new", and a download cut at a zero byte would go unnoticed.
        res.set_content(std::string("new\0report", 10), "application/octet-stream");
    });
    peer.get("/report/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("not here", "text/plain");
    });
    peer.start();

    // The failing download goes first, while the path still holds "old report", so the same file
    // proves both that a 404 leaves it alone and that the next download replaces it.
    BaseNet::request(peer.url("/report/missing").c_str(), Inbox::callback, {{"ignored", "x"}},
                     REQUEST_DOWNLOAD, path.c_str());
    auto outcome = Inbox::wait();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->code, RC_HTTP_404);
    // For a download the text is the target path, even on an error, and the server's "not here"
    // body is not passed on.
    EXPECT_EQ(outcome->text.value_or(""), path);
    EXPECT_EQ(readFile(path), "old report");
    EXPECT_FALSE(std::filesystem::exists(tmp));

    BaseNet::request(peer.url("/report/123").c_str(), Inbox::callback, {}, REQUEST_DOWNLOAD, path.c_str());
    outcome = Inbox::wait();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->code, RC_OK);
    EXPECT_EQ(outcome->text.value_or(""), path);
    EXPECT_EQ(outcome->path.value_or(""), path);
    EXPECT_TRUE(tmpDuringTransfer);
    EXPECT_EQ(pathDuringTransfer, "old report");
    EXPECT_EQ(readFile(path), std::string("new\0report", 10));
    EXPECT_FALSE(std::filesystem::exists(tmp));
    // A download's parameters are not sent.
    EXPECT_EQ(peer.requests()[0].target, "/report/missing");
}

TEST_F(BaseNetTest, ADownloadLargerThanTheLimitIsRefusedAndLeavesThePathAlone) {
    const std::string path = m_dir.file("user-temp2");
    writeFile(path, "old report");
    HttpPeer peer;
    peer.get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(std::string(std::stoul(req.matches[1]), 'r'), "application/octet-stream");
    });
    peer.get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        const std::size_t total = std::stoul(req.matches[1]);
        // A chunked reply announces no total length, so the limit has to be noticed from the bytes
        // as they arrive. Pieces are 300 bytes, so the limit of 1000 is crossed in the fourth one,
        // at 1200.
        res.set_chunked_content_provider(
            "application/octet-stream", [total](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= total) {
                    sink.done();
                    return true;
                }
                const std::string piece(std::min<std::size_t>(300, total - offset), 'c');
                return sink.write(piece.data(), piece.size());
            });
    });
    peer.start();
    // A refused download leaves the 10 bytes of "old report" in place. The accepted case is last
    // because it overwrites the file that the other two compare against.
    const struct {
        const char* target;
        REPONSE_CODE code;
        std::size_t size;  // of the file at the path afterwards
    } cases[] = {
        {"/bytes/1001", RC_NET_ERROR, 10},
        {"/chunked/5000", RC_NET_ERROR, 10},
        {"/bytes/1000", RC_OK, 1000},  // the limit itself is allowed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        BaseNet::request(peer.url(c.target).c_str(), Inbox::callback, {}, REQUEST_DOWNLOAD, path.c_str());
        const auto outcome = Inbox::wait();
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->code, c.code);
        EXPECT_EQ(outcome->text.value_or(""), path);
        EXPECT_EQ(std::filesystem::file_size(path), c.size);
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    }
    // The server answered: its address stays.
    expectPrimaryEndpoints();
}

TEST_F(BaseNetTest, ADownloadWhoseFileCannotBeMadeReportsItWithoutTouchingTheServer) {
    HttpPeer peer;
    peer.get("/report/1",
             [](const httplib::Request&, httplib::Response& res) { res.set_content("r", "text/plain"); });
    peer.start();
    // The parent folder does not exist, so the file for the download cannot be created.
    const std::string path = m_dir.file("no-such-folder/user-temp2");
    BaseNet::request(peer.url("/report/1").c_str(), Inbox::callback, {}, REQUEST_DOWNLOAD, path.c_str());
    const auto outcome = Inbox::wait();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->code, RC_NET_ERROR);
    // Here the text is a fixed failure message instead of the path, which lets a callback tell a
    // local file problem from a failed transfer with the same RC_NET_ERROR code.
    EXPECT_EQ(outcome->text.value_or(""), BaseNet::FAILURE_DOWNLOAD_FILE);
    EXPECT_TRUE(peer.requests().empty());
    // RC_NET_ERROR alone does not mean the server is down: a local file failure has to keep the
    // primary addresses.
    expectPrimaryEndpoints();
}

TEST_F(BaseNetTest, AnUploadIsAMultipartPostOfTheFieldsAndTheFileAndItsCallbackCanRemoveTheFile) {
    const std::string path = m_dir.file("user-temp1.1700000000");
    // The length is given because the data holds a zero byte in fourth place; built from the bare
    // literal, the string would stop after three bytes.
    const std::string report("\x1f\x8b\x08\0report bytes", 17);
    writeFile(path, report);
    HttpPeer peer;
    peer.post("/battle", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("stored", "text/plain");
    });
    peer.start();
    BaseNet::request(peer.url("/battle").c_str(), Inbox::removingCallback,
                     {{"function", "2"}, {"deviceid", "dev 1&x"}}, REQUEST_UPLOAD, path.c_str());
    const auto outcome = Inbox::wait();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->code, RC_OK);
    EXPECT_EQ(outcome->text.value_or(""), "stored");
    EXPECT_EQ(outcome->path.value_or(""), path);
    // This needs no waiting, since removingCallback deletes the file before it queues the outcome.
    // It also shows that the upload is finished with the file by the time the callback runs.
    EXPECT_FALSE(std::filesystem::exists(path));

    const auto seen = peer.requests();
    ASSERT_EQ(seen.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The rest of the header is the boundary, which varies between requests.
    EXPECT_EQ(seen[0].contentType.rfind("multipart/form-data", 0), 0u) << seen[0].contentType;
    const auto& parts = seen[0].parts;
    // The two parameters and the file.
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts.find("function")->second.content, "2");
    EXPECT_EQ(parts.find("deviceid")->second.content, "dev 1&x");  // a form part needs no escaping
    const auto& file = parts.find("file")->second;
    EXPECT_EQ(file.content, report);
    // The part carries the bare file name, not the folder it was read from.
    EXPECT_EQ(file.filename, "user-temp1.1700000000");
}

TEST_F(BaseNetTest, AnUploadOfAMissingFileIsReportedWithoutTouchingTheServer) {
    HttpPeer peer;
    peer.post("/battle", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("stored", "text/plain");
    });
    peer.start();
    // The file is not created, so the upload fails before a connection is made. The callback still
    // gets the path, so it knows which upload failed.
    const std::string path = m_dir.file("user-temp1.1");
    BaseNet::request(peer.url("/battle").c_str(), Inbox::callback, {{"function", "2"}}, REQUEST_UPLOAD,
                     path.c_str());
    const auto outcome = Inbox::wait();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->code, RC_NET_ERROR);
    EXPECT_EQ(outcome->text.value_or(""), BaseNet::FAILURE_UPLOAD_FILE);
    EXPECT_EQ(outcome->path.value_or(""), path);
    EXPECT_TRUE(peer.requests().empty());
    expectPrimaryEndpoints();
}

TEST_F(BaseNetTest, ATransportFailureSwitchesTheBattleServerToItsFallbackForGood) {
    expectPrimaryEndpoints();
    // Nothing listens on this port, so the connection is refused and no HTTP status exists.
    const std::string closed = "http://127.0.0.1:" + std::to_string(HttpPeer::refusingPort()) + "/battle";
    // The failing address is not the battle server's own, yet all four addresses move to the
    // fallback: the switch follows from the kind of failure, not from the host that failed.
    const auto outcome = get(closed, {{"function", "1"}});
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->code, RC_NET_ERROR);
    EXPECT_FALSE(outcome->text);
    EXPECT_EQ(ReportManager::REPORT_URL.get(), FALLBACK_SCRIPT);
    EXPECT_EQ(ReportManager::UPLOAD_REPORT_URL.get(), FALLBACK_SCRIPT);
    EXPECT_EQ(ReportManager::REPORT_REQUEST_BASE_URL.get(), FALLBACK_REPORTS);
    EXPECT_EQ(ReportManager::REPORT_REQUEST_BASE_URL_BACKUP.get(), FALLBACK_REPORTS);

    // A later success does not switch back.
    HttpPeer peer;
    peer.get("/ok",
             [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    peer.start();
    ASSERT_EQ(get(peer.url("/ok"))->code, RC_OK);
    EXPECT_EQ(ReportManager::REPORT_URL.get(), FALLBACK_SCRIPT);
}

// Without a fallback host there is nothing to switch to: the addresses stay, and no address
// without a host ("http://:48082...") is ever made.
TEST_F(BaseNetTest, WithoutAFallbackHostATransportFailureKeepsTheAddresses) {
    std::vector<std::string> lines;
    engine::setLogSink([&lines](const char*, const std::string& line) { lines.push_back(line); });
    // Loaded after SetUp has run ReportManager::init, so the addresses already name the primary
    // host. The empty fallback name must take effect at the moment of the failure, without another
    // init.
    Settings::getInstance()->loadTexts(
        R"({"battle_server_host": "primary.test", "battle_server_fallback_host": ""})", "");
    const std::string closed = "http://127.0.0.1:" + std::to_string(HttpPeer::refusingPort()) + "/battle";
    const auto outcome = get(closed);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->code, RC_NET_ERROR);
    expectPrimaryEndpoints();
    // The collecting sink is replaced before the lines are searched, so later log messages no
    // longer go to this local vector.
    engine::setLogSink([](const char*, const std::string&) {});
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("no fallback host") != std::string::npos;
    }));
}

// The bodies of GET and POST are capped like the game server's replies: past the cap, plain or
// inflated, the transfer stops and the request fails on the way; the server's address stays.
TEST_F(BaseNetTest, AGetOrPostBodyPastTheReplyCapStopsTheTransfer) {
    // Has to equal reply_limit_bytes in the settings below: 256 * 1024 = 262144.
    constexpr std::size_t CAP = 256 * 1024;
    Settings::getInstance()->loadTexts(
        R"({"battle_server_host": "primary.test", "battle_server_fallback_host": "fallback.test",
            "reply_limit_bytes": 262144})",
        "");
    // Counted on the peer's side and read by the test thread, hence atomic.
    std::atomic<std::size_t> streamed{0};
    // Runs of zeros can deflate by around a thousand to one, so 64 MiB may travel in far fewer
    // bytes than the cap. The limit therefore has to count inflated bytes, not received ones.
    const std::string bomb = reply_bodies::gzipOfZeros(64 * 1024 * 1024);
    // Declared after the counter and the bomb that its handlers refer to, so it is destroyed
    // before them. Keep this order when adding captured locals.
    HttpPeer peer;
    peer.get("/stream", [&streamed](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/octet-stream",
                                         [&streamed](std::size_t offset, httplib::DataSink& sink) {
                                             if (offset >= 64u * 1024 * 1024) {
                                                 sink.done();
                                                 return true;
                                             }
                                             const std::string piece(64 * 1024, 's');
                                             // The write fails once the client has closed the
                                             // connection, and returning false ends the stream.
                                             // Bytes that were not sent are left out of the count.
                                             if (!sink.write(piece.data(), piece.size())) return false;
                                             streamed += piece.size();
                                             return true;
                                         });
    });
    peer.post("/bomb", [&bomb](const httplib::Request&, httplib::Response& res) {
        res.set_header("Content-Encoding", "gzip");
        res.set_content(bomb, "application/octet-stream");
    });
    peer.get("/cap", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(CAP, 'c'), "text/plain");
    });
    peer.start();

    auto outcome = get(peer.url("/stream"));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->code, RC_NET_ERROR);
    EXPECT_FALSE(outcome->text);
    // The bound is half of the full stream, and far above the cap, because the peer also counts
    // bytes that sit in socket buffers after the client has stopped reading.
    EXPECT_LT(streamed.load(), 32u * 1024 * 1024);

    BaseNet::request(peer.url("/bomb").c_str(), Inbox::callback, {{"a", "1"}}, REQUEST_POST);
    outcome = Inbox::wait();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->code, RC_NET_ERROR);
    EXPECT_FALSE(outcome->text);

    // A body of exactly the cap is still delivered whole; only more than that stops the transfer.
    outcome = get(peer.url("/cap"));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->code, RC_OK);
    EXPECT_EQ(outcome->text.value_or("").size(), CAP);
    expectPrimaryEndpoints();
}

TEST_F(BaseNetTest, ADownloadFromAClosedPortIsATransportFailureToo) {
    const std::string path = m_dir.file("user-temp2");
    writeFile(path, "old report");
    const std::string closed = "http://127.0.0.1:" + std::to_string(HttpPeer::refusingPort()) + "/r/1";
    BaseNet::request(closed.c_str(), Inbox::callback, {}, REQUEST_DOWNLOAD, path.c_str());
    const auto outcome = Inbox::wait();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->code, RC_NET_ERROR);
    // As with an HTTP error, the text of a failed download is its path, whereas a GET that fails
    // this way has no text.
    EXPECT_EQ(outcome->text.value_or(""), path);
    EXPECT_EQ(readFile(path), "old report");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_EQ(ReportManager::REPORT_REQUEST_BASE_URL.get(), FALLBACK_REPORTS);
}

TEST_F(BaseNetTest, AnUnknownModeMakesNoTransferAndNoCallback) {
    HttpPeer peer;
    peer.get("/x",
             [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
    peer.start();
    // A value that is not one of the modes used elsewhere here; the request is expected to be
    // dropped without a callback.
    BaseNet::request(peer.url("/x").c_str(), Inbox::callback, {}, static_cast<REQUEST_MODE>(5));
    // A normal request follows so that there is one outcome to take. Had the unknown mode called
    // back as well, in either order, a second outcome would remain and pending() would be 1.
    ASSERT_TRUE(get(peer.url("/x")));
    BaseNet::cancelAll();  // every request thread has ended
    EXPECT_EQ(Inbox::pending(), 0u);
    EXPECT_EQ(peer.requests().size(), 1u);
}

TEST_F(BaseNetTest, CancelAllStopsATransferInFlightAndNobodyIsCalledBack) {
    // These locals are used by the blocked handler, so they are declared before the peer and
    // outlive it.
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    std::atomic<bool> arrived{false};
    HttpPeer peer;
    peer.get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        arrived = true;
        std::unique_lock<std::mutex> lock(mutex);
        // Holds the reply back until the test sets release, which keeps the transfer in flight
        // during cancelAll. The timeout frees the peer's thread if the test stops early.
        released.wait_for(lock, std::chrono::seconds(20), [&] { return release; });
        res.set_content("late", "text/plain");
    });
    peer.get("/fast",
             [](const httplib::Request&, httplib::Response& res) { res.set_content("fast", "text/plain"); });
    peer.start();
    BaseNet::request(peer.url("/slow").c_str(), Inbox::callback, {}, REQUEST_GET);
    // Polls for up to 10 seconds (2000 times 5 ms). Cancelling before the request has reached the
    // peer would not test a transfer in flight.
    for (int i = 0; i < 2000 && !arrived; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(arrived);

    // The reply is still held back here, so the transfer can end only by being interrupted. An
    // empty inbox afterwards means the cancelled request did not report an error either.
    BaseNet::cancelAll();
    EXPECT_EQ(Inbox::pending(), 0u);
    {
        // The flag is changed under the handler's mutex. Otherwise the change and the notification
        // could fall between the handler's check and its sleep, and it would wait out the full
        // timeout.
        std::lock_guard<std::mutex> lock(mutex);
        release = true;
    }
    released.notify_all();
    // The client works again afterwards.
    const auto outcome = get(peer.url("/fast"));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->text.value_or(""), "fast");
    // A late callback from the cancelled request would show up here, or would have been taken in
    // place of "fast" above.
    EXPECT_EQ(Inbox::pending(), 0u);
}

TEST(BaseNetJoinTest, ParametersAreJoinedInKeyOrderAndValuesEscaped) {
    EXPECT_EQ(BaseNet::joinParams({}), "");
    EXPECT_EQ(BaseNet::joinParams({{"version", "4"}, {"deviceid", "d1"}}), "deviceid=d1&version=4");
    // Letters, digits and "-._~" pass unchanged and the other bytes shown become % and two
    // upper-case hex digits. Escaping works per byte, so the two-byte UTF-8 character gives two
    // groups, and "%" itself becomes %25.
    const struct {
        const char* value;
        const char* escaped;
    } cases[] = {
        {"AZaz09-._~", "AZaz09-._~"}, {"a b", "a%20b"},     {"a&b=c", "a%26b%3Dc"}, {"x+y", "x%2By"},
        {"../r/d", "..%2Fr%2Fd"},     {"?#%", "%3F%23%25"}, {"\xC3\xA9", "%C3%A9"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BaseNet::escape(c.value), c.escaped) << c.value;
}

}  // namespace

namespace {

// The process ends while a request is in flight: the request thread is stopped and joined before
// anything the callback could use is destroyed, and the callback never runs.
TEST(BaseNetExitTest, AProgramThatEndsDuringATransferExitsCleanlyWithoutACallback) {
    testing_support::TempDir dir;
    // A file serves as the signal because the request comes from another process, which cannot see
    // this test's variables. The handler creates it, and its path is passed to the program as the
    // second argument.
    const std::string arrived = dir.file("arrived");
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    HttpPeer peer;
    peer.get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        writeFile(arrived, "yes");
        std::unique_lock<std::mutex> lock(mutex);
        released.wait_for(lock, std::chrono::seconds(20), [&] { return release; });
        res.set_content("late", "text/plain");
    });
    peer.start();

    // The quotes keep the shell from interpreting the URL and the path. Error output is merged
    // into standard output, so a message printed during a crash also breaks the comparison at the
    // end.
    const std::string command =
        std::string(BASE_NET_EXIT) + " '" + peer.url("/slow") + "' '" + arrived + "' 2>&1";
    std::FILE* program = ::popen(command.c_str(), "r");
    ASSERT_NE(program, nullptr);
    std::string output;
    char buffer[256];
    // Reads until the program closes its output. Each chunk is at most 255 characters, so longer
    // lines are joined again by appending.
    while (std::fgets(buffer, sizeof(buffer), program))
        output += buffer;
    // Waits for the program to end. The reply is released only after this, so the program must
    // exit while its request is still unanswered.
    const int status = ::pclose(program);
    {
        std::lock_guard<std::mutex> lock(mutex);
        release = true;
    }
    released.notify_all();

    EXPECT_TRUE(std::filesystem::exists(arrived)) << "the request never reached the server";
    // The status is zero only for a normal exit with code 0; a nonzero exit code or a death by
    // signal gives another value, and the captured output is then shown.
    EXPECT_EQ(status, 0) << output;
    // An exact match, so any further line, whether from a callback or an error message, fails the
    // test.
    EXPECT_EQ(output, "in flight\n");
}

}  // namespace
