#include "engine/labels/TTFontCache.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

TTFontCache* TTFontCache::getInstance() {
    static TTFontCache s_cache;
    return &s_cache;
}

TTFontCache::~TTFontCache() {
    clear();
    if (m_initialised) TTF_Quit();
}

bool TTFontCache::ensureInitialised() {
    if (m_initialised) return true;
    if (TTF_Init() != 0) {
        log("TTF", "cannot initialise SDL_ttf: %s", TTF_GetError());
        return false;
    }
    m_initialised = true;
    return true;
}

TTF_Font* TTFontCache::font(const std::string& path, int pointSize) {
    const auto key = std::make_pair(FileUtils::getInstance()->fullPathForFilename(path), pointSize);
    auto it = m_fonts.find(key);
    if (it != m_fonts.end()) return it->second;
    if (!ensureInitialised()) return nullptr;
    TTF_Font* opened = TTF_OpenFont(key.first.c_str(), pointSize);
    if (!opened) {
        if (m_reportedFailures.insert(key).second)
            log("TTF", "cannot open %s at %d pt: %s", key.first.c_str(), pointSize, TTF_GetError());
        return nullptr;
    }
    m_fonts[key] = opened;
    return opened;
}

void TTFontCache::clear() {
    for (auto& [key, font] : m_fonts)
        TTF_CloseFont(font);
    m_fonts.clear();
}

}  // namespace engine
