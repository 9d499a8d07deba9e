/*
 * Checks lookup through ordered search paths, whole-file reads and the writable folder against
 * real files in a scratch directory. Each test points the shared FileUtils instance at its own
 * directory, and TearDown resets that instance and deletes the tree, so no path carries over into
 * the next test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A scratch folder with two resource roots: "patch" has a newer a.txt, "base" has a.txt and b.txt.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be a writable array: mkdtemp replaces the X characters in place with the name it
        // created.
        char pattern[] = "/tmp/fileutils-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_root = pattern;
        write("patch/a.txt", "patched");
        write("base/a.txt", "original");
        // The explicit length keeps the embedded zero byte; without it the string would end after
        // "b".
        write("base/b.txt", std::string("b\0in", 4));
        fs::create_directories(m_root + "/base/folder.png");
        // One root is given without a trailing slash and one with it, as both have to come out
        // with exactly one.
        files()->setSearchPaths({m_root + "/patch", m_root + "/base/"});
    }
    void TearDown() override {
        files()->reset();
        fs::remove_all(m_root);
    }
    static FileUtils* files() { return FileUtils::getInstance(); }
    void write(const std::string& relative, const std::string& content) {
        fs::create_directories(fs::path(m_root + "/" + relative).parent_path());
        std::ofstream(m_root + "/" + relative, std::ios::binary) << content;
    }
    std::string m_root;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderAndAMissingFileKeysUnderTheFirst) {
    EXPECT_EQ(files()->getSearchPaths(), (std::vector<std::string>{m_root + "/patch/", m_root + "/base/"}));
    EXPECT_EQ(files()->fullPathForFilename("a.txt"), m_root + "/patch/a.txt");
    EXPECT_EQ(files()->fullPathForFilename("b.txt"), m_root + "/base/b.txt");
    // A missing file still yields a path, so getting one back does not mean that the file exists.
    EXPECT_EQ(files()->fullPathForFilename("none.txt"), m_root + "/patch/none.txt");
    EXPECT_EQ(files()->fullPathForFilename("/etc/hostname"), "/etc/hostname");
    EXPECT_EQ(files()->getStringFromFile("a.txt"), "patched");

    // The flag puts the path in front although it is already listed, so base now wins over patch.
    files()->addSearchPath(m_root + "/base", true);
    EXPECT_EQ(files()->getStringFromFile("a.txt"), "original");
}

TEST_F(FileUtilsTest, FileDataIsReadWholeAndAFailureLeavesNothing) {
    std::vector<uint8_t> data{1, 2, 3};
    ASSERT_TRUE(files()->getFileData("b.txt", data));
    EXPECT_EQ(data, (std::vector<uint8_t>{'b', 0, 'i', 'n'}));
    EXPECT_TRUE(files()->isFileExist("b.txt"));

    // The absolute path of a folder too: it opens as a stream but cannot be read.
    const std::string folder = m_root + "/base/folder.png";
    for (const char* name : {"none.txt", "folder.png", "", folder.c_str()}) {
        SCOPED_TRACE(name);
        // Refilled for every name, so an empty vector afterwards shows that the failed read
        // cleared it.
        data = {1, 2, 3};
        EXPECT_FALSE(files()->getFileData(name, data));
        EXPECT_TRUE(data.empty());
        EXPECT_EQ(files()->getStringFromFile(name), "");
        EXPECT_FALSE(files()->isFileExist(name));
    }
}

TEST_F(FileUtilsTest, TheWritablePathExistsAndEndsWithASlash) {
    files()->setWritablePath(m_root + "/save/deep");
    EXPECT_EQ(files()->getWritablePath(), m_root + "/save/deep/");
    EXPECT_TRUE(fs::is_directory(m_root + "/save/deep"));

    // The default one lives under the home folder and is there when asked for.
    const char* oldHome = std::getenv("HOME");
    // Copied because a later setenv may invalidate the pointer that getenv returned.
    const std::string savedHome = oldHome ? oldHome : "";
    ::setenv("HOME", (m_root + "/home").c_str(), 1);
    // Forgets the path set above, so that the default is worked out from the changed HOME.
    files()->reset();
    const std::string path = files()->getWritablePath();
    if (oldHome)
        ::setenv("HOME", savedHome.c_str(), 1);
    else
        ::unsetenv("HOME");
    // rfind with position 0 can only match at the very start, which makes this a prefix test.
    EXPECT_EQ(path.rfind(m_root + "/home/", 0), 0u) << path;
    EXPECT_EQ(path.back(), '/');
    EXPECT_TRUE(fs::is_directory(path));
}

}  // namespace
