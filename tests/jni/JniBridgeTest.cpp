#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include "JavapListing.h"
#include "JvmTest.h"
#include "engine/base/Log.h"
#include "frame/Preferences.h"
#include "frame/PreferencesJni.h"
#include "frame/Settings.h"
#include "net/platform/DeviceJni.h"
#include "net/platform/JniUtils.h"
#include "net/platform/PurchaseJni.h"
#include "net/platform/TapjoyHelperJni.h"

namespace {

// Passes every call on to the JNI backend and notes what was asked and whether it was found.
class ObservingBackend : public platform::JavaBackend {
public:
    struct Seen {
        std::string key;  // class/path.method
        std::string signature;
        bool found;
    };

    explicit ObservingBackend(std::shared_ptr<platform::JavaBackend> inner) : m_inner(std::move(inner)) {}

    std::optional<platform::JavaValue> callStatic(const std::string& classPath, const std::string& method,
                                                  const std::string& signature,
                                                  const platform::JavaArgs& args) override {
        auto result = m_inner->callStatic(classPath, method, signature, args);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back({classPath + "." + method, signature, result.has_value()});
        return result;
    }
    std::vector<Seen> seen() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }

private:
    std::shared_ptr<platform::JavaBackend> m_inner;
    std::mutex m_mutex;
    std::vector<Seen> m_seen;
};

// One call the game makes, what the Java side must receive and what the game must get back.
struct GameCall {
    const char* name;
    std::function<std::string()> run;
    std::vector<std::string> javaCalls;
    std::string result;
};

std::string yes(bool value) {
    return value ? "true" : "false";
}

std::vector<GameCall> everyGameCall() {
    Preferences* prefs = Preferences::getInstance();
    const auto none = [](std::function<void()> f) {
        return [f] {
            f();
            return std::string();
        };
    };
    return {
        {"getAppVersionName", [] { return JniUtils::getAppVersionName(); }, {"getAppVersionName()"}, "1.2.3"},
        {"getAppVersionCode", [] { return JniUtils::getAppVersionCode(); }, {"getAppVersionCode()"}, "34"},
        {"getGamePackageName",
         [] { return JniUtils::getGamePackageName(); },
         {"getGamePackageName()"},
         "com.varnholde.brindlecaskorn"},
        {"getDeviceID", [] { return JniUtils::getDeviceID(); }, {"getDeviceID()"}, "dev-1"},
        {"getDeviceType", [] { return JniUtils::getDeviceType(); }, {"getDeviceType()"}, "GT-I9100"},
        {"getOsVersion", [] { return JniUtils::getOsVersion(); }, {"getOsVersion()"}, "4.4"},
        {"getLocale", [] { return JniUtils::getLocale(); }, {"getLocale()"}, "de_DE"},
        {"hasNetwork", [] { return yes(JniUtils::hasNetwork()); }, {"hasNetwork()"}, "false"},
        {"getNewGUID", [] { return JniUtils::getNewGUID(); }, {"getNewGUID()"}, "guid-1"},
        {"rateGame", none(JniUtils::rateGame), {"rateGame()"}, ""},
        {"AdMobSetAdViewVisibility",
         none([] { JniUtils::AdMobSetAdViewVisibility(true, 0); }),
         {"getBoolForKey(prefs_key_paid, false)", "setAdViewVisibility(0, 0)"},
         ""},
        {"showInterstitial", none(JniUtils::showInterstitial), {"showInterstitial()"}, ""},
        {"cancelAllNotifications", none(JniUtils::cancelAllNotifications), {"cancelAllNotifications()"}, ""},
        {"showNews",
         none([] { JniUtils::showNews(10, 20, 30, "http://news.test/a?b=c", 1.5f); }),
         {"showNews(10, 20, 30, http://news.test/a?b=c, 1.5)"},
         ""},
        {"removeNews", none(JniUtils::removeNews), {"removeNews()"}, ""},
        {"downloadNewApk",
         none([] {
             Settings::getInstance()->loadTexts(R"({"apk_download_hosts": "apk.test"})", "");
             JniUtils::downloadNewApk("https://apk.test/new.apk");
             Settings::getInstance()->load();
         }),
         {"downloadNewApk(https://apk.test/new.apk)"},
         ""},
        {"showFeaturedDlg4Pause", none(JniUtils::showFeaturedDlg4Pause), {"showFeaturedDlg4Pause()"}, ""},
        {"showFeaturedDlg", none(JniUtils::showFeaturedDlg), {"showFeaturedDlg()"}, ""},
        {"isFeaturedDataReady",
         [] { return yes(JniUtils::isFeaturedDataReady()); },
         {"isFeaturedDataReady()"},
         "true"},
        {"purchaseItemJNI", none([] { purchaseItemJNI("coin_150k"); }), {"purchaseItem(coin_150k)"}, ""},
        {"initPurchaseJNI", none(initPurchaseJNI), {"initPurchase()"}, ""},
        {"confirmPurchaseOnlineJNI",
         none([] { confirmPurchaseOnlineJNI("order-7", "sig-9"); }),
         {"confirmPurchaseOnline(order-7, sig-9)"},
         ""},
        {"setUserIdJNI", none([] { TapjoyHelperJni::setUserIdJNI("u-42"); }), {"setUserID(u-42)"}, ""},
        {"showOffersJNI", none(TapjoyHelperJni::showOffersJNI), {"showOffers()"}, ""},
        {"getVersionCodeJNI", [] { return std::to_string(getVersionCodeJNI()); }, {"getVersionCode()"}, "34"},
        {"getDeviceModelJNI", [] { return getDeviceModelJNI(); }, {"getDeviceModel()"}, "GT-I9100"},
        {"getIMEIJNI", [] { return getIMEIJNI(); }, {"getIMEI()"}, "490154203237518"},
        {"getAndroidIDJNI", [] { return getAndroidIDJNI(); }, {"getAndroidID()"}, "9774d56d682e549c"},
        {"getSDKIntJNI", [] { return std::to_string(getSDKIntJNI()); }, {"getSDKInt()"}, "19"},
        {"getCountryJNI", [] { return getCountryJNI(); }, {"getCountry()"}, "DE"},
        {"setIntForKey",
         none([prefs] { prefs->setIntForKey("prefs_key_cash", 250); }),
         {"setIntForKey(prefs_key_cash, 250)"},
         ""},
        {"getIntForKey",
         [prefs] { return std::to_string(prefs->getIntForKey("prefs_key_cash", 0)); },
         {"getIntForKey(prefs_key_cash, 0)"},
         "250"},
        {"setBoolForKey",
         none([prefs] { prefs->setBoolForKey("music", false); }),
         {"setBoolForKey(music, false)"},
         ""},
        {"getBoolForKey",
         [prefs] { return yes(prefs->getBoolForKey("music", true)); },
         {"getBoolForKey(music, true)"},
         "false"},
        {"setFloatForKey",
         none([prefs] { prefs->setFloatForKey("volume", 0.75f); }),
         {"setFloatForKey(volume, 0.75)"},
         ""},
        {"getFloatForKey",
         [prefs] { return std::to_string(prefs->getFloatForKey("volume", 0.f)); },
         {"getFloatForKey(volume, 0.0)"},
         "0.750000"},
        {"setStringForKey",
         none([prefs] { prefs->setStringForKey("name", "Ann"); }),
         {"setStringForKey(name, Ann [3])"},
         ""},
        {"getStringForKey",
         [prefs] { return prefs->getStringForKey("name", "dflt"); },
         {"getStringForKey(name, dflt [4])"},
         "Ann"},
        {"setSecureStringForKeyJNI",
         none([] { setSecureStringForKeyJNI("token", "s3"); }),
         {"setSecureStringForKey(token, s3)"},
         ""},
        {"getSecureStringForKeyJNI",
         [] { return getSecureStringForKeyJNI("token", ""); },
         {"getSecureStringForKey(token, )"},
         "s3"},
    };
}

