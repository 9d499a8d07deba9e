#include "engine/labels/BMFontCache.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

BMFontCache* BMFontCache::getInstance() {
    static BMFontCache s_cache;
    return &s_cache;
}

std::shared_ptr<BMFontConfiguration> BMFontCache::fontForFile(const std::string& fntFile) {
    if (fntFile.empty()) return nullptr;
    FileUtils* files = FileUtils::getInstance();
    const std::string key = files->fullPathForFilename(fntFile);
    auto it = m_fonts.find(key);
    if (it != m_fonts.end()) return it->second;

    std::vector<uint8_t> data;
    if (!files->getFileData(key, data)) {
        log("BMFont", "cannot read %s", fntFile.c_str());
        return nullptr;
    }
    std::string error;
    std::shared_ptr<BMFontConfiguration> font =
        BMFontConfiguration::parse(std::string(data.begin(), data.end()), fntFile, &error);
    if (!font) {
        log("BMFont", "%s is not a bitmap font: %s", fntFile.c_str(), error.c_str());
        return nullptr;
    }
    m_fonts[key] = font;
    return font;
}

bool BMFontCache::contains(const std::string& fntFile) const {
    return m_fonts.count(FileUtils::getInstance()->fullPathForFilename(fntFile)) != 0;
}

void BMFontCache::removeFont(const std::string& fntFile) {
    m_fonts.erase(FileUtils::getInstance()->fullPathForFilename(fntFile));
}

}  // namespace engine
