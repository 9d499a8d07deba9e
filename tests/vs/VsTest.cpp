/*
 * Gives each test a controlled set of process-wide services (Java backend, wall clock, file paths,
 * settings, log sink) and undoes that setup afterwards. Two of the hooks point back into the
 * fixture, so TearDown has to unhook them while the fixture is still alive. The helpers let a test
 * look at captured log lines and at files on disk.
 */
#include "VsTest.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/Player.h"
#include "data/WallClock.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "frame/Settings.h"

std::optional<platform::JavaValue> VsJavaSide::callStatic(const std::string& classPath,
                                                          const std::string& method,
                                                          const std::string& signature,
                                                          const platform::JavaArgs& args) {
    // Held through the base class call too, so threads calling in here take turns with the
    // in-memory state as well as the counter.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (method == "getNewGUID") {
        if (!guids) return std::nullopt;
        return platform::JavaValue("guid-" + std::to_string(++guidCount));
    }
    return MemoryJavaSide::callStatic(classPath, method, signature, args);
}

void VsTest::SetUp() {
    EngineTest::SetUp();
    m_scope = std::make_unique<platform::ScopedJavaBackend>(m_java);
    // Reads m_wallNow on each call, so a test moves time by assigning to the member.
    WallClock::setSource([this] { return m_wallNow; });
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({BC_RESOURCE_DIR});
    files->setWritablePath(m_writable.path());
    Settings::getInstance()->load();
    engine::setLogSink([this](const char*, const std::string& line) {
        std::lock_guard<std::mutex> lock(m_logMutex);
        m_log.push_back(line);
    });
    Player::setPlayerName("Zed");
}

void VsTest::TearDown() {
    // The sink writes into m_log through a captured this, so it goes first; later teardown steps
    // are not captured.
    engine::setLogSink(nullptr);
    Settings::getInstance()->loadTexts("", "");
    WallClock::setSource(nullptr);
    engine::FileUtils::getInstance()->reset();
    EngineTest::TearDown();
    // Released after the engine is down, so m_java outlasts anything the engine does while
    // stopping.
    m_scope.reset();
}

bool VsTest::logged(const std::string& part) const {
    std::lock_guard<std::mutex> lock(m_logMutex);
    return std::any_of(m_log.begin(), m_log.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

std::string VsTest::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void VsTest::writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::optional<std::string> VsTest::gzipTool(const std::string& path) {
    const std::string command = std::string(BC_GZIP_TOOL) + " -dc '" + path + "' 2>/dev/null";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char chunk[4096];
    std::size_t n = 0;
    // Appending by count keeps zero bytes in the inflated data.
    while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0)
        out.append(chunk, n);
    // A nonzero exit status discards whatever was already read, so a damaged file never yields
    // partial output.
    if (::pclose(pipe) != 0) return std::nullopt;
    return out;
}

std::vector<std::string> VsTest::writableFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_writable.path()))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order; sorting lets a test compare against a literal list.
    std::sort(names.begin(), names.end());
    return names;
}
