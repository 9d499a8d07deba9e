#pragma once

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace engine {

// Open TrueType fonts by file and point size, so each is opened once. SDL_ttf is initialised on
// first use; the cache closes its fonts and SDL_ttf when the process ends (or on `clear`).
class TTFontCache {
public:
    static TTFontCache* getInstance();

    // Null (with one log line per file and size) when SDL_ttf or the file cannot be opened. A
    // relative path is a resource path (FileUtils).
    TTF_Font* font(const std::string& path, int pointSize);
    std::size_t size() const { return m_fonts.size(); }
    // Closes every font; they are opened again on demand.
    void clear();

    ~TTFontCache();

private:
    TTFontCache() = default;
    bool ensureInitialised();

    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
    std::set<std::pair<std::string, int>> m_reportedFailures;
    bool m_initialised = false;
};

}  // namespace engine
