#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <regex>
#include <set>
#include <thread>
#include <utility>

#include "engine/base/Log.h"
#include "platform/JavaCall.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/testing/RecordingJavaBackend.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

constexpr const char* ACTIVITY = DesktopHost::ACTIVITY_CLASS;
constexpr const char* PREFS = DesktopHost::PREFERENCES_CLASS;
constexpr const char* TEXT = "()Ljava/lang/String;";

class DesktopHostTest : public ::testing::Test {
protected:
    DesktopHostConfig config() const {
        DesktopHostConfig c;
        c.writablePath = m_dir.path();
        c.versionCode = 34;
        c.deviceModel = "GT-I9100";
        c.sdkInt = 19;
        c.country = "DE";
        c.osVersion = "4.4";
        c.locale = "de_DE";
        return c;
    }
    testing_support::TempDir m_dir;
};

TEST_F(DesktopHostTest, AnswersTheDeviceInformationFromItsSettings) {
    ScopedJavaBackend scope(std::make_shared<DesktopHost>(config()));
    EXPECT_EQ(callStaticInt(ACTIVITY, "getVersionCode", "()I", {}, 0), 34);
    EXPECT_EQ(callStaticInt(ACTIVITY, "getSDKInt", "()I", {}, 0), 19);
    EXPECT_EQ(callStaticString(ACTIVITY, "getDeviceModel", TEXT, {}, ""), "GT-I9100");
    EXPECT_EQ(callStaticString(ACTIVITY, "getCountry", TEXT, {}, ""), "DE");
    EXPECT_EQ(callStaticString(ACTIVITY, "getAppVersionCode", TEXT, {}, ""), "34");
    EXPECT_EQ(callStaticString(ACTIVITY, "getDeviceType", TEXT, {}, ""), "GT-I9100");
    EXPECT_EQ(callStaticString(ACTIVITY, "getOsVersion", TEXT, {}, ""), "4.4");
    EXPECT_EQ(callStaticString(ACTIVITY, "getLocale", TEXT, {}, ""), "de_DE");
}

TEST_F(DesktopHostTest, HardwareIdentifiersAreRandomPerInstallAndKept) {
    std::string imei, androidId, deviceId;
    {
        DesktopHost host(config());
        imei = host.callStatic(ACTIVITY, "getIMEI", TEXT, {})->asString();
        androidId = host.callStatic(ACTIVITY, "getAndroidID", TEXT, {})->asString();
        deviceId = host.callStatic(ACTIVITY, "getDeviceID", TEXT, {})->asString();
    }
    EXPECT_TRUE(std::regex_match(imei, std::regex("[0-9]{15}"))) << imei;
    EXPECT_TRUE(std::regex_match(androidId, std::regex("[0-9a-f]{16}"))) << androidId;
    EXPECT_TRUE(std::regex_match(deviceId, std::regex("[0-9a-f]{32}"))) << deviceId;

    DesktopHost again(config());
    EXPECT_EQ(again.identity().imei, imei);
    EXPECT_EQ(again.identity().androidId, androidId);
    EXPECT_EQ(again.identity().deviceId, deviceId);

    testing_support::TempDir otherInstall;
    DesktopHostConfig other = config();
    other.writablePath = otherInstall.path();
    EXPECT_NE(DesktopHost(other).identity().deviceId, deviceId);
}

TEST_F(DesktopHostTest, ABrokenIdentityFileIsReplaced) {
    // Too short, identifiers of another type (they used to end the start-up with an exception),
    // and JSON nested too deep.
    const std::string files[] = {
        R"({"imei":"12","android_id":"x"})",
        R"({"imei":356938035643809,"android_id":null,"device_id":["0123456789abcdef0123456789abcdef"]})",
        std::string(20000, '[') + std::string(20000, ']'),
    };
    for (const std::string& text : files) {
        SCOPED_TRACE(text.substr(0, 80));
        { std::ofstream(m_dir.file(DesktopHost::IDENTITY_FILE), std::ios::trunc) << text; }
        engine::setLogSink([](const char*, const std::string&) {});
        DesktopHost host(config());
        engine::setLogSink(nullptr);
        EXPECT_EQ(host.identity().imei.size(), 15u);
        EXPECT_EQ(DesktopHost(config()).identity().deviceId, host.identity().deviceId);
    }
}

