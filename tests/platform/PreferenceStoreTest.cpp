/*
 * Runs the desktop preference store and the atomic file helpers against real files in temporary
 * directories. Most tests prepare a preferences.json, build a store on it, and compare what the
 * getters return with what is on disk and what was logged. A second store on the same path plays
 * the part of a restart, so the first one is closed in an inner block, which gets its values onto
 * the disk without a flush. The log sink is global, and the sinks installed here often refer to
 * local variables, so it has to be reset before another test can log.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/base/Log.h"
#include "platform/desktop/AtomicFile.h"
#include "platform/desktop/PreferenceStore.h"
#include "support/TempDir.h"

using platform::PreferenceStore;
using testing_support::TempDir;

namespace {

std::string readFile(const std::string& path) {
    // Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an
    // empty string, without an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is complete before a
    // store opens the file. The directory must already exist, as a failed open goes unnoticed.
    std::ofstream(path, std::ios::binary) << text;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT has left the test early, so no sink stays behind with a reference
    // to a vector that is gone.
    void TearDown() override { engine::setLogSink(nullptr); }
    std::string prefs() const { return m_dir.file("preferences.json"); }
    // The test framework builds a new fixture for each test, so each one starts without a
    // preference file.
    TempDir m_dir;
};

TEST_F(PreferenceStoreTest, AKeyNeverWrittenYieldsTheDefaultOfEveryType) {
    PreferenceStore store(prefs());
    // Asked with both defaults, since a getter with a fixed result would pass one of the two.
    EXPECT_TRUE(store.getBool("nothing", true));
    EXPECT_FALSE(store.getBool("nothing", false));
    EXPECT_EQ(store.getInt("nothing", -7), -7);
    EXPECT_EQ(store.getFloat("nothing", 2.5f), 2.5f);
    EXPECT_EQ(store.getString("nothing", "fallback"), "fallback");
    EXPECT_EQ(store.getString("nothing", ""), "");
    EXPECT_EQ(store.getSecureString("nothing", "s"), "s");
}

TEST_F(PreferenceStoreTest, AValueSetIsReadBackAtOnceAndReplacesAnyOtherType) {
    PreferenceStore store(prefs());
    store.setInt("k", 5);
    EXPECT_EQ(store.getInt("k", 0), 5);
    // A get of another type than the stored one gives the default.
    EXPECT_EQ(store.getString("k", "d"), "d");
    EXPECT_FALSE(store.getBool("k", false));
    store.setString("k", "five");
    EXPECT_EQ(store.getString("k", ""), "five");
    EXPECT_EQ(store.getInt("k", -1), -1);
    // Secure texts live apart from the plain ones.
    store.setSecureString("k", "hidden");
    EXPECT_EQ(store.getString("k", ""), "five");
    EXPECT_EQ(store.getSecureString("k", ""), "hidden");
}

TEST_F(PreferenceStoreTest, EveryKindOfValueSurvivesARestartExactly) {
    // The non-ASCII bytes have to come back unchanged, and the quotes, newline and tab need
    // escaping in JSON.
    const std::string text = "Zombie \xe5\x83\xb5\xe5\xb0\xb8 \"quoted\"\n\ttab";
    {
        PreferenceStore store(prefs());
        store.setBool("b", true);
        store.setInt("min", INT_MIN);
        store.setInt("max", INT_MAX);
        // One third has no finite decimal form, so the file must hold enough digits to give back
        // the same float. The next value is the smallest positive float, which becomes zero if
        // precision is lost.
        store.setFloat("third", 1.f / 3.f);
        store.setFloat("tiny", FLT_TRUE_MIN);
        // JSON has no number for NaN or infinity, so these two need a form of their own in the
        // file.
        store.setFloat("nan", NAN);
        store.setFloat("minus_inf", -INFINITY);
        store.setString("text", text);
        store.setString("empty", "");
        store.setSecureString("secret", "s3");
    }
    PreferenceStore store(prefs());
    EXPECT_TRUE(store.getBool("b", false));
    EXPECT_EQ(store.getInt("min", 0), INT_MIN);
    EXPECT_EQ(store.getInt("max", 0), INT_MAX);
    EXPECT_EQ(store.getFloat("third", 0.f), 1.f / 3.f);
    EXPECT_EQ(store.getFloat("tiny", 0.f), FLT_TRUE_MIN);
    // NaN is unequal even to itself, so an equality check would fail here.
    EXPECT_TRUE(std::isnan(store.getFloat("nan", 0.f)));
    EXPECT_EQ(store.getFloat("minus_inf", 0.f), -INFINITY);
    EXPECT_EQ(store.getString("text", ""), text);
    // A stored empty string counts as a value, so the default must not replace it.
    EXPECT_EQ(store.getString("empty", "d"), "");
    EXPECT_EQ(store.getSecureString("secret", ""), "s3");
}

TEST_F(PreferenceStoreTest, TheFileIsPrivateAndFlushedWhenAsked) {
    PreferenceStore store(prefs());
    store.setInt("coins", 12);
    ASSERT_TRUE(store.flush());
    struct stat info {};
    ASSERT_EQ(::stat(prefs().c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries. 0600 lets only the owner read
    // and write.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_NE(readFile(prefs()).find("\"coins\""), std::string::npos);
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsSetAsideNotOverwritten) {
    // The text ends in the middle of a key, as a write that was cut off would leave it, so it is
    // not valid JSON.
    const std::string broken = "{\"format\":1,\"values\":{\"coins\":{\"type\":\"int\",\"val";
    writeFile(prefs(), broken);
    std::vector<std::string> lines;
    engine::setLogSink([&](const char*, const std::string& line) { lines.push_back(line); });
    {
        PreferenceStore store(prefs());
        // Nothing is salvaged from the broken text, although it already names this key.
        EXPECT_EQ(store.getInt("coins", -1), -1);
        store.setInt("coins", 3);
    }
    EXPECT_EQ(readFile(prefs() + ".corrupt"), broken);
    EXPECT_EQ(PreferenceStore(prefs()).getInt("coins", -1), 3);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("moved to"), std::string::npos) << lines[0];
}

TEST_F(PreferenceStoreTest, EntriesOfAnUnknownShapeAreDroppedAndTheRestKept) {
    // Each bad entry fails in its own way. 4294967296 is 2^32 and would become 0 if cut to 32
    // bits, 18446744073709551615 is 2^64 - 1, 1e300 fits a double but is far above the largest
    // float of about 3.4e38, and the flag holds a number where a JSON boolean is needed.
    writeFile(prefs(), R"({"format":1,"values":{
        "good":{"type":"int","value":4},
        "too_big":{"type":"int","value":4294967296},
        "wraps":{"type":"int","value":18446744073709551615},
        "far":{"type":"float","value":1e300},
        "odd":{"type":"colour","value":"red"},
        "flag":{"type":"bool","value":1}}})");
    engine::setLogSink([](const char*, const std::string&) {});
    PreferenceStore store(prefs());
    EXPECT_EQ(store.getInt("good", 0), 4);
    EXPECT_EQ(store.getInt("too_big", -1), -1);
    EXPECT_EQ(store.getInt("wraps", -7), -7);      // not read as -1
    EXPECT_EQ(store.getFloat("far", 2.5f), 2.5f);  // no float holds it
    EXPECT_EQ(store.getString("odd", "none"), "none");
    EXPECT_FALSE(store.getBool("flag", false));
}

// JSON, but not a preference file of this version: kept aside as "<name>.bad" for whoever can read
// it, and the game starts with its defaults (a "format" of another type used to end every start).
TEST_F(PreferenceStoreTest, AFileOfTheWrongShapeIsKeptAsideAndTheStoreStartsEmpty) {
    // The faults are a format of the wrong type, value or range, a values member that is no
    // object, a missing format, and an array at the top. Five of the texts hold a well-formed
    // coins entry of 3, so getting -1 shows that entries are not used once the file is refused.
    const char* const files[] = {
        R"({"format":"1","values":{"coins":{"type":"int","value":3}}})",
        R"({"format":null,"values":{"coins":{"type":"int","value":3}}})",
        R"({"format":1e300,"values":{"coins":{"type":"int","value":3}}})",
        R"({"format":2,"values":{"coins":{"type":"int","value":3}}})",
        R"({"format":1,"values":[3]})",
        R"({"values":{"coins":{"type":"int","value":3}}})",
        R"([1, 2, 3])",
    };
    for (const char* text : files) {
        SCOPED_TRACE(text);
        // A directory for each text, so that a ".bad" file from an earlier round cannot satisfy
        // the check.
        TempDir dir;
        const std::string path = dir.file("preferences.json");
        writeFile(path, text);
        std::vector<std::string> lines;
        engine::setLogSink([&](const char*, const std::string& line) { lines.push_back(line); });
        {
            PreferenceStore store(path);
            EXPECT_EQ(store.getInt("coins", -1), -1);
            store.setInt("coins", 8);
        }
        // The vector dies at the end of this round and the next store may log, so waiting for
        // TearDown would be too late.
        engine::setLogSink(nullptr);
        EXPECT_EQ(readFile(path + ".bad"), text);
        EXPECT_EQ(PreferenceStore(path).getInt("coins", -1), 8);
        // One line in total, so saving the new value on closing must log nothing.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("not a preference file of this version"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(path + ".bad"), std::string::npos) << lines[0];
    }
}

TEST_F(PreferenceStoreTest, AFileNestedDeeperThanTheLimitIsSetAside) {
    // The brackets are balanced and sit under a key outside the values, so the depth of 20000 is
    // the only reason to refuse this text.
    const std::string deep =
        R"({"format":1,"values":{},"x":)" + std::string(20000, '[') + std::string(20000, ']') + "}";
    writeFile(prefs(), deep);
    std::vector<std::string> lines;
    engine::setLogSink([&](const char*, const std::string& line) { lines.push_back(line); });
    PreferenceStore store(prefs());
    EXPECT_EQ(store.getInt("coins", -1), -1);
    // Text that the parser gives up on goes to ".corrupt", while JSON that parses but has the
    // wrong shape goes to ".bad".
    EXPECT_EQ(readFile(prefs() + ".corrupt"), deep);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("nested deeper than 64 levels"), std::string::npos) << lines[0];
}

TEST_F(PreferenceStoreTest, TemporaryFilesOfAnInterruptedWriteAreRemoved) {
    writeFile(prefs() + ".tmp-abc123", "{half");
    // Differs from the file above only in the part before ".tmp-", so the cleanup has to match the
    // preference file's own name and not just the ending.
    writeFile(m_dir.file("other.tmp-abc123"), "kept");
    // Building the store is enough to trigger the cleanup; no get or set is needed.
    PreferenceStore store(prefs());
    EXPECT_FALSE(std::ifstream(prefs() + ".tmp-abc123").good());
    EXPECT_TRUE(std::ifstream(m_dir.file("other.tmp-abc123")).good());
}

TEST_F(PreferenceStoreTest, AWriteThatFailsKeepsTheValuesAndReportsIt) {
    // Nobody creates the folder "gone", so there is no place to write the file.
    const std::string inMissingDir = m_dir.file("gone/preferences.json");
    std::vector<std::string> lines;
    engine::setLogSink([&](const char*, const std::string& line) { lines.push_back(line); });
    // Declared after the lines vector and so destroyed before it, which keeps the sink's reference
    // valid if closing the store logs again.
    PreferenceStore store(inMissingDir);
    store.setInt("coins", 9);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.getInt("coins", 0), 9);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("cannot save"), std::string::npos) << lines.back();
}

TEST(AtomicFileTest, ReplacesTheWholeFile) {
    TempDir dir;
    const std::string path = dir.file("f");
    std::string error;
    ASSERT_TRUE(platform::writeFileAtomically(path, std::string(10000, 'x'), error)) << error;
    // Going from 10000 characters to 5 shows that no tail of the longer text remains.
    ASSERT_TRUE(platform::writeFileAtomically(path, "short", error)) << error;
    std::string text;
    EXPECT_EQ(platform::readWholeFile(path, text, error), platform::ReadResult::OK);
    EXPECT_EQ(text, "short");
    EXPECT_EQ(platform::readWholeFile(dir.file("none"), text, error), platform::ReadResult::MISSING);
}

}  // namespace
