/*
 * Keeps one process-wide map from font names to paths, where registering a name again replaces its
 * path and empty arguments are ignored.
 */
#include "engine/labels/FontTable.h"

#include "engine/base/Log.h"

namespace engine {

FontTable* FontTable::getInstance() {
    static FontTable s_table;
    return &s_table;
}

void FontTable::registerFont(const std::string& name, const std::string& path) {
    if (name.empty() || path.empty()) return;
    m_fonts[name] = path;
}

std::string FontTable::pathForName(const std::string& name) {
    auto it = m_fonts.find(name);
    if (it != m_fonts.end()) return it->second;
    // insert reports true only for a new name, which limits the log; reset makes names reportable
    // again.
    if (m_reportedUnknown.insert(name).second)
        log("FontTable", "no font file for \"%s\"; using %s", name.c_str(), m_defaultPath.c_str());
    return m_defaultPath;
}

void FontTable::reset() {
    m_fonts.clear();
    m_defaultPath = SYSTEM_DEFAULT_FONT;
    m_reportedUnknown.clear();
}

}  // namespace engine