TEST_F(DesktopHostTest, EveryNewGuidIsAFreshVersion4Uuid) {
    DesktopHost host(config());
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string guid = host.callStatic(ACTIVITY, "getNewGUID", TEXT, {})->asString();
        EXPECT_TRUE(std::regex_match(
            guid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
            << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST_F(DesktopHostTest, KeepsThePreferenceStoreOfTheJavaSide) {
    {
        ScopedJavaBackend scope(std::make_shared<DesktopHost>(config()));
        EXPECT_EQ(callStaticInt(PREFS, "getIntForKey", "(Ljava/lang/String;I)I", {"prefs_key_cash", 100}, 0),
                  100);
        EXPECT_TRUE(callStaticVoid(PREFS, "setIntForKey", "(Ljava/lang/String;I)V", {"prefs_key_cash", 250}));
        EXPECT_TRUE(callStaticVoid(PREFS, "setBoolForKey", "(Ljava/lang/String;Z)V", {"music", false}));
        EXPECT_TRUE(callStaticVoid(PREFS, "setFloatForKey", "(Ljava/lang/String;F)V", {"volume", 0.75f}));
        EXPECT_TRUE(callStaticVoid(PREFS, "setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V",
                                   {"name", "Ann"}));
        EXPECT_TRUE(callStaticVoid(PREFS, "setSecureStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V",
                                   {"name", "secret"}));
        EXPECT_EQ(callStaticInt(PREFS, "getIntForKey", "(Ljava/lang/String;I)I", {"prefs_key_cash", 100}, 0),
                  250);
    }
    ScopedJavaBackend scope(std::make_shared<DesktopHost>(config()));
    EXPECT_EQ(callStaticInt(PREFS, "getIntForKey", "(Ljava/lang/String;I)I", {"prefs_key_cash", 0}, -1), 250);
    EXPECT_FALSE(callStaticBool(PREFS, "getBoolForKey", "(Ljava/lang/String;Z)Z", {"music", true}, true));
    EXPECT_EQ(callStaticFloat(PREFS, "getFloatForKey", "(Ljava/lang/String;F)F", {"volume", 0.f}, -1.f),
              0.75f);
    const char* textSignature = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";
    EXPECT_EQ(callStaticString(PREFS, "getStringForKey", textSignature, {"name", ""}, "?"), "Ann");
    EXPECT_EQ(callStaticString(PREFS, "getSecureStringForKey", textSignature, {"name", ""}, "?"), "secret");
}

TEST_F(DesktopHostTest, SecureTextsLiveInAPrivateFileOfTheirOwn) {
    const char* textSignature = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";
    {
        DesktopHost host(config());
        ScopedJavaBackend scope(std::shared_ptr<DesktopHost>(&host, [](DesktopHost*) {}));
        callStaticVoid(PREFS, "setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V",
                       {"prefs_user_id", "u7"});
        callStaticVoid(PREFS, "setSecureStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V",
                       {"prefs_user_key", "k3y-s3cr3t"});
        // A secure text is not a plain one of the same key, and the reverse.
        EXPECT_EQ(callStaticString(PREFS, "getStringForKey", textSignature, {"prefs_user_key", ""}, "?"), "");
        EXPECT_EQ(callStaticString(PREFS, "getSecureStringForKey", textSignature, {"prefs_user_id", ""}, "?"),
                  "");
        ASSERT_TRUE(host.preferences().flush());
        ASSERT_TRUE(host.securePreferences().flush());
    }
    const auto read = [](const std::string& path) {
        std::ifstream in(path);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string plain = read(m_dir.file(DesktopHost::PREFERENCES_FILE));
    const std::string secure = read(m_dir.file(DesktopHost::SECURE_PREFERENCES_FILE));
    EXPECT_NE(plain.find("u7"), std::string::npos);
    EXPECT_EQ(plain.find("k3y-s3cr3t"), std::string::npos);
    EXPECT_NE(secure.find("k3y-s3cr3t"), std::string::npos);
    EXPECT_EQ(std::filesystem::status(m_dir.file(DesktopHost::SECURE_PREFERENCES_FILE)).permissions() &
                  (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);

    ScopedJavaBackend scope(std::make_shared<DesktopHost>(config()));
    EXPECT_EQ(callStaticString(PREFS, "getSecureStringForKey", textSignature, {"prefs_user_key", ""}, "?"),
              "k3y-s3cr3t");
}

TEST_F(DesktopHostTest, OtherMethodsAndWrongSignaturesAreNotFound) {
    DesktopHost host(config());
    EXPECT_FALSE(host.callStatic(ACTIVITY, "openCamera", "()V", {}));
    EXPECT_FALSE(host.callStatic(ACTIVITY, "rateGame", "()Z", {}));
    EXPECT_FALSE(host.callStatic("com/other/Class", "getIMEI", TEXT, {}));
    EXPECT_FALSE(host.callStatic(PREFS, "getIntForKey", "(Ljava/lang/String;)I", {"k"}));
    engine::setLogSink([](const char*, const std::string&) {});
    // The right signature with arguments of the wrong kinds is refused, not run.
    EXPECT_FALSE(host.callStatic(PREFS, "getIntForKey", "(Ljava/lang/String;I)I", {7, 7}));
    engine::setLogSink(nullptr);
}

}  // namespace

namespace {

// Captures the log lines of one tag while it lives.
class LogCapture {
public:
    explicit LogCapture(std::string tag) : m_tag(std::move(tag)) {
        engine::setLogSink([this](const char* tag, const std::string& message) {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_tag == tag) m_lines.push_back(message);
        });
    }
    ~LogCapture() { engine::setLogSink(nullptr); }
    std::vector<std::string> take() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_lines, {});
    }

private:
    std::string m_tag;
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

TEST_F(DesktopHostTest, AnswersTheActivitysOtherTexts) {
    DesktopHostConfig c = config();
    c.versionName = "2.4";
    DesktopHost host(c);
    EXPECT_EQ(host.callStatic(ACTIVITY, "hasNetwork", TEXT, {})->asString(), "true");
    EXPECT_EQ(host.callStatic(ACTIVITY, "getAppVersionName", TEXT, {})->asString(), "2.4");
    EXPECT_EQ(host.callStatic(ACTIVITY, "getGamePackageName", TEXT, {})->asString(),
              "com.varnholde.brindlecaskorn");
}

// The services with nothing to show on a desktop answer and say in the log what would happen.
TEST_F(DesktopHostTest, EveryServiceCallIsAnsweredAndLogged) {
    const char* TAPJOY = DesktopHost::TAPJOY_CLASS;
    const char* BILLING = DesktopHost::PURCHASE_HELPER_CLASS;
    const struct {
        const char* classPath;
        const char* method;
        const char* signature;
        JavaArgs args;
        JavaValue result;
        const char* logged;
    } calls[] = {
        {ACTIVITY, "rateGame", "()V", {}, JavaValue(), "rating page"},
        {ACTIVITY, "setAdViewVisibility", "(II)V", {0, 0}, JavaValue(), "banner would be shown"},
        {ACTIVITY, "setAdViewVisibility", "(II)V", {8, 0}, JavaValue(), "banner would be hidden"},
        {ACTIVITY, "showInterstitial", "()V", {}, JavaValue(), "full-screen advertisement"},
        {ACTIVITY, "cancelAllNotifications", "()V", {}, JavaValue(), "notification"},
        {ACTIVITY,
         "showNews",
         "(IIILjava/lang/String;F)V",
         {10, 20, 30, "http://news.test/", 1.5f},
         JavaValue(),
         "showNews(10, 20, 30, http://news.test/, 1.5)"},
        {ACTIVITY, "removeNews", "()V", {}, JavaValue(), "news panel would close"},
        {ACTIVITY,
         "downloadNewApk",
         "(Ljava/lang/String;)V",
         {"http://apk.test/a.apk"},
         JavaValue(),
         "downloadNewApk(http://apk.test/a.apk): refused"},
        {ACTIVITY, "showFeaturedDlg4Pause", "()V", {}, JavaValue(), "featured dialog"},
        {ACTIVITY, "showFeaturedDlg", "()V", {}, JavaValue(), "featured dialog"},
        {ACTIVITY, "isFeaturedDataReady", "()Z", {}, JavaValue(false), "no featured data"},
        {TAPJOY, "setUserID", "(Ljava/lang/String;)V", {"u-42"}, JavaValue(), "setUserID(u-42)"},
        {TAPJOY, "showOffers", "()V", {}, JavaValue(), "offer wall would open"},
        {BILLING, "initPurchase", "()V", {}, JavaValue(), "initPurchase"},
        {BILLING,
         "confirmPurchaseOnline",
         "(Ljava/lang/String;Ljava/lang/String;)V",
         {"a", "b"},
         JavaValue(),
         "confirmPurchaseOnline"},
    };
    DesktopHost host(config());
    LogCapture log("desktop");
    for (const auto& c : calls) {
        SCOPED_TRACE(std::string(c.method) + c.signature);
        const auto result = host.callStatic(c.classPath, c.method, c.signature, c.args);
        ASSERT_TRUE(result);
        EXPECT_EQ(*result, c.result);
        const auto lines = log.take();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
    }
}

// Records the store's reports and the threads they came on.
class PurchaseListener {
public:
    PurchaseCallbacks callbacks() {
        return {[this](const std::string& id) { note("bought " + id); },
                [this](const std::string& id) { note("cancelled " + id); }};
    }
    // Waits (at most a few seconds) until n reports came.
    std::vector<std::string> waitFor(std::size_t n) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_reports.size() >= n; });
        return m_reports;
    }
    std::vector<std::string> reports() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports;
    }
    bool allOnOtherThreads(std::thread::id caller) {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto id : m_threads)
            if (id == caller) return false;
        return true;
    }

