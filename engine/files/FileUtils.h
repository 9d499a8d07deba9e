#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Where resources and private files live.
//
// Resources are looked up below the search paths, in order; `fullPathForFilename` gives the first
// path under which the file exists, or the name below the first search path when none has it (so
// a missing file still has one stable key). Absolute names are returned as they are.
// The writable path is the directory of the game's private files and always ends with '/'.
class FileUtils {
public:
    static FileUtils* getInstance();

    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

    std::string fullPathForFilename(const std::string& filename) const;

    // Creates the directory if it does not exist.
    void setWritablePath(const std::string& path);
    // The default one is created when first asked for.
    const std::string& getWritablePath() const;

    bool isFileExist(const std::string& path) const;
    // The whole file; false (and `out` empty) when it cannot be read.
    bool getFileData(const std::string& path, std::vector<uint8_t>& out) const;
    // The whole file as text; empty when it cannot be read.
    std::string getStringFromFile(const std::string& path) const;

    // Back to no search paths and the default writable path.
    void reset();

private:
    FileUtils();
    std::string resolve(const std::string& path) const;

    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
    mutable bool m_writableMade = false;
};

}  // namespace engine