class JniBridgeTest : public JvmTest {};

TEST_F(JniBridgeTest, EveryCallOfTheGameResolvesReachesJavaAndBringsItsAnswerBack) {
    auto observer = std::make_shared<ObservingBackend>(m_backend);
    platform::ScopedJavaBackend scope(observer);
    for (const GameCall& call : everyGameCall()) {
        SCOPED_TRACE(call.name);
        EXPECT_EQ(call.run(), call.result);
        EXPECT_EQ(takeJavaCalls(), call.javaCalls);
        EXPECT_FALSE(env()->ExceptionCheck());
    }
    for (const auto& seen : observer->seen())
        EXPECT_TRUE(seen.found) << seen.key << seen.signature;
}

TEST_F(JniBridgeTest, TheGamesSignaturesAreTheOnesJavapListsAndNoJavaMethodIsLeftUncalled) {
    const auto listing = readJavapListing(BC_JAVA_SIGNATURES);
    ASSERT_GT(listing.size(), 30u) << "the javap listing was not read";
    auto observer = std::make_shared<ObservingBackend>(m_backend);
    platform::ScopedJavaBackend scope(observer);
    for (const GameCall& call : everyGameCall())
        call.run();

    std::set<std::string> called;
    for (const auto& seen : observer->seen()) {
        auto it = listing.find(seen.key);
        ASSERT_NE(it, listing.end()) << seen.key << " is not a method of the Java classes";
        EXPECT_EQ(seen.signature, it->second.descriptor) << seen.key;
        EXPECT_TRUE(it->second.isStatic) << seen.key;
        called.insert(seen.key);
    }
    for (const auto& [key, method] : listing) {
        // The activity's native methods are JniNativesTest's; private helpers are the test's own.
        if (method.isNative || !method.isPublic) continue;
        EXPECT_TRUE(called.count(key)) << key << " is never called by the game";
    }
}

