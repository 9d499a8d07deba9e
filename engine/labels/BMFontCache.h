#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/labels/BMFontConfiguration.h"

namespace engine {

// Parsed bitmap fonts by file, so that each .fnt is read and parsed once. The key is the file's
// full path (FileUtils), so two spellings of one file share an entry. Labels hold their font, so
// purging the cache never pulls one out from under a label.
class BMFontCache {
public:
    static BMFontCache* getInstance();

    // The font of the file, parsed on first use; null (with a log line) when it cannot be read or
    // parsed. A failure is not cached: a later call tries again.
    std::shared_ptr<BMFontConfiguration> fontForFile(const std::string& fntFile);
    bool contains(const std::string& fntFile) const;
    std::size_t size() const { return m_fonts.size(); }
    void removeFont(const std::string& fntFile);
    void purge() { m_fonts.clear(); }

private:
    BMFontCache() = default;

    std::map<std::string, std::shared_ptr<BMFontConfiguration>> m_fonts;
};

}  // namespace engine
