#pragma once

#include <map>
#include <set>
#include <string>

namespace engine {

// TrueType font names to font files, e.g. registerFont("Arial", "fonts/DejaVuSans.ttf"). Paths are
// resource paths (resolved through FileUtils when the font is opened) or absolute.
//
// A name that was never registered maps to the default font, with one log line per name.
class FontTable {
public:
    // The font every unknown name falls back to until `setDefaultFontPath` says otherwise.
    static constexpr const char* SYSTEM_DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    static FontTable* getInstance();

    void registerFont(const std::string& name, const std::string& path);
    bool isRegistered(const std::string& name) const { return m_fonts.count(name) != 0; }
    void setDefaultFontPath(const std::string& path) { m_defaultPath = path; }
    const std::string& getDefaultFontPath() const { return m_defaultPath; }

    // The file of the font name: its registered path, else the default font's.
    std::string pathForName(const std::string& name);

    // No names and the system default again.
    void reset();

private:
    FontTable() = default;

    std::map<std::string, std::string> m_fonts;
    std::string m_defaultPath = SYSTEM_DEFAULT_FONT;
    std::set<std::string> m_reportedUnknown;
};

}  // namespace engine