TEST_F(JniBridgeTest, AMissingClassOrMethodGivesTheDefaultAndLeavesNoExceptionPending) {
    engine::setLogSink([](const char*, const std::string&) {});
    EXPECT_FALSE(m_backend->callStatic("com/varnholde/brindlecaskorn/NoSuchClass", "getLocale",
                                       "()Ljava/lang/String;", {}));
    EXPECT_FALSE(env()->ExceptionCheck());
    EXPECT_FALSE(m_backend->callStatic(JniUtils::ACTIVITY_CLASS_NAME, "noSuchMethod", "()V", {}));
    EXPECT_FALSE(env()->ExceptionCheck());
    // The right name with another signature is another method.
    EXPECT_FALSE(
        m_backend->callStatic(JniUtils::ACTIVITY_CLASS_NAME, "getVersionCode", "()Ljava/lang/String;", {}));
    EXPECT_FALSE(env()->ExceptionCheck());
    // Arguments that do not fit the signature never reach the virtual machine.
    EXPECT_FALSE(
        m_backend->callStatic(JniUtils::ACTIVITY_CLASS_NAME, "downloadNewApk", "(Ljava/lang/String;)V", {7}));
    engine::setLogSink(nullptr);
    EXPECT_TRUE(takeJavaCalls().empty());
}

TEST_F(JniBridgeTest, AJavaMethodThatThrowsGivesTheDefaultAndLeavesNoExceptionPending) {
    engine::setLogSink([](const char*, const std::string&) {});
    setCallLogText("throwFrom", "hasNetwork");
    EXPECT_TRUE(JniUtils::hasNetwork());  // the default of the network test
    EXPECT_FALSE(env()->ExceptionCheck());
    setCallLogText("throwFrom", "getIntForKey");
    EXPECT_EQ(Preferences::getInstance()->getIntForKey("k", 7), 7);
    EXPECT_FALSE(env()->ExceptionCheck());
    setCallLogText("throwFrom", "rateGame");
    JniUtils::rateGame();
    EXPECT_FALSE(env()->ExceptionCheck());
    engine::setLogSink(nullptr);
}

TEST_F(JniBridgeTest, ANullTextFromJavaIsEmpty) {
    setCallLogText("nullFrom", "getDeviceID");
    EXPECT_EQ(JniUtils::getDeviceID(), "");
    setCallLogText("nullFrom", "hasNetwork");
    EXPECT_FALSE(JniUtils::hasNetwork());  // found, answered nothing: not "true"
}

TEST_F(JniBridgeTest, TheLookUpAndTextHelpersWorkOnTheirOwn) {
    platform::JniMethodInfo info;
    ASSERT_TRUE(m_backend->getStaticMethodInfo(info, JniUtils::ACTIVITY_CLASS_NAME, "getLocale",
                                               "()Ljava/lang/String;"));
    EXPECT_EQ(info.env, env());
    EXPECT_EQ(m_backend->getNativeString(info), "de_DE");
    EXPECT_EQ(info.classID, nullptr);  // released

    platform::JniMethodInfo missing;
    EXPECT_FALSE(m_backend->getStaticMethodInfo(missing, JniUtils::ACTIVITY_CLASS_NAME, "getLocale", "()I"));
    EXPECT_EQ(missing.classID, nullptr);
    EXPECT_FALSE(env()->ExceptionCheck());
}

TEST_F(JniBridgeTest, AThreadUnknownToJavaIsAttachedForItsCallsAndDetachedWhenItEnds) {
    std::string deviceId, thread;
    std::thread worker([&] {
        deviceId = JniUtils::getDeviceID();
        thread = callLogText("lastThread");
    });
    worker.join();
    EXPECT_EQ(deviceId, "dev-1");
    EXPECT_EQ(thread, "native");
    EXPECT_FALSE(javaThreadAlive("native"));
}

TEST_F(JniBridgeTest, TextsCrossWithEveryCharacterIntact) {
    Preferences* prefs = Preferences::getInstance();
    const std::string name = "Zo\xC3\xAB \xE5\x90\x8D \xF0\x9F\xA7\x9F";  // Zoë 名 and a zombie emoji
    prefs->setStringForKey("name", name);
    // Java sees seven characters: the emoji is one code point, not mangled bytes.
    EXPECT_EQ(takeJavaCalls(), std::vector<std::string>{"setStringForKey(name, " + name + " [7])"});
    EXPECT_EQ(prefs->getStringForKey("name", ""), name);

    const char* helper = "com/mirel/framework/PreferencesHelper";
    const std::string withNul("a\0b", 3);
    ASSERT_TRUE(m_backend->callStatic(helper, "setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V",
                                      {"nul", withNul}));
    const auto back = m_backend->callStatic(
        helper, "getStringForKey", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", {"nul", ""});
    ASSERT_TRUE(back);
    EXPECT_EQ(back->asString(), withNul);
}

}  // namespace