private:
    void note(const std::string& report) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reports.push_back(report);
        m_threads.push_back(std::this_thread::get_id());
        m_changed.notify_all();
    }
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_reports;
    std::vector<std::thread::id> m_threads;
};

TEST_F(DesktopHostTest, APurchaseEndsAsTheSettingSaysReportedLaterFromTheStoresThread) {
    const struct {
        const char* setting;
        const char* report;
    } cases[] = {{"complete", "bought coin_150k"},
                 {"cancel", "cancelled coin_150k"},
                 {"maybe", "cancelled coin_150k"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        PurchaseListener listener;
        DesktopHostConfig cfg = config();
        cfg.purchaseResult = c.setting;
        cfg.purchaseCallbacks = listener.callbacks();
        engine::setLogSink([](const char*, const std::string&) {});
        DesktopHost host(cfg);
        EXPECT_TRUE(host.callStatic(ACTIVITY, "purchaseItem", "(Ljava/lang/String;)V", {"coin_150k"}));
        EXPECT_EQ(listener.waitFor(1), std::vector<std::string>{c.report});
        EXPECT_TRUE(listener.allOnOtherThreads(std::this_thread::get_id()));
        engine::setLogSink(nullptr);
    }
}

TEST_F(DesktopHostTest, TheHostAnswersEveryPurchaseAskedForBeforeItGoes) {
    PurchaseListener listener;
    {
        DesktopHostConfig cfg = config();
        cfg.purchaseResult = "complete";
        cfg.purchaseCallbacks = listener.callbacks();
        engine::setLogSink([](const char*, const std::string&) {});
        DesktopHost host(cfg);
        for (const char* id : {"vip1", "vip2", "revival_1"})
            host.callStatic(ACTIVITY, "purchaseItem", "(Ljava/lang/String;)V", {id});
    }
    engine::setLogSink(nullptr);
    EXPECT_EQ(listener.reports(),
              (std::vector<std::string>{"bought vip1", "bought vip2", "bought revival_1"}));
}

// A new outcome holds for what is asked from then on; awaitAnswers returns once every purchase
// asked so far has been reported, so nothing is left to arrive after it.
TEST_F(DesktopHostTest, TheOutcomeMayChangeAndEveryAnswerCanBeAwaited) {
    PurchaseListener listener;
    DesktopHostConfig cfg = config();
    cfg.purchaseResult = "cancel";
    cfg.purchaseCallbacks = listener.callbacks();
    engine::setLogSink([](const char*, const std::string&) {});
    DesktopHost host(cfg);
    host.store().awaitAnswers();  // nothing asked: at once
    host.callStatic(ACTIVITY, "purchaseItem", "(Ljava/lang/String;)V", {"coin_150k"});
    host.store().setOutcome(DesktopStore::Outcome::COMPLETE);
    EXPECT_EQ(host.store().getOutcome(), DesktopStore::Outcome::COMPLETE);
    for (const char* id : {"vip1", "vip2"})
        host.callStatic(ACTIVITY, "purchaseItem", "(Ljava/lang/String;)V", {id});
    host.store().setOutcome(DesktopStore::Outcome::CANCEL);
    host.callStatic(ACTIVITY, "purchaseItem", "(Ljava/lang/String;)V", {"vip3"});
    host.store().awaitAnswers();
    EXPECT_EQ(listener.reports(), (std::vector<std::string>{"cancelled coin_150k", "bought vip1",
                                                            "bought vip2", "cancelled vip3"}));
    engine::setLogSink(nullptr);
}

TEST_F(DesktopHostTest, ThePurchaseIsInFlightUntilItsReportHasReturned) {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false, released = false, returned = false;
    DesktopHostConfig cfg = config();
    cfg.purchaseResult = "complete";
    cfg.purchaseCallbacks.nativeOnBuy = [&](const std::string&) {
        std::unique_lock<std::mutex> lock(mutex);
        entered = true;
        changed.notify_all();
        changed.wait(lock, [&] { return released; });
        returned = true;
    };
    engine::setLogSink([](const char*, const std::string&) {});
    DesktopHost host(cfg);
    EXPECT_FALSE(host.store().isAnswering());
    host.callStatic(ACTIVITY, "purchaseItem", "(Ljava/lang/String;)V", {"diamond_300_1"});
    EXPECT_TRUE(host.store().isAnswering());
    {
        std::unique_lock<std::mutex> lock(mutex);
        EXPECT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return entered; }));
    }
    // Taken from the queue, but the game has not been told yet.
    EXPECT_TRUE(host.store().isAnswering());
    {
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
    }
    changed.notify_all();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (host.store().isAnswering() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(host.store().isAnswering());
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_TRUE(returned);
    }
    engine::setLogSink(nullptr);
}

}  // namespace
