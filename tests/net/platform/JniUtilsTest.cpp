/*
 * Checks the calls from native code to Java against a RecordingJavaBackend, which gives registered
 * answers and records what it was asked. The first tests cover the defaults used when Java has no
 * such method, the calls that never leave native code, and the exact arguments of those that do.
 * The banner tests use BannerJava, whose preference store remembers the paid flag between calls. A
 * purchase reported through ActivityNatives takes effect there only after NativeCallQueue has been
 * drained.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <mutex>

#include "data/Player.h"
#include "net/platform/ActivityNatives.h"
#include "net/platform/DeviceJni.h"
#include "net/platform/JniUtils.h"
#include "net/platform/NativeCallQueue.h"
#include "net/platform/PurchaseJni.h"
#include "net/platform/TapjoyHelperJni.h"
#include "platform/testing/RecordingJavaBackend.h"

using platform::JavaCallRecord;
using platform::JavaValue;
using platform::RecordingJavaBackend;

namespace {

constexpr const char* ACTIVITY = JniUtils::ACTIVITY_CLASS_NAME;
constexpr const char* PREFS = "com/mirel/framework/PreferencesHelper";

// Turns a flag into text, so that it fits the table's string results.
std::string yes(bool value) {
    return value ? "true" : "false";
}

// On a Java side that knows none of the methods, every call gives its default and nothing fails.
TEST(JniUtilsTest, WithoutTheJavaMethodsEveryCallGivesItsDefault) {
    auto java = std::make_shared<RecordingJavaBackend>();
    platform::ScopedJavaBackend scope(java);
    // A missing hasNetwork method counts as having a network, whereas an empty answer from an
    // existing one counts as having none, as a later test shows. The density of 1.5 is not a
    // fallback: Java is never asked for it.
    const struct {
        const char* name;
        std::function<std::string()> call;
        std::string expected;
    } cases[] = {
        {"getAppVersionName", JniUtils::getAppVersionName, ""},
        {"getAppVersionCode", JniUtils::getAppVersionCode, ""},
        {"getGamePackageName", JniUtils::getGamePackageName, ""},
        {"getDeviceID", JniUtils::getDeviceID, ""},
        {"getDeviceType", JniUtils::getDeviceType, ""},
        {"getOsVersion", JniUtils::getOsVersion, ""},
        {"getLocale", JniUtils::getLocale, ""},
        {"getNewGUID", JniUtils::getNewGUID, ""},
        {"hasNetwork", [] { return yes(JniUtils::hasNetwork()); }, "true"},
        {"isFeaturedDataReady", [] { return yes(JniUtils::isFeaturedDataReady()); }, "false"},
        {"getScreenDensity", JniUtils::getScreenDensity, "1.5"},
        {"getVersionCodeJNI", [] { return std::to_string(getVersionCodeJNI()); }, "0"},
        {"getSDKIntJNI", [] { return std::to_string(getSDKIntJNI()); }, "0"},
        {"getDeviceModelJNI", getDeviceModelJNI, ""},
        {"getIMEIJNI", getIMEIJNI, ""},
        {"getAndroidIDJNI", getAndroidIDJNI, ""},
        {"getCountryJNI", getCountryJNI, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.call(), c.expected) << c.name;

    // The calls without a result do nothing, and say nothing.
    JniUtils::rateGame();
    JniUtils::AdMobSetAdViewVisibility(true, 0);
    JniUtils::showInterstitial();
    JniUtils::cancelAllNotifications();
    JniUtils::showNews(1, 2, 3, "http://news.test/", 1.5f);
    JniUtils::removeNews();
    JniUtils::downloadNewApk("http://apk.test/a.apk");
    JniUtils::showFeaturedDlg4Pause();
    JniUtils::showFeaturedDlg();
    JniUtils::checkNewApk("http://apk.test/a.apk");
    purchaseItemJNI("coin_150k");
    initPurchaseJNI();
    confirmPurchaseOnlineJNI("a", "b");
    TapjoyHelperJni::setUserIdJNI("u");
    TapjoyHelperJni::showOffersJNI();
}

TEST(JniUtilsTest, TheScreenDensityAndTheApkCheckAskNothingOfJava) {
    auto java = std::make_shared<RecordingJavaBackend>();
    platform::ScopedJavaBackend scope(java);
    EXPECT_EQ(JniUtils::getScreenDensity(), "1.5");
    JniUtils::checkNewApk("http://apk.test/a.apk");
    // The result above came without any recorded call, and checkNewApk added none.
    EXPECT_TRUE(java->calls().empty());
}

TEST(JniUtilsTest, TheNetworkTestIsTrueOnlyForTheTextTrue) {
    auto java = std::make_shared<RecordingJavaBackend>();
    platform::ScopedJavaBackend scope(java);
    // The text is compared exactly, case included, so "TRUE" and "1" mean no network.
    const struct {
        const char* answer;
        bool network;
    } cases[] = {{"true", true}, {"false", false}, {"", false}, {"TRUE", false}, {"1", false}};
    for (const auto& c : cases) {
        // Relies on a repeated answer for the same method replacing the earlier one, so that one
        // backend serves all rows.
        java->answer(ACTIVITY, "hasNetwork", "()Ljava/lang/String;", JavaValue(c.answer));
        EXPECT_EQ(JniUtils::hasNetwork(), c.network) << c.answer;
    }
}

TEST(JniUtilsTest, ShowNewsWithAnEmptyUrlMakesNoCall) {
    auto java = std::make_shared<RecordingJavaBackend>();
    // Registered before the first call, so that the method is there to be called and the empty
    // record is due to the empty URL alone.
    java->answer(ACTIVITY, "showNews", "(IIILjava/lang/String;F)V", JavaValue());
    platform::ScopedJavaBackend scope(java);
    JniUtils::showNews(10, 20, 30, "", 1.5f);
    EXPECT_TRUE(java->calls().empty());
    JniUtils::showNews(10, 20, 30, "http://news.test/", 1.5f);
    const auto calls = java->calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(
        calls[0],
        (JavaCallRecord{
            ACTIVITY, "showNews", "(IIILjava/lang/String;F)V", {10, 20, 30, "http://news.test/", 1.5f}}));
}

// A Java side with a working preference store and a banner that notes its visibility.
class BannerJava {
public:
    // The preference answers work on m_bools, so a flag written by one call is read back by the
    // next. They capture this object, which must therefore stay in place while its scope is
    // installed.
    BannerJava() : m_java(std::make_shared<RecordingJavaBackend>()), m_scope(m_java) {
        m_java->answer(PREFS, "getBoolForKey", "(Ljava/lang/String;Z)Z", [this](const platform::JavaArgs& a) {
            // Guards m_bools in case the answers are asked for from different threads.
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_bools.find(a[0].asString());
            // A key never written gives the default that the caller passed as the second argument.
            return JavaValue(it == m_bools.end() ? a[1].asBool() : it->second);
        });
        m_java->answer(PREFS, "setBoolForKey", "(Ljava/lang/String;Z)V", [this](const platform::JavaArgs& a) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bools[a[0].asString()] = a[1].asBool();
            return JavaValue();
        });
        m_java->answer(ACTIVITY, "setAdViewVisibility", "(II)V", JavaValue());
    }
    // The arguments of the last banner call.
    std::pair<int, int> lastBanner() const {
        // Walks the whole record and lets each later banner call overwrite the earlier one, so the
        // last one remains. Preference calls are in the same record and are skipped.
        for (const auto& call : m_java->calls())
            if (call.method == "setAdViewVisibility") m_last = {call.args[0].asInt(), call.args[1].asInt()};
        return m_last;
    }

private:
    std::shared_ptr<RecordingJavaBackend> m_java;
    // Built from m_java, so it has to be declared after it.
    platform::ScopedJavaBackend m_scope;
    std::mutex m_mutex;
    std::map<std::string, bool> m_bools;
    // Stays at -1, -1 until a banner call is recorded, a pair that no expected result equals. It
    // is mutable because the const lastBanner() stores into it.
    mutable std::pair<int, int> m_last{-1, -1};
};

TEST(JniUtilsTest, TheBannerShowsOnlyWhenAskedAndThePlayerHasNeverPaid) {
    // In the last column 0 shows the banner and 8 hides it. Having paid wins over being asked to
    // show, and the position is passed on unchanged, as the row with 3 proves.
    const struct {
        bool paid;
        bool show;
        int position;
        int visibility;
    } cases[] = {{false, true, 0, 0},
                 {false, false, 0, 8},
                 {true, true, 0, 8},
                 {true, false, 0, 8},
                 {false, true, 3, 0}};
    for (const auto& c : cases) {
        // Each row gets a new, empty preference store. The last row needs this: it expects an
        // unpaid player right after two paid ones.
        BannerJava java;
        if (c.paid) Player::setPaid();
        JniUtils::AdMobSetAdViewVisibility(c.show, c.position);
        EXPECT_EQ(java.lastBanner(), std::make_pair(c.visibility, c.position))
            << "paid " << c.paid << ", show " << c.show;
    }
}

TEST(JniUtilsTest, APurchaseReportedByTheStoreHidesTheBannerForGood) {
    BannerJava java;
    JniUtils::AdMobSetAdViewVisibility(true, 0);
    // Establishes that the banner was visible before the purchase, so the change below is due to
    // the purchase.
    EXPECT_EQ(java.lastBanner().first, JniUtils::AD_VIEW_VISIBLE);

    ActivityNatives::onBuy("vip1");
    // onBuy only queues the purchase; until this drain the player does not count as paid.
    NativeCallQueue::getInstance()->runPending();
    // Asked more than once, so that a refusal lasting for a single call would be noticed.
    for (int i = 0; i < 3; ++i) {
        JniUtils::AdMobSetAdViewVisibility(true, 0);
        EXPECT_EQ(java.lastBanner().first, JniUtils::AD_VIEW_HIDDEN);
    }
}

}  // namespace
