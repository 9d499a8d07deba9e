/*
 * Finds and reads resource files and keeps the path of the private folder. Directories are stored
 * with a trailing slash, so lookups simply join strings. Reading goes through resolve to one full
 * path and then loads the file whole, while isFileExist probes the search paths itself.
 */
#include "engine/files/FileUtils.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"

namespace engine {

namespace {
// An empty path stays empty, since a slash would turn it into the root directory.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Uses the error code form, so a failure is logged and does not throw; callers get no result.
void makeDirectory(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        log("FileUtils", "cannot create writable directory %s: %s", path.c_str(), error.message().c_str());
}

// An empty HOME is treated like an unset one, which avoids a path starting at the root.
std::string defaultWritablePath() {
    const char* home = std::getenv("HOME");
    std::string base =
        home && *home ? std::string(home) + "/.local/share/brindlecaskorn" : "/tmp/brindlecaskorn";
    return withSlash(base);
}
}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils s_instance;
    return &s_instance;
}

FileUtils::FileUtils() : m_writablePath(defaultWritablePath()) {}

void FileUtils::reset() {
    m_searchPaths.clear();
    m_writablePath = defaultWritablePath();
    m_writableMade = false;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    m_searchPaths.clear();
    for (const auto& p : paths)
        m_searchPaths.push_back(withSlash(p));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    // Lookups stop at the first match, so a path added in front overrides files of the same name
    // further back.
    if (front)
        m_searchPaths.insert(m_searchPaths.begin(), withSlash(path));
    else
        m_searchPaths.push_back(withSlash(path));
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return filename;
    if (filename.front() == '/') return filename;
    for (const auto& dir : m_searchPaths) {
        const std::string candidate = dir + filename;
        if (isRegularFile(candidate)) return candidate;
    }
    // With search paths a/ and b/, a file x.png found only in b/ has already returned b/x.png
    // above; found in neither, it becomes a/x.png. A returned path therefore does not prove that
    // the file exists.
    return m_searchPaths.empty() ? filename : m_searchPaths.front() + filename;
}

void FileUtils::setWritablePath(const std::string& path) {
    m_writablePath = withSlash(path);
    makeDirectory(m_writablePath);
    m_writableMade = true;
}

// Const for callers, yet the first call may create the folder, which is why m_writableMade is
// mutable. The flag limits this to one attempt until reset().
const std::string& FileUtils::getWritablePath() const {
    // The game writes its saves here from the first run on, so the folder must exist.
    if (!m_writableMade) {
        makeDirectory(m_writablePath);
        m_writableMade = true;
    }
    return m_writablePath;
}

std::string FileUtils::resolve(const std::string& path) const {
    return (!path.empty() && path.front() == '/') ? path : fullPathForFilename(path);
}

bool FileUtils::isFileExist(const std::string& path) const {
    if (path.empty()) return false;
    if (path.front() == '/' || m_searchPaths.empty()) return isRegularFile(path);
    // Probes each directory rather than calling fullPathForFilename, whose fallback cannot be told
    // from a hit.
    for (const auto& dir : m_searchPaths)
        if (isRegularFile(dir + path)) return true;
    return false;
}

// Clears the output first, so old contents do not survive a failure. An existing empty file gives
// true with no bytes.
bool FileUtils::getFileData(const std::string& path, std::vector<uint8_t>& out) const {
    out.clear();
    const std::string full = resolve(path);
    // A folder opens as a stream but throws on its first read.
    if (!isRegularFile(full)) return false;
    std::ifstream in(full, std::ios::binary);
    if (!in) return false;
    try {
        out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        out.clear();
        return false;
    }
    if (in.bad()) {
        out.clear();
        return false;
    }
    return true;
}

// A missing file and an empty one both give an empty string; use getFileData to tell them apart.
std::string FileUtils::getStringFromFile(const std::string& path) const {
    std::vector<uint8_t> data;
    if (!getFileData(path, data)) return std::string();
    return std::string(data.begin(), data.end());
}

}  // namespace engine
