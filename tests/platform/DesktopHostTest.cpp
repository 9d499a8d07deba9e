#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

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
    EXPECT_EQ(callStaticString(ACTIVITY, "getGamePackageName", TEXT, {}, ""), "com.varnholde.brindlecaskorn");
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
    { std::ofstream(m_dir.file(DesktopHost::IDENTITY_FILE)) << R"({"imei":"12","android_id":"x"})"; }
    engine::setLogSink([](const char*, const std::string&) {});
    DesktopHost host(config());
    engine::setLogSink(nullptr);
    EXPECT_EQ(host.identity().imei.size(), 15u);
    EXPECT_EQ(DesktopHost(config()).identity().deviceId, host.identity().deviceId);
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
    EXPECT_FALSE(host.callStatic(ACTIVITY, "rateGame", "()V", {}));
    EXPECT_FALSE(host.callStatic("com/other/Class", "getIMEI", TEXT, {}));
    EXPECT_FALSE(host.callStatic(PREFS, "getIntForKey", "(Ljava/lang/String;)I", {"k"}));
    engine::setLogSink([](const char*, const std::string&) {});
    // The right signature with arguments of the wrong kinds is refused, not run.
    EXPECT_FALSE(host.callStatic(PREFS, "getIntForKey", "(Ljava/lang/String;I)I", {7, 7}));
    engine::setLogSink(nullptr);
}

}  // namespace
