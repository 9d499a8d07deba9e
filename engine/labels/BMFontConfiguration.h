#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

// One character of a bitmap font, in texels of its page (y down).
struct BMFontGlyph {
    Rect rect;
    float xOffset = 0.f;  // from the pen to the picture's left edge
    float yOffset = 0.f;  // from the line's top to the picture's top edge
    float xAdvance = 0.f;
    int page = 0;
};

// The metrics of an AngelCode bitmap font, parsed from its text (.fnt) form:
//   info ...                      (ignored)
//   common lineHeight=.. base=.. scaleW=.. scaleH=.. pages=..
//   page id=0 file="name.png"     one per page
//   chars count=..                (ignored)
//   char id=.. x=.. y=.. width=.. height=.. xoffset=.. yoffset=.. xadvance=.. page=..
//   kerning first=.. second=.. amount=..
// Page files are given relative to the folder of the .fnt file.
class BMFontConfiguration {
public:
    // Null when the text is not a usable font; `error` then says why.
    static std::unique_ptr<BMFontConfiguration> parse(const std::string& text, const std::string& fntPath,
                                                      std::string* error = nullptr);

    const std::string& getFntPath() const { return m_fntPath; }
    float getLineHeight() const { return m_lineHeight; }
    float getBase() const { return m_base; }
    int getScaleW() const { return m_scaleW; }
    int getScaleH() const { return m_scaleH; }
    // The page pictures in page order, as paths for the texture cache (the .fnt's folder joined).
    const std::vector<std::string>& getPageFiles() const { return m_pageFiles; }

    // Null for a character the font does not have.
    const BMFontGlyph* glyph(char32_t codePoint) const;
    std::size_t glyphCount() const { return m_glyphs.size(); }
    // The extra advance between two neighbouring characters; 0 when the pair has none.
    float kerning(char32_t first, char32_t second) const;

    // True the first time a missing character is reported for this font, so each is logged once.
    bool noteMissing(char32_t codePoint) { return m_reportedMissing.insert(codePoint).second; }

private:
    BMFontConfiguration() = default;

    std::string m_fntPath;
    float m_lineHeight = 0.f;
    float m_base = 0.f;
    int m_scaleW = 0;
    int m_scaleH = 0;
    std::vector<std::string> m_pageFiles;
    std::unordered_map<char32_t, BMFontGlyph> m_glyphs;
    std::unordered_map<uint64_t, float> m_kerning;
    std::set<char32_t> m_reportedMissing;
};

}  // namespace engine
