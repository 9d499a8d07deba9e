/*
 * Checks how Settings merges two JSON sources, the pack and the writable file, and how its typed
 * getters answer. Tests load texts or files into the singleton, read keys back and compare the log
 * lines caught by the fixture's sink. A source that cannot be used is skipped with one line, and a
 * value of the wrong type gives the caller's default with one line, whereas a missing key or a
 * missing writable file is silent.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/Log.h"
#include "frame/Settings.h"
#include "support/TempDir.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::getInstance();  // the first use loads from the engine's paths; not what is tested here
        // The sink captures the fixture, so TearDown must remove it before the fixture is
        // destroyed.
        engine::setLogSink([this](const char*, const std::string& line) { m_lines.push_back(line); });
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        Settings::getInstance()->loadTexts("", "");
    }
    Settings& settings() { return *Settings::getInstance(); }
    std::vector<std::string> m_lines;
};

TEST_F(SettingsTest, TheWritableFileOverridesThePackKeyByKey) {
    settings().loadTexts(R"({"server": "http://pack:1", "retries": 3, "log": false})",
                         R"({"server": "http://local:2", "extra": 1.5})");
    EXPECT_EQ(settings().getString("server"), "http://local:2");
    EXPECT_EQ(settings().getInt("retries"), 3);  // kept from the pack
    EXPECT_FALSE(settings().getBool("log", true));
    EXPECT_FLOAT_EQ(settings().getFloat("extra"), 1.5f);
    EXPECT_FLOAT_EQ(settings().getFloat("retries"), 3.f);  // an integer serves as a number
    EXPECT_EQ(settings().getString("absent", "dflt"), "dflt");
    EXPECT_FALSE(settings().has("absent"));
    EXPECT_TRUE(m_lines.empty());
}

TEST_F(SettingsTest, AMalformedFileIsLoggedAndIgnored) {
    // The second text stops after a comma with no closing brace. None of it is used, not even the
    // complete server pair.
    settings().loadTexts(R"({"server": "http://pack:1"})", R"({"server": "http://local:2",)");
    EXPECT_EQ(settings().getString("server"), "http://pack:1");
    ASSERT_EQ(m_lines.size(), 1u);
    EXPECT_NE(m_lines[0].find("malformed"), std::string::npos) << m_lines[0];

    m_lines.clear();
    // Either source may fail alone: here the pack is valid JSON but an array, and the writable
    // text still applies.
    settings().loadTexts("[1, 2]", R"({"server": "http://local:2"})");  // not an object
    EXPECT_EQ(settings().getString("server"), "http://local:2");
    EXPECT_EQ(m_lines.size(), 1u);
}

TEST_F(SettingsTest, AValueOfTheWrongTypeGivesTheDefaultWithALogLine) {
    // 4294967296 is 2^32 and 18446744073709551615 is 2^64 - 1, both past int, and 1e300 is past
    // float. The key "on" would read as true either way, so only the count of six lines shows that
    // 1 is not taken for a boolean.
    settings().loadTexts(
        R"({"port": "8888", "on": 1, "big": 4294967296, "name": 5, "huge": 18446744073709551615, "far": 1e300})",
        "");
    EXPECT_EQ(settings().getInt("port", 80), 80);
    EXPECT_TRUE(settings().getBool("on", true));
    EXPECT_EQ(settings().getInt("big", -1), -1);
    EXPECT_EQ(settings().getString("name", "n"), "n");
    EXPECT_EQ(settings().getInt("huge", 7), 7);  // not wrapped around to -1
    EXPECT_FLOAT_EQ(settings().getFloat("far", 2.5f), 2.5f);
    EXPECT_EQ(m_lines.size(), 6u);
}

// Read as the writable directory's settings.json: the merge copies each value, and a copy of a
// deep tree recurses once per level.
TEST_F(SettingsTest, AFileNestedDeeperThanTheLimitIsIgnoredWithALogLine) {
    std::string deep = R"({"server": "http://local:2", "deep": )";
    for (int i = 0; i < 20000; ++i)
        deep += R"({"a": )";
    deep += "1";
    // Each level closes with a second key after the nested value, which leaves 20000 well-formed
    // objects inside one another.
    for (int i = 0; i < 20000; ++i)
        deep += ", \"b\": 2}";
    deep += "}";
    settings().loadTexts(R"({"server": "http://pack:1"})", deep);
    // The file is dropped as a whole, so its shallow server key is lost as well.
    EXPECT_EQ(settings().getString("server"), "http://pack:1");
    EXPECT_FALSE(settings().has("deep"));
    ASSERT_EQ(m_lines.size(), 1u);
    EXPECT_NE(m_lines[0].find("nested deeper than 64 levels"), std::string::npos) << m_lines[0];
}

TEST_F(SettingsTest, FilesAreReadFromThePackAndTheWritableDirectory) {
    testing_support::TempDir dir;
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // loadFiles reads it.
    std::ofstream(dir.file("pack.json")) << R"({"a": "pack", "b": "pack"})";
    std::ofstream(dir.file("local.json")) << R"({"b": "local"})";
    settings().loadFiles(dir.file("pack.json"), dir.file("local.json"));
    EXPECT_EQ(settings().getString("a"), "pack");
    EXPECT_EQ(settings().getString("b"), "local");
    settings().loadFiles(dir.file("pack.json"), dir.file("missing.json"));  // no override: fine
    // The value falls back to the pack's, so each load starts afresh instead of adding to the last
    // one.
    EXPECT_EQ(settings().getString("b"), "pack");
    EXPECT_TRUE(m_lines.empty());
}

TEST_F(SettingsTest, TheShippedSettingsHoldTheFrameKeys) {
    settings().loadFiles(BC_SOURCE_DIR "/resources/settings.json", "");
    EXPECT_TRUE(m_lines.empty());
    const std::string statistics = settings().getString(Settings::STATISTICS_SERVER_URL);
    // A reverse search from position 0 can only match at the start, which makes this a prefix
    // test.
    EXPECT_EQ(statistics.rfind("http://", 0), 0u) << statistics;
    EXPECT_NE(statistics.find(":8888/"), std::string::npos) << statistics;
    // With true as the default, a missing key would fail here too.
    EXPECT_FALSE(settings().getBool(Settings::NETWORK_LOG, true));
    for (const char* key : {Settings::DESKTOP_DEVICE_MODEL, Settings::DESKTOP_COUNTRY,
                            Settings::DESKTOP_OS_VERSION, Settings::DESKTOP_LOCALE})
        EXPECT_FALSE(settings().getString(key).empty()) << key;
    EXPECT_GT(settings().getInt(Settings::DESKTOP_VERSION_CODE), 0);
    EXPECT_GT(settings().getInt(Settings::DESKTOP_SDK_INT), 0);
}

}  // namespace
