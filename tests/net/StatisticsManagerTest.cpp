/*
 * Raises game events on a StatisticsManager and checks the JSON text that comes out at the other
 * end. The fixture supplies the device through a recorded Java backend and the checksum salt
 * through Settings. Raising an event only queues it: a worker hands the text to a transport
 * callback or, after init(), posts it to a local HTTP peer, so the tests wait on a TextInbox
 * before they look at results. A transport that returns false makes the worker ask the retry-wait
 * callback how long to pause and then try the same event again. Because those callbacks run while
 * the manager lives, the objects they capture have to outlive it, which sets the order of many
 * declarations and the inner blocks.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "frame/JsonHelper.h"
#include "frame/Settings.h"
#include "net/StatisticsManager.h"
#include "net/platform/JniUtils.h"
#include "peers/HttpPeer.h"
#include "platform/testing/RecordingJavaBackend.h"
#include "support/TextInbox.h"

using platform::JavaValue;

namespace {

constexpr const char* ACTIVITY = JniUtils::ACTIVITY_CLASS_NAME;
constexpr const char* SALT = "0123456789abcdef0123456789abcdef";

// MD5 straight from OpenSSL, as lowercase hexadecimal digits.
std::string md5Hex(const std::string& bytes) {
    // EVP_MAX_MD_SIZE fits any OpenSSL digest. EVP_Digest stores the real size in length, 16 for
    // MD5, and only those bytes are read below.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    // Two digits and the terminating zero that snprintf writes.
    char two[3];
    for (unsigned int i = 0; i < length; ++i) {
        // The zero padding keeps every byte at two digits, so 0x0a gives "0a" and not "a"; 16
        // bytes make 32 characters.
        std::snprintf(two, sizeof two, "%02x", digest[i]);
        hex += two;
    }
    return hex;
}

// A Java side that reports a fixed device, and the checksum salt setting.
class StatisticsManagerTest : public ::testing::Test {
protected:
    // Runs before each test but after the fixture's members are built, so m_java is already in
    // place. Answers are registered by class, method name and JNI signature. A test that needs
    // another value registers it again before it raises an event.
    void SetUp() override {
        m_java->answer(ACTIVITY, "getGamePackageName", "()Ljava/lang/String;", JavaValue("com.test.game"));
        m_java->answer(ACTIVITY, "getVersionCode", "()I", JavaValue(34));
        m_java->answer(ACTIVITY, "getDeviceModel", "()Ljava/lang/String;", JavaValue("Model X"));
        m_java->answer(ACTIVITY, "getIMEI", "()Ljava/lang/String;", JavaValue("356938035643809"));
        m_java->answer(ACTIVITY, "getAndroidID", "()Ljava/lang/String;", JavaValue("9774d56d682e549c"));
        m_java->answer(ACTIVITY, "getSDKInt", "()I", JavaValue(19));
        m_java->answer(ACTIVITY, "getCountry", "()Ljava/lang/String;", JavaValue("DE"));
        // The raw string stops just after the quote that opens the salt's value, and the last
        // piece closes the quote and the object.
        Settings::getInstance()->loadTexts(std::string(R"({"statistics_checksum_salt": ")") + SALT + "\"}",
                                           "");
        engine::setLogSink([](const char*, const std::string&) {});
    }
    // The log sink and the Settings instance are shared by the whole process, so what a test
    // installed is replaced here before the next test starts.
    void TearDown() override {
        engine::setLogSink(nullptr);
        Settings::getInstance()->load();
    }

    // Has to stay above m_scope: members are initialised in declaration order, and m_scope takes
    // this pointer. Destruction runs the other way, so the scope ends first.
    std::shared_ptr<platform::RecordingJavaBackend> m_java =
        std::make_shared<platform::RecordingJavaBackend>();
    platform::ScopedJavaBackend m_scope{m_java};
};

// Returns the keys in the order the node iterates them. Comparing the result with a vector
// therefore checks the order of the members as well as their presence.
std::vector<std::string> keysOf(const JsonNode& event) {
    std::vector<std::string> keys;
    for (const auto& item : event.items())
        keys.push_back(item.key());
    return keys;
}

// The 13 keys that every event starts with, in the order they are sent. A new common field has to
// be added here at its exact position.
const std::vector<std::string> COMMON_KEYS = {
    "pkg",      "pkg_version", "device_model", "imei",         "android_id", "sdk_int", "country",
    "checksum", "device_id",   "referer",      "data_version", "level",      "cmd"};

TEST_F(StatisticsManagerTest, EveryEventCarriesItsMembersInOrderAfterTheDeviceAndCommonFields) {
    // Declared outside the block so that it outlives the manager, whose transport holds a
    // reference to it.
    TextInbox received;
    std::vector<std::string> expectedCommands;
    std::vector<std::string> expectedReferers;
    {
        StatisticsManager statistics;
        statistics.setTransport([&received](const std::string& text) { return received.take(text); });
        // One row for each event method: the call, the expected "cmd" and "referer", and the keys
        // that follow the common ones. The lambdas capture the manager by reference and run only
        // in the loop below.
        const struct {
            std::function<void()> raise;
            const char* cmd;
            const char* referer;
            std::vector<std::string> own;
        } cases[] = {
            {[&] { statistics.onStart("dev", "ref-1", 17, 3, 20000, 20); },
             "login",
             "ref-1",
             {"cash", "gold"}},
            {[&] { statistics.onPaid("coin_150k", 150000, 299, 12, "dev", "ref-1", 17, 3); },
             "pay",
             "ref-1",
             {"product_id", "product_amount", "paid_money", "mission_count"}},
            {[&] { statistics.onRevival("revival_1", 1, 1, 200, 12, "dev", "ref-1", 17, 3); },
             "pay",
             "ref-1",
             {"product_id", "product_amount", "aidAmount", "grenadeAmount", "paid_money", "mission_count"}},
            {[&] {
                 // After "dev", 17 and 3 come 28 arguments, as many as the keys listed for this
                 // event. This test checks the keys and not these values, so two swapped arguments
                 // would go unnoticed here.
                 statistics.onMissionComplete("dev", 17, 3, 12, 4, 1, 2, 5, 3, -1, -1, 0, 3, -1, -1, -1, true,
                                              40, 7, 900, 5, 1, 2, 3, 4, 1, 21000, 25, false, 0, 0);
             },
             "mission_complete",
             "",
             {"mission_count",
              "mission_level",
              "mission_type",
              "mission_difficulty",
              "gun_index_01",
              "gun_level_01",
              "gun_index_02",
              "gun_level_02",
              "buff_01",
              "buff_02",
              "buff_03",
              "buff_04",
              "buff_05",
              "is_win",
              "kills",
              "headshots",
              "reward_cash",
              "reward_coin",
              "grenade_used_amount",
              "aid_used_amount",
              "grenade_total_amount",
              "aid_total_amount",
              "revive_count",
              "cash",
              "gold",
              "is_paid",
              "paid_cash",
              "paid_gold"}},
            {[&] { statistics.onUnlockBuffSlot("dev", 17, 3, 12, 2, 100, 5); },
             "unlock_buff_slot",
             "",
             {"mission_count", "slot_index", "cash", "gold"}},
            {[&] { statistics.onUnlockSecondGun("dev", 17, 3, 12, 100, 5); },
             "unlock_second_gun",
             "",
             {"mission_count", "cash", "gold"}},
            {[&] { statistics.onBuyBuff("dev", 17, 3, 12, 5, 1, 4, 100, 5); },
             "buy_buff",
             "",
             {"mission_count", "buff_index", "buy_amount", "total_amount", "cash", "gold"}},
            {[&] { statistics.onBuyAid("dev", 17, 3, 12, 3, 5, 100, 5); },
             "buy_aid",
             "",
             {"mission_count", "buy_amount", "total_amount", "cash", "gold"}},
            {[&] { statistics.onBuyGrenade("dev", 17, 3, 12, 3, 5, 100, 5); },
             "buy_grenade",
             "",
             {"mission_count", "buy_amount", "total_amount", "cash", "gold"}},
            {[&] { statistics.onUpgradeGun("dev", 17, 3, 12, 4, 2, 100, 5); },
             "upgrade_gun",
             "",
             {"mission_count", "gun_index", "gun_level", "cash", "gold"}},
            {[&] { statistics.onUnlockGun("dev", 17, 3, 12, 9, true, 100, 5); },
             "unlock_gun",
             "",
             {"mission_count", "gun_index", "use_gold", "cash", "gold"}},
            {[&] { statistics.onGameGuide("dev", 17, 3, 13); }, "game_guide", "", {"index"}},
            {[&] { statistics.onGuide("dev", 17, 3, 0); }, "guide", "", {"index"}},
        };
        // The expected values are gathered in the order the events are raised, so index i means
        // the same event in cases, texts and both expected vectors.
        for (const auto& c : cases) {
            c.raise();
            expectedCommands.push_back(c.cmd);
            expectedReferers.push_back(c.referer);
        }
        const auto texts = received.waitFor(std::size(cases));
        // Has to stop the test on a mismatch, since the loop indexes the other containers by the
        // position in texts.
        ASSERT_EQ(texts.size(), std::size(cases));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(expectedCommands[i]);
            const JsonNode event = JsonNode::parse(texts[i]);
            // Parsing and dumping again gives back the same text only if it had no spare
            // whitespace and its members keep their order.
            EXPECT_EQ(event.dump(), texts[i]) << "not compact";
            std::vector<std::string> keys = COMMON_KEYS;
            // For "guide" this makes 14 keys: the 13 common ones and then "index".
            keys.insert(keys.end(), cases[i].own.begin(), cases[i].own.end());
            EXPECT_EQ(keysOf(event), keys);
            EXPECT_EQ(event["cmd"], expectedCommands[i]);
            // Events whose method takes no referer still send the key, with an empty string.
            EXPECT_EQ(event["referer"], expectedReferers[i]);
            EXPECT_EQ(event["device_id"], "dev");
            EXPECT_EQ(event["data_version"], 17);
            EXPECT_EQ(event["level"], 3);
        }
    }
}

TEST_F(StatisticsManagerTest, TheDeviceFieldsAndTheirChecksumMatchAnIndependentDigest) {
    TextInbox received;
    StatisticsManager statistics;
    statistics.setTransport([&received](const std::string& text) { return received.take(text); });
    statistics.onGuide("dev", 1, 1, 2);
    const auto texts = received.waitFor(1);
    ASSERT_EQ(texts.size(), 1u);
    const JsonNode event = JsonNode::parse(texts[0]);
    // The Java side answers "com.test.game"; the event's package name has ".en" added, and the
    // checksum is taken over the longer name.
    EXPECT_EQ(event["pkg"], "com.test.game.en");
    EXPECT_EQ(event["pkg_version"], 34);
    EXPECT_EQ(event["device_model"], "Model X");
    EXPECT_EQ(event["imei"], "356938035643809");
    EXPECT_EQ(event["android_id"], "9774d56d682e549c");
    EXPECT_EQ(event["sdk_int"], 19);
    EXPECT_EQ(event["country"], "DE");
    // The digest covers package name, IMEI, Android ID and salt, joined in that order with no
    // separator.
    EXPECT_EQ(event["checksum"],
              md5Hex(std::string("com.test.game.en") + "356938035643809" + "9774d56d682e549c" + SALT));

    // The salt is the setting's: another value gives another digest.
    Settings::getInstance()->loadTexts(R"({"statistics_checksum_salt": "ffffffffffffffffffffffffffffffff"})",
                                       "");
    // Fills a fresh object directly, with no event queued. The manager is the one that already
    // sent an event with the old salt, so this also shows that the salt is read at each call and
    // not kept from the first.
    JsonNode other = JsonNode::object();
    statistics.genDeviceParams(other);
    EXPECT_EQ(other["checksum"], md5Hex(std::string("com.test.game.en") + "356938035643809" +
                                        "9774d56d682e549c" + "ffffffffffffffffffffffffffffffff"));
}

TEST_F(StatisticsManagerTest, AMissionWithoutASecondGunSendsMinusOneForIt) {
    TextInbox received;
    StatisticsManager statistics;
    statistics.setTransport([&received](const std::string& text) { return received.take(text); });
    // The two -1 after 5 and 3 stand for the second gun's index and level. The keys stay in the
    // event with that value instead of being left out. The tail of the list has is_paid true with
    // 150000 and 300.
    statistics.onMissionComplete("dev", 17, 3, 12, 4, 1, 2, 5, 3, -1, -1, 0, 3, -1, -1, -1, false, 40, 7, 900,
                                 0, 1, 2, 3, 4, 1, 21000, 25, true, 150000, 300);
    const auto texts = received.waitFor(1);
    ASSERT_EQ(texts.size(), 1u);
    const JsonNode event = JsonNode::parse(texts[0]);
    EXPECT_EQ(event["gun_index_01"], 5);
    EXPECT_EQ(event["gun_index_02"], -1);
    EXPECT_EQ(event["gun_level_02"], -1);
    EXPECT_EQ(event["is_win"], false);
    EXPECT_EQ(event["is_paid"], true);
    EXPECT_EQ(event["paid_gold"], 300);
}

// The shipped settings: a salt the checksum can use, a cap for offer-wall rewards, and no host
// that a new package may be downloaded from.
TEST_F(StatisticsManagerTest, TheShippedSettingsHoldASaltACapAndNoDownloadHost) {
    Settings* settings = Settings::getInstance();
    settings->loadFiles(std::string(BC_RESOURCE_DIR) + "/settings.json", "");
    const std::string salt = settings->getString(Settings::STATISTICS_CHECKSUM_SALT);
    EXPECT_EQ(salt.size(), 32u);
    // npos means that no character falls outside the lowercase hexadecimal digits.
    EXPECT_EQ(salt.find_first_not_of("0123456789abcdef"), std::string::npos) << salt;
    // With 0 as the fallback, a missing key fails this check just as a cap of zero would.
    EXPECT_GT(settings->getInt(Settings::OFFER_WALL_REWARD_MAX, 0), 0);
    EXPECT_TRUE(settings->has(Settings::APK_DOWNLOAD_HOSTS));
    // The fallback "x" differs from the expected text, so a missing setting cannot pass for an
    // empty one.
    EXPECT_EQ(settings->getString(Settings::APK_DOWNLOAD_HOSTS, "x"), "");
}

// A device text with a byte that is not UTF-8 (the Java side reports what it finds) does not stop
// the event: the byte travels as U+FFFD.
TEST_F(StatisticsManagerTest, AnEventTextThatIsNotUtf8IsSentWithTheReplacementCharacter) {
    // Takes the place of the answer from SetUp. The byte 0xff never occurs in UTF-8, and the
    // escape ends before X because X is not a hexadecimal digit.
    m_java->answer(ACTIVITY, "getDeviceModel", "()Ljava/lang/String;", JavaValue("Model\xffX"));
    TextInbox received;
    StatisticsManager statistics;
    statistics.setTransport([&received](const std::string& text) { return received.take(text); });
    // 0xc3 opens a two-byte UTF-8 sequence, but the string ends there, so this covers a cut-off
    // sequence where the device model covers an impossible byte.
    EXPECT_NO_THROW(statistics.onBuyAid("dev\xc3", 17, 3, 12, 1, 2, 300, 4));
    const auto texts = received.waitFor(1);
    ASSERT_EQ(texts.size(), 1u);
    const JsonNode event = JsonNode::parse(texts[0]);
    // EF BF BD is U+FFFD in UTF-8. One bad byte becomes one replacement character, and the text
    // around it is kept.
    EXPECT_EQ(event["device_model"], "Model\xef\xbf\xbdX");
    EXPECT_EQ(event["device_id"], "dev\xef\xbf\xbd");
}

// The queued event carries the device's identifiers: it reaches the log only when the network log
// is switched on.
TEST_F(StatisticsManagerTest, TheQueuedEventIsLoggedOnlyWithTheNetworkLogOn) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "network log on" : "network log off");
        Settings::getInstance()->loadTexts(std::string(R"({"statistics_checksum_salt": ")") + SALT +
                                               R"(", "network_log": )" + (on ? "true" : "false") + "}",
                                           "");
        std::vector<std::string> lines;
        std::mutex linesMutex;
        // The sink can be called from the worker as well as from this thread, hence the mutex
        // around lines.
        engine::setLogSink([&](const char*, const std::string& line) {
            std::lock_guard<std::mutex> lock(linesMutex);
            lines.push_back(line);
        });
        TextInbox received;
        {
            // The manager lives in its own block so that its worker has ended before lines is read
            // below without the lock.
            StatisticsManager statistics;
            statistics.setTransport([&received](const std::string& text) { return received.take(text); });
            statistics.onGuide("dev-77", 1, 1, 1);
            ASSERT_EQ(received.waitFor(1).size(), 1u);
        }
        // The sink above refers to lines and linesMutex, which end with this pass of the loop, so
        // it is replaced while they still exist.
        engine::setLogSink([](const char*, const std::string&) {});
        int logged = 0;
        for (const std::string& line : lines) {
            // Either identifier is enough to make a line count: the IMEI from the Java side or the
            // device id passed to the event. Other log lines are ignored.
            if (line.find("356938035643809") == std::string::npos && line.find("dev-77") == std::string::npos)
                continue;
            ++logged;
            // rfind with position 0 can match only at the start, so this is a prefix test.
            EXPECT_EQ(line.rfind("addTask:", 0), 0u) << line;
        }
        EXPECT_EQ(logged, on ? 1 : 0);
    }
}

// A transport that fails a given number of times for each event before it takes it.
TEST_F(StatisticsManagerTest, EachEventIsRetriedWithGapsThatGrowToTheLastAndStartAgainForTheNext) {
    std::mutex mutex;
    std::vector<std::string> delivered;
    std::vector<int> gaps;
    const std::vector<int> failuresByEvent = {4, 1, 0};
    // -1 means that no event is in progress. The next call then looks up its number of failures by
    // how many events were delivered before it.
    int failuresLeft = -1;
    TextInbox done;
    {
        StatisticsManager statistics;
        statistics.setTransport([&](const std::string& text) {
            std::lock_guard<std::mutex> lock(mutex);
            if (failuresLeft < 0) failuresLeft = failuresByEvent[delivered.size()];
            if (failuresLeft > 0) {
                --failuresLeft;
                return false;
            }
            // Makes the next call start on the next event's count. Without it the 0 left over
            // would let every later event through at once.
            failuresLeft = -1;
            delivered.push_back(JsonNode::parse(text)["index"].dump());
            return done.take(text);
        });
        // Receives the gap the manager has chosen and returns the time to wait in its place.
        // Returning zero records the gaps without spending them.
        statistics.setRetryWait([&](int gap) {
            std::lock_guard<std::mutex> lock(mutex);
            gaps.push_back(gap);
            return std::chrono::milliseconds(0);
        });
        for (int index : {1, 2, 3})
            statistics.onGameGuide("dev", 1, 1, index);
        // Waits inside the block, because destroying the manager drops whatever is still queued.
        ASSERT_EQ(done.waitFor(3).size(), 3u);
    }
    EXPECT_EQ(delivered, (std::vector<std::string>{"1", "2", "3"}));
    // The first event fails four times and gives 30, 120, 600, 600: the gap stays at its last
    // step. The second fails once and starts again at 30; the third gets through at once and adds
    // nothing.
    EXPECT_EQ(gaps, (std::vector<int>{30, 120, 600, 600, 30}));
}

TEST_F(StatisticsManagerTest, EventsRaisedWhileTheServerIsDownAreAllSentInOrderWhenItComesBack) {
    // A port with nothing listening, so connections fail until the server below is opened on the
    // same number.
    const int port = testing_support::HttpPeer::closedPort();
    ASSERT_GT(port, 0);
    std::mutex mutex;
    std::condition_variable retried;
    int failures = 0;
    StatisticsManager statistics;
    statistics.init(("http://127.0.0.1:" + std::to_string(port) + "/").c_str());
    // Counts failed attempts and shortens each gap to 5 ms, so that the worker soon finds the
    // server once it is up.
    statistics.setRetryWait([&](int) {
        std::lock_guard<std::mutex> lock(mutex);
        ++failures;
        retried.notify_all();
        return std::chrono::milliseconds(5);
    });
    for (int index : {1, 2, 3})
        statistics.onGameGuide("dev", 1, 1, index);
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(retried.wait_for(lock, std::chrono::seconds(10), [&] { return failures >= 3; }));
    }
    // An event stays in the queue while it is being tried, so the one that has failed is still
    // part of the three.
    EXPECT_EQ(statistics.size(), 3u);  // nothing was dropped meanwhile

    TextInbox received;
    // Declared after received, so it is destroyed first and its handler cannot outlive the inbox
    // it writes to.
    testing_support::HttpPeer server(port);
    ASSERT_EQ(server.port(), port);
    server.post("/", [&received](const httplib::Request& req, httplib::Response& res) {
        received.take(req.body);
        res.set_content("ok", "text/plain");
    });
    server.start();
    const auto texts = received.waitFor(3);
    ASSERT_EQ(texts.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(JsonNode::parse(texts[i])["index"], i + 1);
    for (const auto& seen : server.requests()) {
        EXPECT_EQ(seen.method, "POST");
        EXPECT_EQ(seen.contentType, "application/json");
    }
    // The handler stores the body before its response gets back to the worker, so the queue may
    // still hold the last event here. Polls for about a second, 200 times 5 ms.
    for (int i = 0; i < 200 && !statistics.empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(statistics.empty());
    // Exactly one request for each event: the failed attempts never reached a server, and nothing
    // is sent again after a success.
    EXPECT_EQ(server.requests().size(), 3u);
}

TEST_F(StatisticsManagerTest, AnHttpErrorCountsAsDeliveredAndIsNotRetried) {
    TextInbox received;
    testing_support::HttpPeer server;
    server.post("/", [&received](const httplib::Request& req, httplib::Response& res) {
        received.take(req.body);
        // The server was reached and answered. Only a delivery that fails without an answer, as
        // with the closed port above, leads to a retry.
        res.status = 500;
    });
    server.start();
    std::atomic<int> retries{0};
    StatisticsManager statistics;
    statistics.init(server.url("/").c_str());
    statistics.setRetryWait([&retries](int) {
        ++retries;
        return std::chrono::milliseconds(0);
    });
    statistics.onGuide("dev", 1, 1, 1);
    statistics.onGuide("dev", 1, 1, 2);
    ASSERT_EQ(received.waitFor(2).size(), 2u);
    // As above, the bodies arrive before the worker has taken the last event off the queue.
    for (int i = 0; i < 200 && !statistics.empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(statistics.empty());
    EXPECT_EQ(retries, 0);
    EXPECT_EQ(server.requests().size(), 2u);
}

// Events raised from many threads while workers come and go: each is sent once, and every
// thread's events keep their order.
TEST_F(StatisticsManagerTest, AnEventQueuedAsTheWorkerEndsIsStillSent) {
    constexpr int THREADS = 6;
    constexpr int EVENTS = 40;
    TextInbox received;
    StatisticsManager statistics;
    statistics.setTransport([&received](const std::string& text) { return received.take(text); });
    std::vector<std::thread> raisers;
    for (int t = 0; t < THREADS; ++t)
        raisers.emplace_back([&statistics, t] {
            for (int i = 0; i < EVENTS; ++i) {
                // data_version carries the raising thread's number and index its running count, so
                // the receiver can tell the threads apart.
                statistics.onGuide("dev", t, 1, i);
                // The short pause after every eighth event gives the queue a chance to run empty,
                // so that workers end while more events are on their way.
                if (i % 8 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
    for (auto& raiser : raisers)
        raiser.join();
    const auto texts = received.waitFor(THREADS * EVENTS);
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(THREADS * EVENTS));
    // next[t] is the index expected from thread t. Events of different threads may mix freely;
    // only the order within one thread is checked.
    std::vector<int> next(THREADS, 0);
    for (const auto& text : texts) {
        const JsonNode event = JsonNode::parse(text);
        const int thread = event["data_version"];
        EXPECT_EQ(event["index"], next[thread]) << "thread " << thread;
        // Continues from the index that arrived and not from the expected one, so a single gap is
        // reported once and not for every later event of that thread.
        next[thread] = event["index"].get<int>() + 1;
    }
}

// A worker waiting to retry, or with its server unreachable, does not hold up the end: the
// manager stops it and drops what is queued.
TEST_F(StatisticsManagerTest, DestroyingTheManagerEndsAWaitingWorker) {
    std::atomic<int> attempts{0};
    std::mutex mutex;
    std::condition_variable waiting;
    bool inWait = false;
    {
        StatisticsManager statistics;
        statistics.setTransport([&attempts](const std::string&) {
            ++attempts;
            return false;
        });
        statistics.setRetryWait([&](int) {
            std::lock_guard<std::mutex> lock(mutex);
            inWait = true;
            waiting.notify_all();
            // An hour's wait makes the test hang if the destructor waits for the gap to pass
            // instead of interrupting it.
            return std::chrono::hours(1);
        });
        statistics.onGuide("dev", 1, 1, 1);
        statistics.onGuide("dev", 1, 1, 2);
        // Declared after the manager, so at the end of the block the mutex is released before the
        // destructor runs. A worker that needs it in the callback above can then still finish.
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(waiting.wait_for(lock, std::chrono::seconds(10), [&] { return inWait; }));
    }
    // The first event was tried once and was still waiting for its retry; the second, queued
    // behind it, was never tried, not even during destruction.
    EXPECT_EQ(attempts, 1);
}

}  // namespace
