/*
 * Checks which package addresses PackageUrlCheck lets through and that JniUtils::downloadNewApk
 * obeys it. The host list comes from the apk_download_hosts setting: an allowed address becomes
 * one Java call, a refused one becomes one log line and no call. The fixture collects the log so
 * that tests can count and read these lines. The last test lets an address pass the list and sees
 * the desktop host turn it down.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "engine/base/Log.h"
#include "frame/Settings.h"
#include "net/platform/JniUtils.h"
#include "net/platform/PackageUrlCheck.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/testing/RecordingJavaBackend.h"
#include "support/TempDir.h"

namespace {

TEST(PackageUrlCheckTest, OnlyAnHttpsAddressOnAnAllowedHostPasses) {
    const auto hosts = PackageUrlCheck::parseHosts("apk.example.com, cdn.example.com");
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://apk.example.com/game.apk", true},
        {"HTTPS://APK.Example.COM/game.apk", true},
        {"https://cdn.example.com:8443/v2/game.apk?sig=1", true},
        {"https://apk.example.com", true},
        {"http://apk.example.com/game.apk", false},
        {"ftp://apk.example.com/game.apk", false},
        {"file:///sdcard/game.apk", false},
        {"//apk.example.com/game.apk", false},
        {"", false},
        {"https://evil.test/game.apk", false},
        {"https://apk.example.com.evil.test/game.apk", false},
        {"https://apk.example.com@evil.test/game.apk", false},
        {"https://evil.test#@apk.example.com", false},
        {"https://evil.test/apk.example.com", false},
        {"https://apk.example.com./game.apk", false},
        {"https://apk.example.com:0/game.apk", false},
        {"https://apk.example.com:99999/game.apk", false},
        {"https://apk.example.com:x/game.apk", false},
        {"https://apk.example.com:/game.apk", false},
        {"https:///game.apk", false},
        {"https://apk.example.com\\@evil.test/game.apk", false},
        {"https://apk.example.com /game.apk", false},
        {"https://apk.example.com/game.apk\n", false},
    };
    for (const auto& c : cases) {
        std::string reason;
        EXPECT_EQ(PackageUrlCheck::isAllowed(c.url, hosts, reason), c.allowed) << c.url;
        // A reason is given exactly when the address is refused; the string is new for each row,
        // so an old reason cannot count.
        EXPECT_EQ(reason.empty(), c.allowed) << c.url;
    }
}

TEST(PackageUrlCheckTest, AnEmptyListRefusesEveryAddress) {
    std::string reason;
    EXPECT_TRUE(PackageUrlCheck::parseHosts("").empty());
    // Blank entries are dropped, so a list of commas is as empty as no text, and an empty list
    // allows nothing rather than everything.
    EXPECT_TRUE(PackageUrlCheck::parseHosts(" , ,").empty());
    EXPECT_FALSE(PackageUrlCheck::isAllowed("https://apk.example.com/game.apk", {}, reason));
    // Entries are trimmed and put in lower case, and they keep their order.
    EXPECT_EQ(PackageUrlCheck::parseHosts(" A.example.com ,,b.EXAMPLE.com,"),
              (std::vector<std::string>{"a.example.com", "b.example.com"}));
}

class DownloadNewApkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::getInstance();  // its first use loads (and logs) the files it finds
        engine::setLogSink([this](const char* tag, const std::string& line) {
            // The sink may be called from another thread while a test reads the lines.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_log.push_back(std::string(tag) + ": " + line);
        });
    }
    void TearDown() override {
        // Taken off first: the sink points into this fixture, and the load below could otherwise
        // add lines to m_log.
        engine::setLogSink(nullptr);
        // Replaces the settings a test put in with those from the files.
        Settings::getInstance()->load();
    }
    // Returns a copy, so a test can look through it without holding the lock.
    std::vector<std::string> log() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_log;
    }
    std::mutex m_mutex;
    std::vector<std::string> m_log;
};

TEST_F(DownloadNewApkTest, TheActivityIsAskedOnlyForAnAddressTheSettingAllows) {
    auto java = std::make_shared<platform::RecordingJavaBackend>();
    // Java would accept the call, so an empty record means that native code held it back.
    java->answer(JniUtils::ACTIVITY_CLASS_NAME, "downloadNewApk", "(Ljava/lang/String;)V",
                 platform::JavaValue());
    platform::ScopedJavaBackend scope(java);

    // Shipped empty: nothing at all is handed on.
    Settings::getInstance()->loadTexts(R"({"apk_download_hosts": ""})", "");
    JniUtils::downloadNewApk("https://apk.example.com/game.apk");
    EXPECT_TRUE(java->calls().empty());
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(log()[0],
              "JniUtils: package download refused, its host is not on the download allow-list: "
              "https://apk.example.com/game.apk");

    Settings::getInstance()->loadTexts(R"({"apk_download_hosts": "apk.example.com"})", "");
    JniUtils::downloadNewApk("http://apk.example.com/game.apk");
    // The part before the line break is an allowed address, yet the whole text is refused.
    JniUtils::downloadNewApk("https://apk.example.com/game.apk\r\nforged line");
    EXPECT_TRUE(java->calls().empty());
    // One line from the first refusal and one for each of the two above.
    ASSERT_EQ(log().size(), 3u);
    // The address is quoted in the log without its line break, so one refusal stays one line.
    EXPECT_EQ(log()[2].find('\n'), std::string::npos);

    // This is the address refused at the start; only the setting has changed since.
    JniUtils::downloadNewApk("https://apk.example.com/game.apk");
    const auto calls = java->calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (platform::JavaCallRecord{JniUtils::ACTIVITY_CLASS_NAME,
                                                  "downloadNewApk",
                                                  "(Ljava/lang/String;)V",
                                                  {"https://apk.example.com/game.apk"}}));
}

// Even an allowed address goes no further on the desktop: its host installs no packages.
TEST_F(DownloadNewApkTest, TheDesktopHostRefusesEveryPackage) {
    testing_support::TempDir install;
    platform::DesktopHostConfig config;
    config.writablePath = install.path();
    auto host = std::make_shared<platform::DesktopHost>(config);
    platform::ScopedJavaBackend scope(host);
    // The address passes the list, so the one line expected below comes from the host and not from
    // JniUtils.
    Settings::getInstance()->loadTexts(R"({"apk_download_hosts": "apk.example.com"})", "");
    JniUtils::downloadNewApk("https://apk.example.com/game.apk");
    const auto lines = log();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(
        lines[0],
        "desktop: downloadNewApk(https://apk.example.com/game.apk): refused, the desktop build installs no "
        "packages");
}

}  // namespace
